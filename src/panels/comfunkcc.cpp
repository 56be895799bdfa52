/*
 * Lays out the command buttons, popups and fields of the IchigoJam panel and keeps the button
 * captions in step with them. Popups work like menus: a choice rewrites a button's caption and is
 * then cleared, so the caption is what remembers it. Range fields rebuild the caption of the
 * button they belong to. LOAD and SAVE choices and range texts are written back to the
 * preferences, from which Open fills the next panel; OUT and RUN choices change the caption only.
 */
#include "panels/comfunkcc.h"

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
// Where the buttons no one sees are parked: above the panel, no width.
constexpr QRect kParked(0, -42, 0, kButtonHeight);
// One left edge for each user button, 38 pixels apart, so they touch; the user range must not
// outgrow this list.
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

// The slot popups' rows: those of the layout, then the rest once open.
const QStringList kLayoutSlots{"0", "1", "2", "3"};

// The buttons whose captions the range fields build, two fields each.
constexpr int kRangeButtons[] = {6, 7, 12};
// Runs parallel to kRangeButtons: entry p serves fields 2 * p and 2 * p + 1, so fields 4 and 5
// build the "Files" caption of button 12.
const char* const kRangePrefixes[] = {"LIST", "LIST", "Files"};
} // namespace

ComFunkCC::ComFunkCC(QWidget* parent) : CommandPanel(NaviBoard::kIchigoJam, true, parent)
{
    // The connections need the controls, and Open needs the connections, because its range texts
    // are meant to reach the change handler.
    createControls();
    createConnections();
    Open();
}

void ComFunkCC::createControls()
{
    // The first argument is the number by which CmdBB finds the button later; it follows neither
    // position nor creation order.
    AddButton(1, QStringLiteral("CLS"), Button(42, 0, 40));
    AddButton(2, QStringLiteral("LOAD0"), Button(224, 0, 60));
    mLoadPU = AddPopup("LoadPU", kLayoutSlots, QRect(287, 0, 21, kPopupHeight));
    AddButton(3, QStringLiteral("SAVE0"), Button(311, 0, 60));
    mSavePU = AddPopup("SavePU", kLayoutSlots, QRect(374, 0, 21, kPopupHeight));
    AddButton(5, QStringLiteral("LIST"), Button(0, 23, 40));
    Park(AddButton(4, QLatin1String(CommandCaptions::kRun), kParked));
    AddButton(0, QStringLiteral("NEW"), Button(0, 0, 40));
    AddButton(6, QStringLiteral("LIST0,99"), Button(42, 23, 70), QStringLiteral("List Range"));
    AddRange(0, QStringLiteral("0"), Field(112, 23, 30));
    AddRange(1, QStringLiteral("99"), Field(152, 23, 30));
    mLabel1 = AddLabel("Label1", true, QRect(142, 23, 10, kLabelHeight));
    AddButton(7, QStringLiteral("LIST100,199"), Button(183, 23, 70), QStringLiteral("List Range"));
    AddRange(2, QStringLiteral("100"), Field(254, 23, 30));
    AddRange(3, QStringLiteral("199"), Field(293, 23, 30));
    mLabel2 = AddLabel("Label2", false, QRect(283, 23, 12, kLabelHeight));
    Park(AddButton(8, QStringLiteral("?free()"), kParked));
    // Parked instead of left out, because Open and OutPU_Change look up button 9 and write its
    // caption.
    Park(AddButton(9, QStringLiteral("OUT0"), kParked));
    mOutPU = AddPopup("OutPU", CommandCaptions::Numbers(0, 7), QRect(0, -42, 0, kPopupHeight));
    Park(mOutPU);
    Park(AddButton(10, QStringLiteral("VIDEO0"), kParked));
    Park(AddButton(11, QStringLiteral("VIDEO1"), kParked));
    AddButton(12, QStringLiteral("FILES0"), Button(83, 0, 70));
    Park(AddButton(13, QStringLiteral("GOTO"), kParked));
    AddButton(kRunButton, QLatin1String(CommandCaptions::kRun), Button(259, 46, 81));
    // The bare RUN row comes first, so an index here is one ahead of its slot: index 3 is slot 2.
    mRunPU = AddPopup("RunPU", QStringList{QLatin1String(CommandCaptions::kRun)} + kLayoutSlots,
                      QRect(344, 46, 21, kPopupHeight));
    mRunPU->setToolTip(QStringLiteral("プログラム番号"));
    mRunLineEF = AddField("RunLineEF", QStringLiteral("行"), Field(368, 46, 30));
    // The captions count from 1, so button kFirstUser is USER1.
    for (int user = kFirstUser; user <= kLastUser; ++user)
        AddButton(user, QStringLiteral("USER%1").arg(user - kFirstUser + 1),
                  Button(kUserLefts[user - kFirstUser], kUserTop, kUserWidth));
    AddButton(20, QStringLiteral("?FREE()"), Button(198, 46, 55));
    mLabel3 = AddLabel("Label3", true, QRect(184, 0, 7, kLabelHeight));
    AddRange(4, QStringLiteral("0"), Field(153, 0, 30));
    AddRange(5, QStringLiteral("227"), Field(193, 0, 30));
    AddButton(kRenumButton, QStringLiteral("RENUM"), Button(324, 23, 50));
    mStepEF = AddField("StepEF", QStringLiteral("stp"), Field(376, 23, 22));
    mStepEF->setText(QStringLiteral("10"));
}

