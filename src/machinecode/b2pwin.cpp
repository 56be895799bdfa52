/*
 * Builds the machine-code window and connects its controls to the conversions, the samples and the
 * files. A Convert button reads the source area, CheckSourceType() sends the text to the C or the
 * assembly route, and Show() puts the result into the three lower areas, from where SaveBASIC()
 * takes the program. mSavedSource holds the text last loaded or saved, and the question on closing
 * depends on comparing it with the editor. A one-second timer cleans the source while nobody
 * types, using mKeyDown to notice typing.
 */
#include "machinecode/b2pwin.h"

#include "app/b2popener.h"
#include "app/preferencewindow.h"
#include "app/windowdirectory.h"
#include "controls/locklayout.h"
#include "machinecode/assemblyconversion.h"
#include "machinecode/b2psamples.h"
#include "machinecode/bin2pokerun.h"
#include "menus/windowmenubar.h"
#include "prefs/helplinks.h"
#include "prefs/preferclass.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

constexpr int kTextPixels = 11;
constexpr int kCheckDataPeriodMs = 1000;
const QString kLineEnd = QStringLiteral("\n");

const LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;
const LockEdges kLeftBottom = LockEdge::Left | LockEdge::Bottom;
const LockEdges kTopRight = LockEdge::Top | LockEdge::Right;
const LockEdges kRightBottom = LockEdge::Right | LockEdge::Bottom;
const LockEdges kLeftRightBottom = LockEdge::Left | LockEdge::Right | LockEdge::Bottom;
// Used for the source area alone; the other controls are tied to either the top or the bottom.
const LockEdges kAllEdges = LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom;

// Returns the control with its own type, so that a control can be created, named and stored in one
// expression. With systemSize the font is left as the platform sets it.
template <class Control>
Control* Named(Control* control, const QString& name, bool systemSize = false)
{
    control->setObjectName(name);
    if (!systemSize) {
        QFont font = control->font();
        font.setPixelSize(kTextPixels);
        control->setFont(font);
    }
    return control;
}

// initial is a row number, not a value. Without a completer Qt does not extend what is typed, such
// as 15 into the listed 150.
QComboBox* OptionBox(QWidget* parent, const QString& name, const QStringList& rows, int initial, bool editable)
{
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(editable);
    if (editable)
        box->setCompleter(nullptr);
    box->addItems(rows);
    box->setCurrentIndex(initial);
    return box;
}

// Tab moves on to the next control instead of entering a tab character; tabs still get in with a
// sample or pasted text.
AutoQuoteOffTA* TextArea(QWidget* parent, const QString& name)
{
    auto* area = Named(new AutoQuoteOffTA(parent), name);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setTabChangesFocus(true);
    return area;
}

