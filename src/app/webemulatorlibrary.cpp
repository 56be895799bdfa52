#include "app/webemulatorlibrary.h"

#include "app/safehtmlviewfactory.h"
#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "app/webemulatoropener.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace WebEmulatorLibrary {

namespace {
// Beside the program in the build, in lib/halvick when installed.
void Load()
{
    const QString folder = QCoreApplication::applicationDirPath();
    const QStringList candidates = {folder + QStringLiteral("/libhalvick_webemu.so"),
                                    folder + QStringLiteral("/../lib/halvick/libhalvick_webemu.so")};
    for (const QString& path : candidates) {
        QLibrary library(path);
        if (!library.load())
            continue;
        using Install = void (*)();
        if (auto install = reinterpret_cast<Install>(library.resolve("halvick_webemu_install"))) {
            install();
            return;
        }
    }
}

// The palette's way in: a new window on the chosen emulator, or on the
// program a file holds (the file's address names its emulator).
void OpenWindow(int emulator, const QString& file)
{
    WebEmulator* window = WebEmulatorFactory::Make();
    if (!window)
        return;
    if (file.isEmpty())
        window->ShowProgram(QString(), emulator, nullptr);
    else
        window->DoOpenRAVar(file);
}
} // namespace

void Register()
{
    WebEmulatorFactory::SetLoader(&Load);
    SafeHtmlViewFactory::SetLoader(&Load);
    AppModule::SetRAVarWindowOpener(&OpenWindow);
}

} // namespace WebEmulatorLibrary
