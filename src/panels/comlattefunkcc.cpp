/*
 * Fills the shared command panel with IchigoLatte captions and lets each popup rewrite the caption
 * of its button. A press sends the text the button shows, so a chosen slot is held nowhere but in
 * that caption. The constructor creates the controls, connects them and then calls Open, which
 * needs the controls to exist and swaps the popup rows with signals blocked. The popup handlers
 * share one pattern: skip a negative index, rewrite the caption, clear the choice.
 */
#include "panels/comlattefunkcc.h"

#include "panels/commandcaptions.h"
#include "panels/naviboard.h"
#include "prefs/preferclass.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kButtonHeight = 22;
constexpr int kFieldHeight = 22;
constexpr int kPopupHeight = 20;
constexpr int kLabelHeight = 20;
constexpr QRect kParked(0, -42, 0, kButtonHeight);
// One left edge for each index from kFirstUser to kLastUser, spaced by kUserWidth so that the
// buttons touch without overlapping.
constexpr int kUserLefts[] = {0, 38, 76, 114, 152};
constexpr int kUserTop = 46;
constexpr int kUserWidth = 38;

constexpr QRect Button(int left, int top, int width)
{
    return {left, top, width, kButtonHeight};
}

constexpr QRect Field(int left, int top, int width)
{
    return {left, top, width, kFieldHeight};
}

// Rows the popups are created with. Open replaces them in the load, save, run and show popups
// before the constructor returns.
const QStringList kLayoutSlots{"0", "1", "2", "3"};
} // namespace

ComLatteFunkCC::ComLatteFunkCC(QWidget* parent) : CommandPanel(NaviBoard::kLatte, false, parent)
{
    createControls();
    createConnections();
    Open();
}

// A button's index is its identity, not its position: the handlers rewrite captions through
// CmdBB(2), CmdBB(3) and so on, so an index has to stay with its command. Reordering the calls
// changes the Tab order even when every rectangle stays the same.
void ComLatteFunkCC::createControls()
{
    AddButton(1, QStringLiteral("cls()"), Button(42, 0, 40), QStringLiteral("screen clear..."));
    AddButton(2, CommandCaptions::LatteLoad(u"0"_qs), Button(204, 0, 70), QStringLiteral("load from eeprom..."));
    mLoadPU = AddPopup("LoadPU", kLayoutSlots, QRect(277, 0, 21, kPopupHeight));
    AddButton(3, CommandCaptions::LatteSave(u"0"_qs), Button(301, 0, 70), QStringLiteral("save to eeprom..."));
    mSavePU = AddPopup("SavePU", kLayoutSlots, QRect(374, 0, 21, kPopupHeight));
    AddButton(5, QStringLiteral("cat ."), Button(0, 23, 40), QStringLiteral("list..."));
    Park(AddButton(4, QLatin1String(CommandCaptions::kRun), kParked));
    AddButton(0, QStringLiteral(">."), Button(0, 0, 40), QStringLiteral("new..."));
    AddButton(6, CommandCaptions::LatteShow(u"0"_qs), Button(42, 23, 55), QStringLiteral("Show program from eeprom..."));
    // The ranges, the renumber step and the start line have no use on
    // IchigoLatte: parked, with their texts.
    Park(AddRange(1, QStringLiteral("99"), Field(152, -61, 30)));
    AddButton(7, QStringLiteral("cat uart > ."), Button(126, 23, 70), QStringLiteral("Send proglam..."));
    Park(AddRange(3, QStringLiteral("199"), Field(293, -39, 30)));
    mLabel2 = AddLabel("Label2", false, QRect(283, -39, 12, kLabelHeight));
    Park(mLabel2);
    Park(AddButton(8, QStringLiteral("?free()"), kParked));
    Park(AddButton(9, QStringLiteral("OUT0"), kParked));
    mOutPU = AddPopup("OutPU", CommandCaptions::Numbers(0, 7), QRect(0, -42, 0, kPopupHeight));
    Park(mOutPU);
    Park(AddButton(10, QStringLiteral("VIDEO0"), kParked));
    Park(AddButton(11, QStringLiteral("VIDEO1"), kParked));
    AddButton(12, QStringLiteral("ls"), Button(83, 0, 40), QStringLiteral("eeprom program list..."));
    Park(AddButton(13, QStringLiteral("GOTO"), kParked));
    // The index matters beyond this panel: CmdBB_Action compares it with kRunButton to report that
    // the command starts a program.
    AddButton(kRunButton, CommandCaptions::LatteRun(u"0"_qs), Button(290, 46, 81));
    mRunPU = AddPopup("RunPU", QStringList{QLatin1String(CommandCaptions::kRun)} + kLayoutSlots,
                      QRect(375, 46, 21, kPopupHeight));
    mRunPU->setToolTip(QStringLiteral("プログラム番号"));
    mRunLineEF = AddField("RunLineEF", QStringLiteral("行"), Field(368, -73, 30));
    Park(mRunLineEF);
    // Index 15 becomes USER1 at left 0 and index 19 becomes USER5 at left 152. The caption is not
    // what is sent: the base class looks up the user command by index.
    for (int user = kFirstUser; user <= kLastUser; ++user)
        Park(AddButton(user, QStringLiteral("USER%1").arg(user - kFirstUser + 1),
                       Button(kUserLefts[user - kFirstUser], kUserTop, kUserWidth)));
    AddButton(20, QStringLiteral("ms ."), Button(254, 46, 34));
    mLabel3 = AddLabel("Label3", true, QRect(184, -30, 7, kLabelHeight));
    Park(mLabel3);
    Park(AddRange(4, QStringLiteral("0"), Field(153, -30, 30)));
    Park(AddRange(5, QStringLiteral("227"), Field(193, -30, 30)));
    Park(AddButton(kRenumButton, QStringLiteral("RENUM"), Button(324, -39, 50)));
    // Parked, yet still needed: Renumber in the base class reads this field without a null check.
    mStepEF = AddField("StepEF", QStringLiteral("stp"), Field(376, -39, 22));
    mStepEF->setText(QStringLiteral("10"));
    Park(mStepEF);
    mLabel1 = AddLabel("Label1", true, QRect(142, -61, 10, kLabelHeight));
    Park(mLabel1);
    Park(AddRange(0, QStringLiteral("0"), Field(112, -61, 30)));
    // The last of the six range fields. Open writes to indexes 0 to 5 without checking for null,
    // so none of them may be left out.
    Park(AddRange(2, QStringLiteral("100"), Field(254, -39, 30)));
    mLoadCatPU = AddPopup("LoadCatPU", kLayoutSlots, QRect(99, 23, 21, kPopupHeight));
}