TxBBB* ToolButton(QWidget* parent, const QString& name, const QString& caption, const QImage& icon)
{
    auto* button = Named(new TxBBB(parent), name);
    button->setText(caption);
    if (!icon.isNull()) {
        button->setIcon(QIcon(QPixmap::fromImage(icon)));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

} // namespace

QString B2PWin::DefaultTitle() { return QStringLiteral("bin2poke / Hand Assemble"); }

// The lambda drops the pointer Open() returns; the window lives on by itself, because it is
// deleted when it closes.
void B2PWin::Register()
{
    AppModule::SetB2PWindowOpener([](const QString& source, const QString& file) { Open(source, file); });
}

// Without a file name, source is ignored and the window keeps the C sample set by the constructor.
B2PWin* B2PWin::Open(const QString& source, const QString& file)
{
    auto* window = new B2PWin();
    window->show();
    if (!file.isEmpty()) {
        window->cEF()->setPlainText(source);
        // Read back from the editor, not copied from source: Qt returns line ends as LF, so a file
        // with CRLF would otherwise count as changed at once.
        window->mSavedSource = window->cEF()->toPlainText();
        window->mFiles.mCFile = file;
        window->SetTitle();
    }
    return window;
}

B2PWin::B2PWin(QWidget* parent) : QWidget(parent)
{
    // An accepted close deletes the window, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DefaultTitle());
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    createControls();
    auto* bar = WindowMenuBar::InstallOn(this);
    // The design size covers the controls only; the height of the menu bar is added so that the
    // bar takes nothing from them.
    resize(kDesignSize.width(), kDesignSize.height() + bar->sizeHint().height());
    mSavedSource = mcEF->toPlainText();
    // Connected only after the controls are filled: adding the sample titles selects a row, and
    // that signal would otherwise run SamplePM_Change() during construction.
    createConnections();
    AddMenuHandlers();
}

B2PWin::~B2PWin() = default;

void B2PWin::createControls()
{
    auto* layout = new LockLayout(kDesignSize, this);
    const QStringList captions{Localize::kC2BLineNum(), Localize::kC2BLineStep(), Localize::kC2BStart(),
                               Localize::kC2BExpType(), Localize::kC2BCharInLine()};
    const QRect labelRects[] = {{16, 207, 81, 20}, {97, 207, 74, 20}, {180, 207, 80, 20},
                                {282, 207, 76, 20}, {363, 207, 115, 20}};
    for (int i = 0; i < 5; ++i) {
        mLabels[size_t(i)] = Named(new QLabel(captions[i], this), QStringLiteral("Label%1").arg(i + 1));
        layout->Place(mLabels[size_t(i)], labelRects[i], kLeftBottom);
    }
    // The number after a list is a row counted from 0: row 5 is "10" here and in dOpt, row 7 of
    // cOpt is "16", and row 1 of aOpt is "0x700".
    msOpt = OptionBox(this, QStringLiteral("sOpt"),
                      {"1", "2", "3", "4", "5", "10", "20", "50", "100", "150", "200", "400", "500", "1000"}, 5, true);
    layout->Place(msOpt, {17, 229, 60, 20}, kLeftBottom);
    // These rows have to follow the numbering of the B2PModule constants, because kHex here and
    // kBin in BevelButton1_Action() are used directly as row numbers.
    moOpt = OptionBox(this, QStringLiteral("oOpt"), {"bin", "dec", "hex"}, B2PModule::kHex, false);
    layout->Place(moOpt, {285, 229, 60, 20}, kLeftBottom);
    mdOpt = OptionBox(this, QStringLiteral("dOpt"), {"1", "2", "3", "4", "5", "10", "20"}, 5, true);
    layout->Place(mdOpt, {99, 229, 60, 20}, kLeftBottom);
    mcOpt = OptionBox(this, QStringLiteral("cOpt"),
                      {"1", "2", "3", "4", "8", "10", "12", "16", "20", "24", "30", "32", "40", "48", "64"}, 7, true);
    layout->Place(mcOpt, {368, 229, 60, 20}, kLeftBottom);
    mbEF = TextArea(this, QStringLiteral("bEF"));
    layout->Place(mbEF, {0, 259, 600, 143}, kLeftRightBottom);
    mcEF = TextArea(this, QStringLiteral("cEF"));
    mcEF->setPlainText(B2PSamples::Sample(0));
    layout->Place(mcEF, {0, 35, 600, 170}, kAllEdges);
    mrEF = Named(new QPlainTextEdit(this), QStringLiteral("rEF"));
    mrEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mrEF->setTabChangesFocus(true);
    layout->Place(mrEF, {0, 510, 600, 70}, kLeftRightBottom);
    mNewBB = ToolButton(this, QStringLiteral("NewBB"), Localize::kNew(), ImageSet::cmd_NewFileType());
    layout->Place(mNewBB, {32, 6, 64, 22}, kLeftTop);
    mOpenBB = ToolButton(this, QStringLiteral("OpenBB"), Localize::kOpen(), ImageSet::OpenFilesmall());
    layout->Place(mOpenBB, {106, 6, 66, 22}, kLeftTop);
    mSaveBB = ToolButton(this, QStringLiteral("SaveBB"), Localize::kSave(), ImageSet::disc());
    layout->Place(mSaveBB, {184, 6, 65, 22}, kLeftTop);
    mCSaveCB = Named(new QCheckBox(QStringLiteral("Source"), this), QStringLiteral("CSaveCB"));
    mCSaveCB->setChecked(true);
    layout->Place(mCSaveCB, {259, 7, 79, 20}, kLeftTop);
    mBSaveCB = Named(new QCheckBox(QStringLiteral("BASIC"), this), QStringLiteral("BSaveCB"));
    layout->Place(mBSaveCB, {333, 7, 60, 20}, kLeftTop);
    mPrefBB = ToolButton(this, QStringLiteral("PrefBB"), Localize::kPreferences(), ImageSet::BuildSettingssmall());
    layout->Place(mPrefBB, {484, 6, 105, 22}, kTopRight);
    mCheckDataTimer = new QTimer(this);
    mCheckDataTimer->setObjectName(QStringLiteral("CheckDataTimer"));
    mCheckDataTimer->setInterval(kCheckDataPeriodMs);
    mb16EF = TextArea(this, QStringLiteral("b16EF"));
    layout->Place(mb16EF, {0, 427, 600, 75}, kLeftRightBottom);
    museRemCB = Named(new QCheckBox(QStringLiteral("Use REM by force (max:197)"), this), QStringLiteral("useRemCB"));
    layout->Place(museRemCB, {8, 404, 223, 20}, kLeftBottom);
    maOpt = OptionBox(this, QStringLiteral("aOpt"), {"0", "0x700", "0x800"}, 1, true);
    layout->Place(maOpt, {181, 229, 65, 20}, kLeftBottom);
    mBevelButton1 = ToolButton(this, QStringLiteral("BevelButton1"), QStringLiteral("0b1"), QImage());
    layout->Place(mBevelButton1, {432, 229, 30, 20}, kLeftBottom);
    mBevelButton2 = ToolButton(this, QStringLiteral("BevelButton2"), QStringLiteral("0"), QImage());
    layout->Place(mBevelButton2, {251, 229, 20, 20}, kLeftBottom);
    mSamplePM = OptionBox(this, QStringLiteral("SamplePM"), B2PSamples::Titles(), 0, false);
    layout->Place(mSamplePM, {6, 7, 22, 20}, kLeftTop);
    const QImage convIcons[] = {ImageSet::MeisonJar(), ImageSet::LatteCap()};
    // Both buttons carry the same object name, so the array index tells them apart; it is also the
    // target handed to the conversion. The tops are 210 and 210 + 23 = 233, one pixel clear of the
    // first button's height of 22.
    for (int i = 0; i < 2; ++i) {
        auto* button = Named(new QPushButton(QStringLiteral("  Convert"), this), QStringLiteral("ConvBB"), true);
        button->setIcon(QIcon(QPixmap::fromImage(convIcons[i])));
        mConvBB[size_t(i)] = button;
        layout->Place(button, {484, 210 + 23 * i, 110, 22}, kRightBottom);
    }
    mBevelButton3 = Named(new QPushButton(QStringLiteral("asm15"), this), QStringLiteral("BevelButton3"), true);
    layout->Place(mBevelButton3, {414, 6, 60, 22}, kLeftTop);

    // The order differs from the order of creation, which Qt would follow by default. Each call
    // links one neighbouring pair, so 22 controls take 21 calls, and a new control has to be added
    // to the list to get its place.
    const QList<QWidget*> focusOrder{mcEF, msOpt, mdOpt, moOpt, mcOpt, mbEF, mrEF, mNewBB,
                                     mOpenBB, mSaveBB, mCSaveCB, mBSaveCB, mPrefBB, mb16EF, museRemCB, maOpt,
                                     mBevelButton1, mBevelButton2, mSamplePM, mConvBB[0], mConvBB[1], mBevelButton3};
    for (qsizetype i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
}

void B2PWin::createConnections()
{
    // The filter sees key presses before the editor does; without it mKeyDown would stay false and
    // the clean-up could replace text in the middle of typing.
    mcEF->installEventFilter(this);
    connect(mNewBB, &QToolButton::clicked, this, &B2PWin::NewBB_Action);
    connect(mOpenBB, &QToolButton::clicked, this, &B2PWin::OpenBB_Action);
    connect(mSaveBB, &QToolButton::clicked, this, &B2PWin::SaveBB_Action);
    connect(mPrefBB, &QToolButton::clicked, this, &B2PWin::PrefBB_Action);
    connect(mCheckDataTimer, &QTimer::timeout, this, &B2PWin::CheckDataTimer_Action);
    connect(mBevelButton1, &QToolButton::clicked, this, &B2PWin::BevelButton1_Action);
    connect(mBevelButton2, &QToolButton::clicked, this, &B2PWin::BevelButton2_Action);
    connect(mSamplePM, &QComboBox::currentIndexChanged, this, &B2PWin::SamplePM_Change);
    // i is captured by value, since the loop variable is gone by the time a button is clicked.
    for (int i = 0; i < 2; ++i)
        connect(mConvBB[size_t(i)], &QPushButton::clicked, this, [this, i] { ConvBB_Action(i); });
    connect(mBevelButton3, &QPushButton::clicked, this, &B2PWin::BevelButton3_Action);
    // The clean-up waits for a second without typing in the source.
    mCheckDataTimer->start();
}

void B2PWin::AddMenuHandlers()
{
    // Going through close() brings the menu command to closeEvent(), so the question about unsaved
    // changes is asked here as well.
    mMenuHandlers.add(QStringLiteral("FileClose"), [this](int) {
        close();
        return true;
    });
    mMenuHandlers.add(QStringLiteral("FileSave"), [this](int) {
        SaveBB_Action();
        return true;
    });
}

// Only takes note of the key; the event goes on to the editor as usual.
bool B2PWin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mcEF && event->type() == QEvent::KeyPress)
        mKeyDown = true;
    return QWidget::eventFilter(watched, event);
}

