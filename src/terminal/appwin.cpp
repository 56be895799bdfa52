/*
 * Runs an emulator process behind a small terminal window and keeps at most one such window.
 * Construction builds the controls, connects them, and then Open places the window and binds the
 * text view. A Return in the input field goes through the event filter to InputField_KeyDown,
 * which checks the line, notes it in mTyped and writes it to mProcess. Output comes back through
 * mShell_DataAvailable, which feeds both mTyped and mView. Because mTyped hears both directions,
 * it can tell what has to precede the next line.
 */
#include "terminal/appwin.h"

#include "app/windowdirectory.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/rbtmodule.h"
#include "controls/locklayout.h"
#include "controls/txbbb.h"
#include "panels/comfunkcc.h"
#include "panels/navicc.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "terminal/terminalcore.h"
#include "terminal/terminalviewbinding.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

constexpr LockEdges kLeftTop = LockEdge::Left | LockEdge::Top;
constexpr LockEdges kLeftBottom = LockEdge::Left | LockEdge::Bottom;
constexpr int kIchigoJam = 1;  // the board the application stands in for
constexpr int kViewPixels = 12;
constexpr int kButtonPixels = 11;
// The lefts are one button width (32) apart, so the three buttons touch: 187 + 32 = 219 and 219 +
// 32 = 251.
constexpr int kTLSLefts[] = {187, 219, 251};
const QString kBoardFont = QStringLiteral("IchigoJam-per-Kesmit 1.4");

// The window deletes itself on close; QPointer then turns null, so the next instance() makes a new
// window instead of using a dangling pointer.
QPointer<AppWin> sAppWin;

QString Tr(const char* text)
{
    return QCoreApplication::translate("AppWin", text);
}

void SetPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    widget->setFont(font);
}

} // namespace

AppWin* AppWin::instance()
{
    if (!sAppWin) {
        sAppWin = new AppWin();
        sAppWin->show();
    }
    return sAppWin;
}

AppWin* AppWin::existing()
{
    return sAppWin;
}

void AppWin::Register()
{
    // Registering creates no window: instance() runs only when the function passed here is called.
    WindowDirectory::Register(WindowName::AppWin, [] { return static_cast<QWidget*>(instance()); });
}

AppWin::AppWin()
    : mView(TerminalCore::kTextViewCutAbove, TerminalCore::kTextViewKeep)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // An open terminal window does not count when Qt decides whether the last window has closed,
    // so it does not keep the application running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("IchigoJam Ap Term"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setMinimumSize(kDesignSize);
    setMaximumSize(32000, 32000);
    resize(kDesignSize);
    // The order matters: the connections and Open use the widgets made here without checking them
    // for null.
    createControls();
    createConnections();
    Open();
}

AppWin::~AppWin() = default;

