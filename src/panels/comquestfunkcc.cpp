/*
 * Builds the quest editor's controls and passes their changes on to the editor, the shared quest
 * settings and the preferences. The constructor connects the handlers before Open sets the stored
 * values, so these handlers also run during opening; their checks for an unchanged value keep that
 * from writing preferences. The editor arrives later through SetEw and is looked up at each use,
 * as it can be absent. Whenever a setting affects the listing, the handler changes the setting
 * first and refreshes the editor afterwards.
 */
#include "panels/comquestfunkcc.h"

#include "prefs/preferclass.h"
#include "quest/questboxnames.h"
#include "quest/questlanguage.h"
#include "services/localize.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

constexpr int kTextPixels = 11;
constexpr int kButtonPixels = 10;
constexpr int kJourney = 1;

// Indexed by data type, not from left to right: Journey (1) stands at the left edge, HEX (2) next
// to it and BASIC (0) after that.
constexpr QRect kQDispRects[] = {QRect(125, 2, 50, 22), QRect(0, 0, 70, 22), QRect(74, 2, 50, 22)};
constexpr QRect kCmdLb2Rect(271, 2, 50, 20);
constexpr QRect kQestLangPMRect(325, 2, 70, 20);
constexpr QRect kCmdLb1Rect(0, 28, 50, 20);
constexpr QRect kQProgCBRect(55, 28, 100, 20);
constexpr QRect kQStepCBRect(165, 28, 115, 20);
constexpr QRect kMicroDakeCBRect(300, 28, 100, 20);
// The tops of -127 here, and of -32 further down, lie above the panel. These rectangles belong to
// the controls that createControls parks.
constexpr QRect kCmdLbRect(0, -127, 40, 20);
constexpr QRect kCmdPMRect(52, -127, 160, 20);
constexpr QRect kBoxLbRect(257, -127, 60, 20);
constexpr QRect kQuestBoxZeroPMRect(329, -127, 50, 20);
constexpr QRect kQSaveReadableCBRect(5, -32, 275, 20);
// Row 1 of the popup filled with "#" and "[0]", so it has to follow any change in the order of
// those rows.
constexpr int kBoxZeroRow = 1;

const char* const kDispCaptions[] = {"BASIC", "Journey", "HEX"};

// The chosen row's text goes into the program exactly as it stands here.
QStringList CommandRows()
{
    return {"LED", "OUT", "PWM", "WAIT", "GOTO", "IN",  "ANA",    "BTN",  "RND",    "IF",     "END", "CLS",  "?",
            "LC",  "SCR", "LRUN", "BEEP", "CLT", "TICK", "OUTP", "MAGNET", "TEMP", "RADIOT", "RADIOR", "CH", "DRAW"};
}

// The row number is the language number: it is compared with gQLn, passed to UseVariant and stored
// as mQuestLang. Moving a row would change the meaning of numbers already stored.
QStringList LanguageRows()
{
    return {QStringLiteral("en"), QStringLiteral("ABC"), QStringLiteral(u"あいう"), QStringLiteral(u"福井"),
            QStringLiteral(u"関西"), QStringLiteral(u"北海道")};
}

void SetPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

// A control that must exist but is never seen: it keeps its value and
// handlers and takes no focus.
void Park(QWidget* control)
{
    control->hide();
    control->setFocusPolicy(Qt::NoFocus);
}

} // namespace

ComQuestFunkCC::ComQuestFunkCC(QWidget* parent) : QWidget(parent)
{
    resize(kDesignSize);
    createControls();
    createConnections();
    Open();
}

// Bold also brings the underline. Labels start disabled, and SetDataTypeControls later switches
// just mCmdLb and mBoxLb.
QLabel* ComQuestFunkCC::AddLabel(const char* name, const QString& caption, bool bold, const QRect& rect)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPixelSize(kTextPixels);
    font.setBold(bold);
    font.setUnderline(bold);
    label->setFont(font);
    label->setGeometry(rect);
    label->setEnabled(false);
    return label;
}

// Row 0 stays current after the rows are added; Open then sets the row each popup really starts
// with.
QComboBox* ComQuestFunkCC::AddPopup(const char* name, const QStringList& rows, const QRect& rect)
{
    auto* popup = new QComboBox(this);
    popup->setObjectName(QLatin1String(name));
    popup->addItems(rows);
    SetPixelSize(popup, kTextPixels);
    popup->setGeometry(rect);
    return popup;
}