// Ignoring the event keeps the window open, and the timer is stopped only once closing is certain,
// so a cancelled close leaves the clean-up running.
void B2PWin::closeEvent(QCloseEvent* event)
{
    if (IsSourceChanged()) {
        const QString name = mFiles.TitleName().isEmpty() ? tr("the source") : mFiles.TitleName();
        switch (AppModule::AskSave(tr("Save the changes to %1 before closing?").arg(name))) {
        case SaveAnswer::Save:
            // Closing needs both a completed save and an editor that still holds the saved text; a
            // cancelled dialog or a failed write keeps the window and its source.
            if (!SaveSource() || IsSourceChanged()) {
                event->ignore();
                return;
            }
            break;
        case SaveAnswer::DontSave:
            break;
        case SaveAnswer::Cancel:
            event->ignore();
            return;
        }
    }
    mCheckDataTimer->stop();
    QWidget::closeEvent(event);
}

// Compares whole texts instead of keeping a flag, so typing something and taking it back counts as
// unchanged.
bool B2PWin::IsSourceChanged() const
{
    return mcEF->toPlainText() != mSavedSource;
}

void B2PWin::NewBB_Action()
{
    AppModule::NewB2P();
}

void B2PWin::OpenBB_Action()
{
    QString error;
    // A false result without an error text passes silently; a message appears only when there is a
    // reason to show.
    if (!AppModule::OpenB2P(QString(), &error) && !error.isEmpty())
        AppModule::Message(tr("The source file could not be opened."), error);
}

