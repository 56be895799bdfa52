// The terminal window's life: made once and shown beside the palette, bound
// to its navigation panel, hidden (not closed) by its close box, and at the
// program's end closing the port, storing its place and writing the
// preferences. Also the sends other windows make through it.

#include "terminal/termwin.h"

#include "app/windowdirectory.h"
#include "controls/textareaex.h"
#include "monitor/monwin.h"
#include "panels/comfunkcc.h"
#include "panels/comlattefunkcc.h"
#include "panels/navicc.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/localize.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QStackedWidget>

namespace {

TermWin* sTermWin = nullptr;

TerminalCore* SharedCore()
{
    return &TermWin::instance()->core();
}

} // namespace

TermWin* TermWin::instance()
{
    if (!sTermWin) {
        auto* window = new TermWin();
        window->show();
    }
    return sTermWin;
}

TermWin* TermWin::existing()
{
    return sTermWin;
}

void TermWin::Register()
{
    WindowDirectory::Register<Terminal>(&TermWin::instance);
    MonWin::SetTerminalGetter(&SharedCore);
    NaviCC::SetTerminalGetter(&SharedCore);
}

TermWin::TermWin()
{
    // The getter hands out the window from here on: what its controls ask
    // of the terminal while they are made is this window.
    sTermWin = this;
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(Localize::kTerminalCenter());
    setAcceptDrops(true);
    createControls();
    createConnections();
    registerMenuHandlers();
    Open();
}

TermWin::~TermWin()
{
    if (sTermWin == this)
        sTermWin = nullptr;
}

void TermWin::Open()
{
    PlaceBesidePalette();
    MakeSerialPortPopupMenu();
    BaudPM_Open();
    mReturnCode = QByteArrayLiteral("\n");
    mEchoCh->setChecked(AppModule::gPref && AppModule::gPref->mEchoBack);
    mCore.setLocalEcho(mEchoCh->isChecked());
    ResEF_Open();
    BindNavi();
    SetUpExtras();
    MonWin::TerminalOpened(mCore);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &TermWin::Quitting);
}

void TermWin::PlaceBesidePalette()
{
    if (!WindowDirectory::Has(WindowName::toolwin))
        return;
    if (const QWidget* palette = WindowDirectory::Get(WindowName::toolwin))
        move(palette->x() + palette->frameGeometry().width() + kGapBesidePalette, palette->y());
}

void TermWin::BindNavi()
{
    mNavi->InitNavi(mResEF, mCore.naviLink());
    mNavi->ChrPP()->setCurrentIndex(0);
    mNavi->BindTerminal(&mCore);
    mNavi->CmdFnCC()->SetEF(nullptr);
    mNavi->CmdFnCC()->StepEF()->hide();
    mNavi->mOsChange = true;
    if (AppModule::gPref && AppModule::gPref->mMainOS == 1)
        mNavi->ChangeOS(2);
}

void TermWin::closeEvent(QCloseEvent* event)
{
    // Only the program's end closes the terminal; its close box hides it and
    // everything goes on behind.
    if (mQuitting) {
        QWidget::closeEvent(event);
        return;
    }
    event->ignore();
    hide();
}

void TermWin::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (AppModule::gPref) {
        AppModule::gPref->termwinX = x();
        AppModule::gPref->termwinY = y();
    }
}

void TermWin::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ShowPanCakeSwitch();
}

void TermWin::Quitting()
{
    mQuitting = true;
    mEmulator.end();
    RbPortClose();
    if (AppModule::gPref) {
        AppModule::gPref->termwinX = x();
        AppModule::gPref->termwinY = y();
        AppModule::gPref->WriteData();
    }
}

bool TermWin::TermMonitor() const
{
    return MonWin::existing() != nullptr;
}

bool TermWin::CheckCanSend()
{
    return mCore.CheckCanSend();
}

bool TermWin::CanDeliver() const
{
    return mCore.CanDeliver();
}

void TermWin::BeginUpload(const QString& what)
{
    mCore.BeginUpload(what);
}

void TermWin::EndUpload()
{
    mCore.EndUpload();
}

void TermWin::SendData(const QByteArray& bytes, SendRoute route)
{
    mCore.SendData(bytes, route);
}

bool TermWin::DoSendPlain(const QString& text)
{
    return mCore.DoSendPlain(text);
}

bool TermWin::DoSendHide(const QByteArray& bytes)
{
    return mCore.DoSendHide(bytes);
}

bool TermWin::DoSend(const QString& text)
{
    return mCore.DoSend(text, mNavi->TargetOS());
}

bool TermWin::SendPieces(const QList<SendPiece>& pieces)
{
    return mCore.SendPieces(pieces);
}

bool TermWin::SendPiecesFor(QObject* owner, const QList<SendPiece>& pieces, std::function<void(bool done)> ended)
{
    return mCore.SendPiecesFor(owner, pieces, std::move(ended));
}

QString TermWin::UnsentWork() const
{
    return mCore.UnsentWork();
}

void TermWin::StopAllSends()
{
    mCore.StopAllSends(mNavi->TargetOS());
    // The closing of a cut line goes before the port closes with the
    // program's end, however the board paces it.
    QElapsedTimer waited;
    waited.start();
    while (mCore.IsTyping() && waited.elapsed() < kStopAllWaitMs)
        AppModule::DoEvents(kStopAllPollMs);
}

void TermWin::StopSendsFor(const QObject* owner, const QByteArray& closing)
{
    mCore.StopSendsFor(owner, closing);
}

void TermWin::TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo)
{
    if (mCore.CheckCanSend())
        mCore.TypeKeys(bytes, echo);
}

bool TermWin::TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    return mCore.TermKeyDown(key, modifiers, text);
}
