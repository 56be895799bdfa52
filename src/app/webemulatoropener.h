#pragma once
// Opening web emulator windows, a new one for every use: on one of the two
// emulator pages with no program, or with a program file. The window itself
// registers how it is opened; until it has, nothing opens and the palette
// items that need it stay disabled.

#include <QString>

#include <functional>

namespace AppModule {

// Opens a new web emulator window on emulator 0 or 1 showing the program of
// file (a web shortcut, web-emulator text, a program text or a memory
// image); an empty file shows the emulator's page with no program.
using RAVarWindowOpener = std::function<void(int emulator, const QString& file)>;
void SetRAVarWindowOpener(RAVarWindowOpener opener);
// True once the web emulator window has set its opener.
bool HasRAVarWindowOpener();

// A new web emulator window; false (and no window) while none can be opened.
bool OpenRAVar(int emulator, const QString& file = QString());

} // namespace AppModule