void AppWin::createControls()
{
    // The rectangles below are positions within kDesignSize. A control locked to opposite edges
    // stretches with the window, as the text view does both ways and the input field sideways; the
    // others keep their size.
    auto* layout = new LockLayout(kDesignSize, this);

    // The view ends above the input field, which the window shows at its
    // opening size.
    mResEF = new QTextEdit(this);
    mResEF->setObjectName(QStringLiteral("ResEF"));
    mResEF->setReadOnly(true);
    mResEF->setAcceptRichText(false);
    mResEF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont viewFont(kBoardFont);
    viewFont.setPixelSize(kViewPixels);
    mResEF->setFont(viewFont);
    layout->Place(mResEF, QRect(0, 160, 470, 290), LockEdge::Left | LockEdge::Top | LockEdge::Right | LockEdge::Bottom);

    mInputField = new QLineEdit(this);
    mInputField->setObjectName(QStringLiteral("InputField"));
    SetPixelSize(mInputField, kViewPixels);
    layout->Place(mInputField, QRect(123, 454, 318, 22), LockEdge::Left | LockEdge::Right | LockEdge::Bottom);

    mLabel2 = new QLabel(QStringLiteral("Keymap："), this);
    layout->Place(mLabel2, QRect(11, 4, 61, 20), kLeftTop);
    mKeymapPM = new QComboBox(this);
    mKeymapPM->setObjectName(QStringLiteral("keymapPM"));
    // The order of the items counts, here and in the character set list: LaunchPB_Action passes
    // the chosen indexes to the process arguments, not the texts.
    mKeymapPM->addItems({QStringLiteral("jp"), QStringLiteral("us")});
    layout->Place(mKeymapPM, QRect(72, 4, 54, 20), kLeftTop);
    mLabel4 = new QLabel(QStringLiteral("Localchar："), this);
    layout->Place(mLabel4, QRect(141, 3, 68, 20), kLeftTop);
    mLocalCharPM = new QComboBox(this);
    mLocalCharPM->setObjectName(QStringLiteral("LocalCharPM"));
    mLocalCharPM->addItems({QStringLiteral("jp"), QStringLiteral("monglian"), QStringLiteral("vietnamese")});
    layout->Place(mLocalCharPM, QRect(214, 4, 112, 20), kLeftTop);

    mLaunchPB = new QPushButton(QStringLiteral("Launch"), this);
    mLaunchPB->setObjectName(QStringLiteral("LaunchPB"));
    mLaunchPB->setAutoDefault(false);
    layout->Place(mLaunchPB, QRect(380, 5, 80, 20), LockEdge::Right | LockEdge::Top);

    mNavi = new NaviCC(this);
    mNavi->setObjectName(QStringLiteral("Navi"));
    layout->Place(mNavi, QRect(0, 32, 470, 114), kLeftTop);

    mClearBB = new TxBBB(this);
    mClearBB->setObjectName(QStringLiteral("ClearBB"));
    mClearBB->setText(Localize::kClear());
    mClearBB->setFocusPolicy(Qt::NoFocus);
    SetPixelSize(mClearBB, kButtonPixels);
    layout->Place(mClearBB, QRect(20, 481, 54, 18), kLeftBottom);

    for (int i = 0; i < 3; ++i) {
        auto* button = new TxBBB(this);
        button->setObjectName(QStringLiteral("TLSBB%1").arg(i));
        button->setText(QLatin1String(LineSpacing::Caption(i)));
        button->setCheckable(true);
        SetPixelSize(button, kButtonPixels);
        layout->Place(button, QRect(kTLSLefts[i], 481, 32, 18), kLeftBottom);
        mTLSBB[size_t(i)] = button;
    }

    mLabel3 = new QLabel(QStringLiteral("シェル コマンド："), this);
    layout->Place(mLabel3, QRect(11, 455, 118, 20), kLeftBottom);
}

void AppWin::createConnections()
{
    connect(mLaunchPB, &QPushButton::clicked, this, &AppWin::LaunchPB_Action);
    connect(&mProcess, &EmulatorProcess::output, this, &AppWin::mShell_DataAvailable);
    connect(&mProcess, &EmulatorProcess::ended, this, &AppWin::mShell_Completed);
    // LaunchPB_Action disabled the button before starting, so a failed start has to enable it
    // again. That happens before the message, so the button is usable whatever the message does.
    connect(&mProcess, &EmulatorProcess::failed, this, [this](const QString& reason) {
        mShell_Completed();
        AppModule::Message(Tr("The emulator application could not be started."), reason);
    });
    connect(mClearBB, &TxBBB::clicked, this, &AppWin::ClearBB_Action);
    for (int i = 0; i < 3; ++i)
        connect(mTLSBB[size_t(i)], &TxBBB::clicked, this, [this, i] { TLSBB_Action(i); });
    // The filter sees key presses before the line edit does, so a handled Return never reaches the
    // field itself.
    mInputField->installEventFilter(this);
}

void AppWin::Open()
{
    mInputField->setFocus();
    if (WindowDirectory::Has(WindowName::toolwin)) {
        // With a palette at x 100 whose frame is 200 wide, the window moves to x 316, level with
        // the palette's top. Without a palette it stays where the system puts it.
        if (const QWidget* palette = WindowDirectory::Get(WindowName::toolwin))
            move(palette->x() + palette->frameGeometry().width() + kGapBesidePalette, palette->y());
    }
    mNavi->InitNavi(mResEF, nullptr);
    mNavi->ChrPP()->setCurrentIndex(0);
    mNavi->CmdFnCC()->SetEF(nullptr);
    mNavi->CmdFnCC()->StepEF()->hide();
    // The binding has to exist before the spacing is set, since TLSBB_Action uses it at once.
    mBinding = new TerminalViewBinding(mView, mResEF);
    // The view starts at spacing 1.0, and its button shows it.
    TLSBB_Action(0);
}

void AppWin::closeEvent(QCloseEvent* event)
{
    // The process is ended while the window and its slots still exist; an accepted close then
    // leads to the window's deletion.
    mProcess.end();
    QWidget::closeEvent(event);
}

