#pragma once
// Loads the web emulator's library, which brings the web engine with it, the
// first time a web emulator window is asked for, so the program starts
// without it.

namespace WebEmulatorLibrary {

// Makes WebEmulatorFactory load the library on its first Make.
void Register();

} // namespace WebEmulatorLibrary
