/*
 * Keeps two process-wide callbacks, empty until set, and forwards requests for emulator and chart
 * windows to them.
 */
#include "app/webemulatorfactory.h"

#include "services/messageservice.h"

#include <QCoreApplication>

namespace WebEmulatorFactory {

namespace {
Maker gMaker;
ChartOpener gChartOpener;
} // namespace

void Set(Maker maker) { gMaker = std::move(maker); }

WebEmulator* Make()
{
    // Calling an empty std::function throws, so this case must return first.
    if (!gMaker) {
        AppModule::Message(QCoreApplication::translate("RAVarWin", "The web emulator cannot be opened."),
                           QCoreApplication::translate("RAVarWin", "No web view is part of this program."));
        return nullptr;
    }
    return gMaker();
}

void SetChartOpener(ChartOpener opener) { gChartOpener = std::move(opener); }

bool HasChartOpener() { return static_cast<bool>(gChartOpener); }

// Unlike Make(), tells the user nothing when no opener is set.
QWidget* OpenChart(WebEmulator* bridge) { return gChartOpener ? gChartOpener(bridge) : nullptr; }

} // namespace WebEmulatorFactory
