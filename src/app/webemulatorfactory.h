#pragma once
// The one way web emulator windows come into being. The window lives in a
// library of its own, with the web engine, which the program loads only
// when the first window is asked for (the loader); tests set the maker
// directly. The character chart's window registers how a chart is opened
// for a web emulator window.

#include <functional>

class QWidget;
class WebEmulator;

namespace WebEmulatorFactory {

using Maker = std::function<WebEmulator*()>;
// Sets the maker (an empty one unsets it).
void Set(Maker maker);
// Run once, by the first Make without a maker: it is expected to set one.
void SetLoader(std::function<void()> loader);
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