// The source goes first, because its new file can name the BASIC file: after saving "led.ias", the
// program goes to "led.bas". If the source is not saved, the BASIC step is skipped.
void B2PWin::SaveBB_Action()
{
    if (mCSaveCB->isChecked() && !SaveSource()) {
        SetTitle();
        return;
    }
    if (mBSaveCB->isChecked())
        SaveBASIC();
    SetTitle();
}

void B2PWin::PrefBB_Action()
{
    NeedToolSettings();
}

void B2PWin::NeedToolSettings()
{
    // The link is tested before use, as there may be no preferences window to get.
    if (WindowLink<PreferenceWindow> preferences = WindowDirectory::Get<PreferenceWindow>())
        preferences->NeedSetting(PreferenceWindow::kUtilitiesPage);
}

// A tick after typing only clears the flag, and the next one cleans. With the last key at 0.3 s,
// the tick at 1 s is passed over and the one at 2 s does the work, so the pause is between one and
// two seconds.
void B2PWin::CheckDataTimer_Action()
{
    if (mKeyDown) {
        mKeyDown = false;
        return;
    }
    CheckHenMoji();
}

void B2PWin::CheckHenMoji()
{
    const QString text = mcEF->toPlainText();
    const QString clean = B2PModule::CleanSource(text);
    // Leaving here when nothing changed matters, as setPlainText() resets the caret and the undo
    // history, and this runs again and again while the window is open.
    if (clean == text)
        return;
    const int caret = mcEF->textCursor().position();
    const int scroll = mcEF->verticalScrollBar()->value();
    mcEF->setPlainText(clean);
    QTextCursor cursor = mcEF->textCursor();
    // The cleaned text may be shorter: a caret at 50 in a text cut to 48 characters goes to 48,
    // since Qt refuses a position past the end.
    cursor.setPosition(std::min(caret, int(clean.size())));
    mcEF->setTextCursor(cursor);
    // Restored last, because setting the cursor can scroll the editor to make the caret visible.
    mcEF->verticalScrollBar()->setValue(scroll);
}

