#include "app/webemulatorlibrary.h"

#include "app/webemulatorfactory.h"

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
} // namespace

void Register() { WebEmulatorFactory::SetLoader(&Load); }

} // namespace WebEmulatorLibrary