void ComLatteFunkCC::createConnections()
{
    connect(mLoadPU, &QComboBox::currentIndexChanged, this, &ComLatteFunkCC::LoadPU_Change);
    connect(mSavePU, &QComboBox::currentIndexChanged, this, &ComLatteFunkCC::SavePU_Change);
    connect(mLoadCatPU, &QComboBox::currentIndexChanged, this, &ComLatteFunkCC::LoadCatPU_Change);
    connect(mOutPU, &QComboBox::currentIndexChanged, this, &ComLatteFunkCC::OutPU_Change);
    connect(mRunPU, &QComboBox::currentIndexChanged, this, &ComLatteFunkCC::RunPU_Change);
    connect(mRunLineEF, &QLineEdit::textChanged, this, &ComLatteFunkCC::RunLineEF_TextChange);
}

// The slot popups offer 0 to 63 in place of their layout rows; the range
// fields show the stored ranges and change nothing.
void ComLatteFunkCC::Open()
{
    for (QComboBox* popup : {mLoadPU, mSavePU, mRunPU, mLoadCatPU}) {
        // Clearing and refilling changes the current row, which would call the connected handlers.
        // The blocker lasts for one pass of the loop, so each popup signals again once its rows
        // are in place.
        const QSignalBlocker blocker(popup);
        popup->clear();
        popup->addItems(CommandCaptions::LatteSlots());
        // Adding rows to an empty combo box makes row 0 current. Without this, picking slot 0
        // first would be no change and give no signal.
        ClearChoice(popup);
    }
    // Without preferences the texts given in createControls stay.
    if (const PreferClass* pref = AppModule::gPref) {
        for (int i = 0; i < kRangeCount; ++i)
            ListRangeST(i)->setText(pref->mLastListR.at(size_t(i)));
    }
}

// Row "5" turns the caption into "cat . > @5". ClearChoice then emits the signal again with -1,
// which the check on entry ends.
void ComLatteFunkCC::LoadPU_Change(int index)
{
    if (index < 0)
        return;
    CmdBB(2)->setText(CommandCaptions::LatteLoad(mLoadPU->itemText(index)));
    ClearChoice(mLoadPU);
}

void ComLatteFunkCC::SavePU_Change(int index)
{
    if (index < 0)
        return;
    CmdBB(3)->setText(CommandCaptions::LatteSave(mSavePU->itemText(index)));
    ClearChoice(mSavePU);
}

void ComLatteFunkCC::LoadCatPU_Change(int index)
{
    if (index < 0)
        return;
    CmdBB(6)->setText(CommandCaptions::LatteShow(mLoadCatPU->itemText(index)));
    ClearChoice(mLoadCatPU);
}

void ComLatteFunkCC::OutPU_Change(int index)
{
    if (index < 0)
        return;
    CmdBB(9)->setText(u"OUT"_qs + mOutPU->itemText(index));
    ClearChoice(mOutPU);
}

// After Open the rows are slots only, with no "RUN" row, so row "7" gives "lrun(7)". The caption
// is built anew, and anything added to the old one is dropped.
void ComLatteFunkCC::RunPU_Change(int index)
{
    if (index < 0)
        return;
    CmdBB(kRunButton)->setText(CommandCaptions::LatteRun(mRunPU->itemText(index)));
    ClearChoice(mRunPU);
}

// The button's caption is both input and output. WithStartLine cuts the caption at its first comma
// before adding the text, so successive changes replace each other instead of piling up.
void ComLatteFunkCC::RunLineEF_TextChange(const QString& text)
{
    CmdBB(kRunButton)->setText(CommandCaptions::WithStartLine(CmdBB(kRunButton)->text(), text));
}