QCheckBox* ComQuestFunkCC::AddCheckBox(const char* name, const QString& caption, const QRect& rect)
{
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    SetPixelSize(box, kTextPixels);
    box->setGeometry(rect);
    return box;
}

void ComQuestFunkCC::createControls()
{
    mCmdLb = AddLabel("CmdLb", Localize::kInputC(), true, kCmdLbRect);
    mCmdPM = AddPopup("CmdPM", CommandRows(), kCmdPMRect);
    mCmdPM->setEnabled(false);
    mBoxLb = AddLabel("BoxLb", Localize::kReadSharpTo(), false, kBoxLbRect);
    mQuestBoxZeroPM = AddPopup("QuestBoxZeroPM", {QStringLiteral("#"), QStringLiteral("[0]")}, kQuestBoxZeroPMRect);
    mQuestBoxZeroPM->setEnabled(false);
    for (int index : {0, 1, 2}) {
        auto* button = new QPushButton(QLatin1String(kDispCaptions[index]), this);
        button->setObjectName(QStringLiteral("QDispBB%1").arg(index));
        // Checkable but not exclusive by themselves: QDispBB_Action keeps one of the three
        // checked.
        button->setCheckable(true);
        button->setChecked(index == kJourney);
        // Inside a dialog, a push button would otherwise become an auto-default button that Enter
        // can press.
        button->setAutoDefault(false);
        SetPixelSize(button, kButtonPixels);
        button->setGeometry(kQDispRects[index]);
        mQDispBB[size_t(index)] = button;
    }
    mQProgCB = AddCheckBox("QProgCB", Localize::kQuestProgram(), kQProgCBRect);
    mQStepCB = AddCheckBox("QStepCB", Localize::kOperatingSteps(), kQStepCBRect);
    mCmdLb1 = AddLabel("CmdLb1", Localize::kShowC(), true, kCmdLb1Rect);
    mQestLangPM = AddPopup("QestLangPM", LanguageRows(), kQestLangPMRect);
    mCmdLb2 = AddLabel("CmdLb2", Localize::kLangC(), true, kCmdLb2Rect);
    mMicroDakeCB = AddCheckBox("microDakeCB", QStringLiteral("micro:Dake"), kMicroDakeCBRect);
    mQSaveReadableCB = AddCheckBox("QSaveReadableCB", Localize::kSaveReadable(), kQSaveReadableCBRect);
    // Done before the connections exist, so no handler runs for these starting values.
    for (QCheckBox* box : {mQProgCB, mQStepCB, mQSaveReadableCB})
        box->setChecked(true);
    // The element type is written out because the pointers are of different classes, from which no
    // common list type could be deduced.
    for (QWidget* parked : std::initializer_list<QWidget*>{mCmdLb, mCmdPM, mBoxLb, mQuestBoxZeroPM, mQSaveReadableCB})
        Park(parked);
}

void ComQuestFunkCC::createConnections()
{
    connect(mQuestBoxZeroPM, &QComboBox::currentIndexChanged, this, &ComQuestFunkCC::QuestBoxZeroPM_Change);
    connect(mCmdPM, &QComboBox::currentIndexChanged, this, &ComQuestFunkCC::CmdPM_Change);
    // The clicked signal comes from the user's press and not from setChecked, so the handler can
    // set all three buttons without calling itself. The check boxes use toggled, which does fire
    // when code changes them.
    for (int index : {0, 1, 2})
        connect(mQDispBB[size_t(index)], &QPushButton::clicked, this,
                [this, index](bool checked) { QDispBB_Action(index, checked); });
    connect(mQProgCB, &QCheckBox::toggled, this, &ComQuestFunkCC::QProgCB_Action);
    connect(mQStepCB, &QCheckBox::toggled, this, &ComQuestFunkCC::QStepCB_Action);
    connect(mQestLangPM, &QComboBox::currentIndexChanged, this, &ComQuestFunkCC::QestLangPM_Change);
    connect(mMicroDakeCB, &QCheckBox::toggled, this, &ComQuestFunkCC::microDakeCB_Action);
}

