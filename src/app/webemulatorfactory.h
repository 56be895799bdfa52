#pragma once
// The one way web emulator windows come into being: the window registers
// its maker at start-up (its page, and the web engine, live in the web
// helper, started with the first page); tests set the maker directly. The
// character chart's window registers how a chart is opened for a web
// emulator window.

#include <functional>

class QWidget;
class WebEmulator;

namespace WebEmulatorFactory {

using Maker = std::function<WebEmulator*()>;
// Sets the maker (an empty one unsets it).
void Set(Maker maker);
// A new web emulator window, shown; nullptr when none can be made (the user
// has been told why).
WebEmulator* Make();

// Opens a new character chart whose picks go to bridge's DoImport, placed
// beside bridge's window; returns the chart's window.
using ChartOpener = std::function<QWidget*(WebEmulator* bridge)>;
void SetChartOpener(ChartOpener opener);
bool HasChartOpener();
// The new chart's window; nullptr when no chart window is in the program.
QWidget* OpenChart(WebEmulator* bridge);

} // namespace WebEmulatorFactory
