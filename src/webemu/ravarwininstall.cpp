// The entry the program calls after loading the web emulator's library: from
// then on WebEmulatorFactory makes RAVarWin windows.
#include "webemu/ravarwin.h"

extern "C" Q_DECL_EXPORT void halvick_webemu_install() { RAVarWin::Install(); }
