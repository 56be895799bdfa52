#include "app/app.h"

#include "app/appinit.h"
#include "app/appversion.h"
#include "app/fontcheck.h"
#include "app/interfacefont.h"
#include "app/programeditor.h"
#include "app/toolpalette.h"
#include "app/windowdirectory.h"
#include "services/appmodule.h"
#include "services/imageset.h"

#include <QFileInfo>
#include <QFileOpenEvent>
#include <QIcon>
#include <QPixmap>

namespace {
// The web engine, loaded with the first web emulator window, shares its
// OpenGL context with the application's; that sharing must be asked for
// before the application object exists. It loads nothing by itself.
int& BeforeApplication(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return argc;
}
} // namespace

App::App(int& argc, char** argv) : QApplication(BeforeApplication(argc), argv)
{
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

void App::Quit()
{
    // The programs first, one after another: an unsaved one whose user
    // cancels keeps every window open.
    for (QWidget* window : topLevelWidgets()) {
        if (dynamic_cast<ProgramEditor*>(window) && window->isVisible() && !window->close())
            return;
    }
    gQuitting = true;
    closeAllWindows();
    gQuitting = false;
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