void ComFunkCC::createConnections()
{
    connect(mLoadPU, &QComboBox::currentIndexChanged, this, &ComFunkCC::LoadPU_Change);
    connect(mSavePU, &QComboBox::currentIndexChanged, this, &ComFunkCC::SavePU_Change);
    connect(mOutPU, &QComboBox::currentIndexChanged, this, &ComFunkCC::OutPU_Change);
    connect(mRunPU, &QComboBox::currentIndexChanged, this, &ComFunkCC::RunPU_Change);
    connect(mRunLineEF, &QLineEdit::textChanged, this, &ComFunkCC::RunLineEF_TextChange);
    // Each field's handler gets its own copy of i, which tells it the button to rebuild and the
    // preference to store.
    for (int i = 0; i < kRangeCount; ++i)
        connect(mListRangeST[size_t(i)], &QLineEdit::textChanged, this, [this, i] { ListRangeST_TextChange(i); });
}

// The stored captions and ranges of the last panel; a range that differs
// from the stored caption's rebuilds the caption as the field fills.
void ComFunkCC::Open()
{
    // The first four slots are in the popups already, so this takes the rest; it relies on the
    // full list starting with those four.
    const QStringList moreSlots = CommandCaptions::IchigoJamSlots().mid(kLayoutSlots.size());
    for (QComboBox* popup : {mLoadPU, mSavePU, mRunPU}) {
        // Without the blocker, filling or clearing a popup could run its change handler and
        // overwrite a caption and the stored choice.
        const QSignalBlocker blocker(popup);
        popup->addItems(moreSlots);
        ClearChoice(popup);
    }
    const PreferClass* pref = AppModule::gPref;
    // Without preferences the captions given in createControls stay.
    if (!pref)
        return;
    // These captions go in before the ranges below, so a range text that changes its field has the
    // last word.
    CmdBB(2)->setText(pref->mLastLoad);
    CmdBB(3)->setText(pref->mLastSave);
    CmdBB(6)->setText(pref->mLastList1);
    CmdBB(7)->setText(pref->mLastList2);
    CmdBB(9)->setText(pref->mLastOut);
    CmdBB(12)->setText(pref->mLastList3);
    // The user's command appears as the tooltip only; the caption stays USER1 and so on.
    for (int user = kFirstUser; user <= kLastUser; ++user)
        CmdBB(user)->setToolTip(pref->mUserCmd.at(size_t(user - kFirstUser)));
    // A changed text runs ListRangeST_TextChange at once. While the first field of a pair is being
    // filled the second still has its old text, so the caption is right only after both. An equal
    // text sends no signal and leaves the stored caption alone.
    for (int i = 0; i < kRangeCount; ++i)
        ListRangeST(i)->setText(pref->mLastListR.at(size_t(i)));
}

void ComFunkCC::LoadPU_Change(int index)
{
    // A popup without a choice reports index -1, which must not become a caption.
    if (index < 0)
        return;
    // Slot 2 makes "LOAD2". The row's text is read before ClearChoice drops the choice.
    CmdBB(2)->setText(u"LOAD"_qs + mLoadPU->itemText(index));
    // currentIndexChanged fires only on a change, so without clearing, picking the same slot twice
    // would do nothing the second time. Should the clearing itself signal, the guard above stops
    // it.
    ClearChoice(mLoadPU);
    if (AppModule::gPref)
        AppModule::gPref->mLastLoad = CmdBB(2)->text();
}

void ComFunkCC::SavePU_Change(int index)
{
    if (index < 0)
        return;
    // The caption is set first, because the preference below is copied from it.
    CmdBB(3)->setText(u"SAVE"_qs + mSavePU->itemText(index));
    ClearChoice(mSavePU);
    if (AppModule::gPref)
        AppModule::gPref->mLastSave = CmdBB(3)->text();
}

void ComFunkCC::OutPU_Change(int index)
{
    if (index < 0)
        return;
    CmdBB(9)->setText(u"OUT"_qs + mOutPU->itemText(index));
    ClearChoice(mOutPU);
}

void ComFunkCC::RunPU_Change(int index)
{
    if (index < 0)
        return;
    // The index goes along with the row's text because row 0 is plain RUN and not a slot. The line
    // field is passed too, so that a start line already typed goes into the new caption.
    CmdBB(kRunButton)->setText(CommandCaptions::RunCaption(index, mRunPU->itemText(index), mRunLineEF->text()));
    ClearChoice(mRunPU);
}

void ComFunkCC::RunLineEF_TextChange(const QString& text)
{
    // Starts from the current caption, as the popup was cleared after the choice and can no longer
    // tell which program was picked.
    CmdBB(kRunButton)->setText(CommandCaptions::WithStartLine(CmdBB(kRunButton)->text(), text));
}

void ComFunkCC::ListRangeST_TextChange(int index)
{
    // Both fields of a pair lead to the same button: index 5 gives pair 2, so button 12 is rebuilt
    // from fields 4 and 5.
    const int pair = index / 2;
    CmdBB(kRangeButtons[pair])
        ->setText(CommandCaptions::Range(QLatin1String(kRangePrefixes[pair]), ListRangeST(2 * pair)->text(),
                                         ListRangeST(2 * pair + 1)->text()));
    // Stores the changed field alone. Storing the whole pair would let Open, while filling the
    // first field, overwrite the second one's stored text before reading it.
    if (AppModule::gPref)
        AppModule::gPref->mLastListR.at(size_t(index)) = ListRangeST(index)->text();
}
