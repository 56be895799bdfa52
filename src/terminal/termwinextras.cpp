// The terminal's extras: the emulator application that can stand in for the
// board (App and link buttons, the "App…" item), the screen and PanCake
// monitors' switches, the MixJuice simulator, the UDP mirror and the
// watchers of the board's output.

#include "terminal/termwin.h"

#include "app/windowdirectory.h"
#include "controls/txbbb.h"
#include "monitor/monwin.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace {

// The helpers here are free functions without tr(), so the context TermWin is named by hand; texts
// filed under another context would stay untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TermWin", text);
}

QIcon Picture(const QImage& image)
{
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

// Needs the controls to exist: the two calls at the end reach through mAppModeBB and mPanMonBB,
// which are null until createControls has run.
void TermWin::SetUpExtras()
{
    connect(&mEmulator, &EmulatorMode::stateChanged, this, &TermWin::ShowAppState);
    connect(&mEmulator, &EmulatorMode::launchFailed, this, [](const QString& reason) {
        AppModule::Message(Tr("The emulator application could not be started."), reason);
    });
    // The simulator has no link of its own. Its answers go out as raw bytes through the core, and
    // the commands it types go the plain-text way.
    mMixJuice.setReply([this](const QByteArray& bytes) { mCore.SendData(bytes); });
    mMixJuice.setTypeCommand([this](const QString& text) { mCore.DoSendPlain(text); });
    // Handed over as a function, so the preferences are read whenever it is called and not once at
    // start. Without preferences the simulator gets default settings.
    mMixJuice.setSettings([] {
        MixJuiceSettings settings;
        if (const PreferClass* pref = AppModule::gPref) {
            settings.proxyAddress = pref->mProxyAddress;
            settings.proxyPort = pref->mProxyPort;
            settings.keyHost = pref->mMjKeyHost;
        }
        return settings;
    });
    ShowAppState();
    ShowPanCakeSwitch();
}

void TermWin::ShowAppState()
{
    // setChecked does not emit clicked, the signal AppModeBB_Action is connected to, so showing
    // the state here cannot start or switch the emulator again.
    mAppModeBB->setChecked(mEmulator.modeOn());
    ChangeAppTermMode(mEmulator.modeOn());
}

void TermWin::ShowPanCakeSwitch()
{
    mPanMonBB->setEnabled(WindowDirectory::Has(WindowName::PanMonWin));
}

bool TermWin::CanLaunchApp() const
{
    const PreferClass* pref = AppModule::gPref;
    return pref && !mEmulator.isRunning() && !pref->mIJApFile.isEmpty() && QFileInfo::exists(pref->mIJApFile);
}

// The button has already flipped when this runs, and pressed is its new state. With the emulator
// running, a click only switches the mode; otherwise it launches, asking for the application first
// when no path is stored.
void TermWin::AppModeBB_Action(bool pressed)
{
    if (mEmulator.isRunning()) {
        mEmulator.setMode(pressed);
        return;
    }
    PreferClass* pref = AppModule::gPref;
    if (!pref) {
        // Nothing was launched, so the flip made by the click is undone. The other early exits
        // below do the same.
        mAppModeBB->setChecked(false);
        return;
    }
    if (pref->mIJApFile.isEmpty()) {
        FileDialogRequest request;
        request.title = QStringLiteral("Select IchigoJam Ap file");
        request.prompt = QStringLiteral("Select IchigoJam Ap file...");
        const FileChoice choice = AppModule::Messages().openFile(request);
        if (choice.isCancelled()) {
            mAppModeBB->setChecked(false);
            return;
        }
        pref->mIJApFile = choice.path;
    }
    if (!QFileInfo::exists(pref->mIJApFile)) {
        mAppModeBB->setChecked(false);
        return;
    }
    // Reached only with a path that exists, so a cancelled choice or a missing file writes
    // nothing.
    pref->WriteData();
    mEmulator.launch(pref->mIJApFile, EmulatorProcess::Arguments(pref->mIJApKeyMap, pref->mIJApCharMap), pressed);
    // Sets the button by the mode the emulator reports after the launch call, not by the click.
    ShowAppState();
}

void TermWin::AppLinkBB_Action(bool on)
{
    mEmulator.setLink(on);
    mAppLinkBB->setIcon(Picture(on ? ImageSet::LINK() : ImageSet::UNLINK()));
}

void TermWin::AppModeBB_Menu(const QPoint& at)
{
    // The emulator application's own terminal, beside this one's mode.
    QMenu menu(this);
    QAction* appTerm = menu.addAction(QStringLiteral("IchigoJam Ap Term\u2026"));
    appTerm->setEnabled(WindowDirectory::Has(WindowName::AppWin));
    // exec returns null when the menu is dismissed, which never equals appTerm. The position
    // arrives in the button's own coordinates and has to be mapped to the screen.
    if (menu.exec(mAppModeBB->mapToGlobal(at)) == appTerm)
        WindowDirectory::Show(WindowName::AppWin);
}

bool TermWin::OptIchigoJamAppItem_Action()
{
    // Checked again because the file may have gone since the item was enabled. It also guarantees
    // that the preferences used below are not null.
    if (!CanLaunchApp())
        return true;
    const PreferClass* pref = AppModule::gPref;
    mAppModeBB->setChecked(true);
    mEmulator.launch(pref->mIJApFile, EmulatorProcess::Arguments(pref->mIJApKeyMap, pref->mIJApCharMap), true);
    ShowAppState();
    return true;
}

bool TermWin::OptIchigoJamMonitorItem_Action()
{
    MonWin::ShowMonitor();
    return true;
}

void TermWin::MonitorBB_Action()
{
    OptIchigoJamMonitorItem_Action();
}

void TermWin::PanMonBB_Action()
{
    ShowPanCakeSwitch();
    WindowDirectory::Show(WindowName::PanMonWin);
}

void TermWin::MixJuiceBB_Action(bool on)
{
    // While the switch is on, received text goes to the simulator, whose replies return through
    // the functions set in SetUpExtras. The empty function in the other branch ends the feed.
    if (on)
        mCore.receiver().setMixJuiceFeed([this](const QByteArray& text) { mMixJuice.DoMixJuiceData(text); });
    else
        mCore.receiver().setMixJuiceFeed({});
}

bool TermWin::StartUdpMirror(quint16 localPort, const QString& remoteAddress, quint16 remotePort)
{
    // A failure is both heard and returned, so the caller need not beep again.
    if (mCore.StartUdpMirror(localPort, remoteAddress, remotePort))
        return true;
    AppModule::Beep();
    return false;
}

void TermWin::StopUdpMirror()
{
    mCore.StopUdpMirror();
}

bool TermWin::UdpMirrorOn() const
{
    return mCore.UdpMirrorOn();
}

void TermWin::WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher)
{
    mCore.WatchBoardOutput(owner, std::move(watcher));
}