// The opening of the controls: the stored language and option, box 0
// written "[0]", no command word chosen.
void ComQuestFunkCC::Open()
{
    // Filling the popup made "LED" current. The handler ignores the -1, so nothing is inserted.
    mCmdPM->setCurrentIndex(-1);
    mQuestBoxZeroPM->setCurrentIndex(kBoxZeroRow);
    // Setting the row signals only when it changes, so the direct call makes sure gQuestBoxZero
    // matches the popup either way.
    QuestBoxZeroPM_Change();
    // The handler finds the index equal to gQLn and returns, so opening neither switches the
    // language nor writes preferences.
    mQestLangPM->setCurrentIndex(QuestLanguage::gQLn);
    // Any stored value other than 1 shows as unchecked, as do absent preferences. Checking the box
    // here matches the stored value, so its handler writes nothing.
    mMicroDakeCB->setChecked(AppModule::gPref && AppModule::gPref->mQuestMicro == 1);
}

void ComQuestFunkCC::SetEw(QuestEditor* editor)
{
    mEw = WindowLink<QuestEditor>(editor ? editor->editorWindow() : nullptr, editor);
}

void ComQuestFunkCC::SetEF(QPlainTextEdit* area)
{
    mEF = area;
}

// Mode 0 enables the BASIC group and mode 1 the Journey group; any other mode, such as 2 for HEX,
// disables both. The data type buttons and the micro:Dake box are left alone.
void ComQuestFunkCC::SetDataTypeControls(int mode)
{
    for (QWidget* basic : std::initializer_list<QWidget*>{mCmdLb, mCmdPM, mBoxLb, mQuestBoxZeroPM})
        basic->setEnabled(mode == 0);
    for (QWidget* journey : std::initializer_list<QWidget*>{mQProgCB, mQStepCB, mQestLangPM, mQSaveReadableCB})
        journey->setEnabled(mode == kJourney);
}

// The text goes into a variable outside the panel. With no row chosen, the previous text stays.
void ComQuestFunkCC::QuestBoxZeroPM_Change()
{
    if (mQuestBoxZeroPM->currentIndex() >= 0)
        QuestModule::gQuestBoxZero = mQuestBoxZeroPM->currentText();
}

void ComQuestFunkCC::CmdPM_Change(int index)
{
    if (index < 0)
        return;
    if (mEF)
        mEF->textCursor().insertText(mCmdPM->itemText(index));
    // Lets the same word be inserted twice in a row. The signal this causes comes back with -1 and
    // ends at the check on entry.
    mCmdPM->setCurrentIndex(-1);
}

// Qt has already flipped the button when this runs, so without an editor the old state is the
// opposite of checked.
void ComQuestFunkCC::QDispBB_Action(int index, bool checked)
{
    QuestEditor* editor = mEw.get();
    if (!editor) {
        // A button of a panel without an editor keeps its value.
        mQDispBB[size_t(index)]->setChecked(!checked);
        return;
    }
    // Sets all three, the pressed one included: a press on the button already checked has just
    // unchecked it, and this checks it again.
    for (int other : {0, 1, 2})
        mQDispBB[size_t(other)]->setChecked(other == index);
    editor->ChangeQuestDataType(index);
}

// The flag is set before the refresh so that the new listing is built with it. Without an editor
// the box keeps its new state and nothing is passed on.
void ComQuestFunkCC::QProgCB_Action(bool checked)
{
    if (QuestEditor* editor = mEw.get()) {
        editor->SetShowQuestProg(checked);
        editor->RefreshQuestListing();
    }
}

void ComQuestFunkCC::QStepCB_Action(bool checked)
{
    if (QuestEditor* editor = mEw.get()) {
        editor->SetShowQuestStep(checked);
        editor->RefreshQuestListing();
    }
}

// Runs on a real change only. The variant is switched before SetBoxLang, which takes no language
// argument, and the listing is refreshed last so that it is drawn with both already changed.
void ComQuestFunkCC::QestLangPM_Change(int index)
{
    if (index < 0 || index == QuestLanguage::gQLn)
        return;
    QuestLanguage::UseVariant(index);
    if (AppModule::gPref) {
        AppModule::gPref->mQuestLang = index;
        AppModule::gPref->WriteData();
    }
    QuestModule::SetBoxLang();
    if (QuestEditor* editor = mEw.get())
        editor->RefreshQuestListing();
}

// Stores 1 or 0, and writes the preferences only when that differs from the stored value.
void ComQuestFunkCC::microDakeCB_Action(bool checked)
{
    const int option = checked ? 1 : 0;
    if (!AppModule::gPref || AppModule::gPref->mQuestMicro == option)
        return;
    AppModule::gPref->mQuestMicro = option;
    AppModule::gPref->WriteData();
}