bool AppWin::eventFilter(QObject* watched, QEvent* event)
{
    // True from InputField_KeyDown consumes the key; false lets the line edit handle it as usual.
    if (watched == mInputField && event->type() == QEvent::KeyPress)
        return InputField_KeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

void AppWin::LaunchPB_Action()
{
    if (mProcess.isRunning())
        return;
    FileDialogRequest request;
    request.title = QStringLiteral("Select IchigoJam Ap file");
    const FileChoice choice = AppModule::Messages().openFile(request);
    if (choice.isCancelled())
        return;
    // The button stays disabled until mShell_Completed runs, whether the process ends or fails to
    // start.
    mLaunchPB->setEnabled(false);
    // What was noted of an earlier run must not decide how the first line to the new process
    // begins, so it is dropped before the launch.
    mTyped.forget();
    mProcess.launch(choice.path, EmulatorProcess::Arguments(mKeymapPM->currentIndex(), mLocalCharPM->currentIndex()));
}

bool AppWin::InputField_KeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // A line for the running application only; never run as a command.
    if (!mProcess.isRunning()) {
        AppModule::Beep();
        mInputField->clear();
        return true;
    }
    // The application's line editor, like the board's, acts on some codes
    // instead of keeping them (code 16 splits the line and runs the rest as
    // a command): a line holding one is not sent, and stays in the field to
    // be mended.
    const QString line = mInputField->text();
    // A negative line number means that no such code was found. This check precedes any change to
    // mTyped, so a refused line leaves no trace there.
    if (const RbtModule::CodeInLine found = RbtModule::FirstUntypableLine(line); found.line >= 0) {
        AppModule::Message(RbtModule::UntypableLineRefusal(found));
        return true;
    }
    // The line still goes when a character of it has no board code, but the
    // user hears which characters the application gets changed, and where.
    if (const QString warning = RbtModule::ChangedCharactersWarning(line); !warning.isEmpty())
        AppModule::Message(warning);
    // The application runs the IchigoJam BASIC console: its screen editor.
    // The line goes on an empty line of it, or as keys to a program it runs;
    // typed by the user, it does not wait for the program. Where nothing
    // tells, the line is emptied as well for INPUT as for the prompt.
    const BoardSide::LineStart start = mTyped.lineStart(kIchigoJam);
    const bool unsure = start.kind == BoardSide::LineStart::Kind::Unsure;
    // When the state is unsure, the bytes of emptyRow() replace those that lineStart() proposed.
    const QByteArray emptying = unsure ? mTyped.emptyRow() : start.bytes;
    // mTyped is told of the bytes in the order they are written: first the emptying, then that the
    // line is empty, then the typed line. Another order would leave its idea of the current line
    // different from the application's.
    mTyped.take(emptying);
    if (unsure || start.emptiesLine)
        mTyped.lineEmptied();
    // The line feed is added after the conversion and ends the line for the application; noting
    // the same bytes in mTyped keeps the record equal to what is sent.
    const QByteArray typed = RbtModule::MakeSendData(line) + '\n';
    mTyped.take(typed);
    // The emptying and the line go out in one write, so no other write can come between them.
    mProcess.write(emptying + typed);
    mInputField->clear();
    return true;
}

void AppWin::mShell_DataAvailable(const QByteArray& bytes)
{
    // The normaliser is a member because a CR LF may be split between two reads. Its result goes
    // to mTyped as board codes, before the conversion to display text.
    const QByteArray normalised = mNormaliser.normalise(bytes);
    mTyped.boardSaid(normalised);
    mView.append(IJPKModule::U16toU8(IJPKModule::ASCIItoIJPK(normalised, false), false));
}

void AppWin::mShell_Completed()
{
    mLaunchPB->setEnabled(true);
}

void AppWin::ClearBB_Action()
{
    // Only the shown text goes; mTyped keeps what it knows, so clearing the view does not affect
    // how the next line starts.
    mView.clear();
}

void AppWin::TLSBB_Action(int index)
{
    // The spacing is derived from the view's current font, and its format from the view's vertical
    // resolution, so a change of either needs this call again.
    mSpacing = LineSpacing::ForButton(index, mResEF->font());
    mBinding->setBlockFormat(mSpacing.Format(mResEF->logicalDpiY()));
    // Every button is set, the clicked one included, because clicking a checked button would
    // otherwise uncheck it. The index is not range-checked, so kButtonCount must not exceed the
    // three buttons in mTLSBB.
    for (int i = 0; i < LineSpacing::kButtonCount; ++i)
        mTLSBB[size_t(i)]->setChecked(i == index);
}
