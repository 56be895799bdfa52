#include "app/webemulatorfactory.h"

#include "services/messageservice.h"

#include <QCoreApplication>

namespace WebEmulatorFactory {

namespace {
Maker gMaker;
std::function<void()> gLoader;
ChartOpener gChartOpener;
} // namespace

void Set(Maker maker) { gMaker = std::move(maker); }

void SetLoader(std::function<void()> loader) { gLoader = std::move(loader); }

WebEmulator* Make()
{
    if (!gMaker && gLoader)
        std::exchange(gLoader, {})();
    if (!gMaker) {
        AppModule::Message(QCoreApplication::translate("RAVarWin", "The web emulator cannot be opened."),
                           QCoreApplication::translate("RAVarWin", "Its library was not found beside the program."));
        return nullptr;
    }
    return gMaker();
}

void SetChartOpener(ChartOpener opener) { gChartOpener = std::move(opener); }

bool HasChartOpener() { return static_cast<bool>(gChartOpener); }

QWidget* OpenChart(WebEmulator* bridge) { return gChartOpener ? gChartOpener(bridge) : nullptr; }

} // namespace WebEmulatorFactory
