/*
 * Runs the program from its first window to its last. Start runs the Open event's steps, shows the
 * tool palette and then passes each command-line path to it; files arriving later as FileOpen
 * events take the same route through Event_OpenDocument. Quit asks its question and closes the
 * other windows first, and only then stops the typing and closes the rest, so a refusal up to that
 * point returns before StopTyping. gQuitting is raised just for that last closing round.
 */
#include "app/app.h"

#include "app/appinit.h"
#include "app/appversion.h"
#include "app/fontcheck.h"
#include "app/interfacefont.h"
#include "app/programeditor.h"
#include "app/terminal.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "services/messageservice.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QPixmap>
#include <QPointer>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    // Qt puts these two names into its per-application folders, so changing either one moves those
    // folders.
    setApplicationName(QStringLiteral("Halvick"));
    setOrganizationName(QStringLiteral("Sendrel Utilities"));
    setApplicationVersion(AppVersion::ShortVersion());
    InterfaceFont::Apply();
    registerMenuHandlers();
}

App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

namespace {
bool gQuitting = false;
}

bool App::CloseOtherWindows(const QWidget* staying)
{
    // Closing one window can delete it or another in the list; a QPointer turns null then instead
    // of dangling.
    QList<QPointer<QWidget>> editors;
    QList<QPointer<QWidget>> others;
    for (QWidget* window : topLevelWidgets()) {
        if (window == staying || !window->isVisible() || window->windowType() == Qt::Popup
            || dynamic_cast<ToolPalette*>(window))
            continue;
        (dynamic_cast<ProgramEditor*>(window) ? editors : others).append(window);
    }
    // The programs first, one after another: an unsaved one whose user
    // cancels keeps every window open. A window that hides itself instead
    // of closing (the terminal, which goes on until the program's end) has
    // stepped aside all the same.
    for (const QList<QPointer<QWidget>>& windows : {editors, others}) {
        // A refusal needs all of it: close() returned false, and the window still exists and is
        // still shown.
        for (const QPointer<QWidget>& window : windows) {
            if (window && window->isVisible() && !window->close() && window && window->isVisible())
                return false;
        }
    }
    return true;
}

bool App::AskToQuit(bool always)
{
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    const QString unsent = terminal ? terminal->UnsentWork() : QString();
    if (!unsent.isEmpty())
        return AppModule::AskBeforeOverwriting(Localize::kWantQuit(), unsent);
    // With always false and nothing unsent this is true without a question.
    return !always || AppModule::AskYesNo(Localize::kWantQuit(), QString(), MessageIcon::Question);
}

void App::StopTyping()
{
    if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>())
        terminal->StopAllSends();
}

void App::Quit()
{
    if (!AskToQuit(false) || !CloseOtherWindows(nullptr))
        return;
    StopTyping();
    gQuitting = true;
    closeAllWindows();
    gQuitting = false;
    // A window that refused in closeAllWindows is still visible and keeps the program running.
    for (const QWidget* window : topLevelWidgets()) {
        if (window->isVisible() && !(window->windowType() == Qt::Popup))
            return;
    }
    quit();
}

bool App::Quitting() { return gQuitting; }

StartupSteps App::OpenEventSteps()
{
    StartupSteps steps;
    steps.add(QStringLiteral("CheckFont"), [] { return AppModule::CheckFont(); });
    steps.add(QStringLiteral("Splash"), [this] {
        // Both are read when the step runs, so SetSplash and SetSplashTime count until then.
        if (mSplash && mSplashTimeMs > 0)
            mSplash(mSplashTimeMs);
        return true;
    });
    steps.add(QStringLiteral("AppModule.Init"), [] {
        AppModule::Init();
        return true;
    });
    return steps;
}

bool App::Start()
{
    if (!OpenEventSteps().run())
        return false;
    setWindowIcon(QIcon(QPixmap::fromImage(ImageSet::brolmicon128())));
    WindowDirectory::Show(ToolPalette::kWindow);
    // mid(1) drops the program's own name.
    for (const QString& path : arguments().mid(1))
        Event_OpenDocument(path);
    return true;
}

void App::Event_OpenDocument(const QString& path)
{
    if (QFileInfo(path).isDir())
        return;
    if (const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>())
        palette->DoFileOpen(path);
}

bool App::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        return true;
    }
    return QApplication::event(event);
}
