#pragma once
// Loads the web engine's library (the web emulator window and the viewers'
// safe HTML view), which brings the web engine with it, the first time
// either is asked for, so the program starts without it.

namespace WebEmulatorLibrary {

// Makes WebEmulatorFactory and SafeHtmlViewFactory load the library on
// their first Make.
void Register();

} // namespace WebEmulatorLibrary