// Sets three options together: address "0", "1" for cOpt and binary output; the line number and
// step stay as they are.
void B2PWin::BevelButton1_Action()
{
    maOpt->setCurrentText(QStringLiteral("0"));
    mcOpt->setCurrentText(QStringLiteral("1"));
    moOpt->setCurrentIndex(B2PModule::kBin);
}

void B2PWin::BevelButton2_Action()
{
    maOpt->setCurrentText(QStringLiteral("0"));
}

void B2PWin::SamplePM_Change(int row)
{
    // The reset to -1 at the end of this method triggers the same signal again, and this test ends
    // that second call.
    if (row < 0)
        return;
    mcEF->setPlainText(B2PSamples::Sample(row));
    // The sample is not the file opened before it: a later save asks anew.
    mFiles.Forget();
    setWindowTitle(DefaultTitle());
    // The sample becomes the saved state, so closing the window without editing it asks nothing.
    mSavedSource = mcEF->toPlainText();
    // With no row selected, choosing the same sample again is a change of index and loads it
    // afresh.
    mSamplePM->setCurrentIndex(-1);
}

void B2PWin::ConvBB_Action(int index)
{
    const QString source = mcEF->toPlainText();
    if (source.isEmpty()) {
        AppModule::Beep();
        AppModule::Message(tr("There is no source to convert."),
                           tr("Write C source or hand assembly in the upper area, or choose a sample."));
        return;
    }
    // Old results are removed before converting, so that a run that stops early leaves no earlier
    // program that SaveBASIC() could save as the current one.
    mbEF->clear();
    mb16EF->clear();
    mrEF->clear();
    if (B2PModule::CheckSourceType(source) == 1)
        ConvertBin2Poke(index);
    else
        ConvertAssemble(index);
}

void B2PWin::BevelButton3_Action()
{
    UrlOpener::Open(HelpLinks::Asm15());
}

// The values are filled in by position, so their order has to match the members of OptionTexts.
// The editable boxes give their text, because a typed value need not be in the list; moOpt gives
// its row.
B2PModule::OptionTexts B2PWin::OptionTexts() const
{
    return {msOpt->currentText(), mdOpt->currentText(), maOpt->currentText(), moOpt->currentIndex(),
            mcOpt->currentText()};
}

