// The entry the program calls after loading the web engine's library: from
// then on WebEmulatorFactory makes RAVarWin windows and SafeHtmlViewFactory
// makes SafeWebView views.
#include "webemu/ravarwin.h"
#include "webemu/safewebview.h"

extern "C" Q_DECL_EXPORT void halvick_webemu_install()
{
    RAVarWin::Install();
    SafeWebView::Install();
}