void B2PWin::Show(const B2PResult& result)
{
    auto lines = [](QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); };
    mbEF->setPlainText(lines(result.basic));
    mb16EF->setPlainText(lines(result.base16));
    mrEF->setPlainText(lines(result.report));
}

void B2PWin::ConvertAssemble(int target)
{
    Show(AssemblyConversion::ConvertAssemble(mcEF->toPlainText(), OptionTexts(), museRemCB->isChecked(), target,
                                             kLineEnd));
}

void B2PWin::ConvertBin2Poke(int target)
{
    Bin2PokeRun::Tools tools;
    // Without preferences the three folders stay empty, and the conversion is still called.
    if (AppModule::gPref) {
        tools.bin2pokeFolder = AppModule::gPref->mBin2PokeFolder;
        tools.armNoneFolder = AppModule::gPref->mArmNoneFolder;
        tools.pythonFolder = AppModule::gPref->mPythonFolder;
    }
    const Bin2PokeRun::Outcome outcome = Bin2PokeRun::ConvertBin2Poke(mcEF->toPlainText(), OptionTexts(),
                                                                      museRemCB->isChecked(), target, tools, kLineEnd);
    // Returns without Show(), so the areas stay empty as ConvBB_Action() left them, and the user
    // is led to the page where the folder is set.
    if (outcome.status == Bin2PokeRun::Status::NoBin2Poke) {
        AppModule::Beep();
        AppModule::Message(tr("The folder of bin2poke.py is not set, or bin2poke.py is not in it."),
                           tr("Choose the bin2poke folder in Preferences (Utilities)."));
        NeedToolSettings();
        return;
    }
    Show(outcome.result);
}

void B2PWin::SetTitle()
{
    // While no file is known the title is left alone, so the default title stays.
    const QString name = mFiles.TitleName();
    if (!name.isEmpty())
        setWindowTitle(name);
}

B2PSourceFiles::Outcome B2PWin::SaveAs(B2PSourceFiles::Kind kind, const QString& text)
{
    return mFiles.Save(kind, text, AppModule::gPref ? AppModule::gPref->mDATAFolder : QString());
}

bool B2PWin::SaveSource()
{
    // The text decides the kind, not the name of the opened file: if C source is replaced with
    // hand assembly, the next save goes to an ".ias" file.
    const bool isC = B2PModule::CheckSourceType(mcEF->toPlainText()) == 1;
    return (isC ? SaveB2P() : SaveASM()) == B2PSourceFiles::Outcome::Saved;
}

B2PSourceFiles::Outcome B2PWin::SaveB2P()
{
    return SaveSourceAs(B2PSourceFiles::Kind::CSource);
}

B2PSourceFiles::Outcome B2PWin::SaveASM()
{
    return SaveSourceAs(B2PSourceFiles::Kind::HandAssembly);
}

B2PSourceFiles::Outcome B2PWin::SaveSourceAs(B2PSourceFiles::Kind kind)
{
    // Taken once, before a dialog can open: the same string is written and remembered, so an edit
    // made in the meantime still counts as a change.
    const QString text = mcEF->toPlainText();
    const B2PSourceFiles::Outcome outcome = SaveAs(kind, text);
    if (outcome == B2PSourceFiles::Outcome::Saved)
        mSavedSource = text;
    return outcome;
}

// Before a Convert there is no BASIC program: an empty file is never made
// for it, beside the source or anywhere.
B2PSourceFiles::Outcome B2PWin::SaveBASIC()
{
    const QString basic = mbEF->toPlainText();
    if (basic.isEmpty()) {
        AppModule::Message(tr("There is no BASIC program to save."),
                           tr("Press Convert first: it makes the BASIC program from the source."));
        return B2PSourceFiles::Outcome::Cancelled;
    }
    // The program is read from the area itself, so edits made there after a Convert are saved too.
    return SaveAs(B2PSourceFiles::Kind::Basic, basic);
}
