/*
 * Ties the window classes to the window directory in one function, so that code opening a window
 * can ask the directory for it by name or interface. Most classes here register themselves; the
 * four viewers are entered from here with a getter each, and two classes install themselves
 * instead. The splash comes last, as it alone needs the application object.
 */
#include "windowset.h"

#include "app/app.h"
#include "app/folderviewer.h"
#include "app/windowdirectory.h"
#include "aqm/aqmwin.h"
#include "chars/chrwin.h"
#include "chars/fontcharwin.h"
#include "chars/pcgwin.h"
#include "editor/autosendwin.h"
#include "editor/editwin.h"
#include "editor/romwin.h"
#include "firmware/espwin.h"
#include "firmware/ispwin.h"
#include "machinecode/b2pwin.h"
#include "monitor/monwin.h"
#include "online/dwnwin.h"
#include "online/upwin.h"
#include "palette/aboutwin.h"
#include "palette/toolwin.h"
#include "pancake/paneditwin.h"
#include "pancake/panmonwin.h"
#include "prefwin/prefwin.h"
#include "terminal/appwin.h"
#include "terminal/termwin.h"
#include "viewers/datawin.h"
#include "viewers/htmlwin.h"
#include "viewers/pinwin.h"
#include "viewers/refwin.h"
#include "webemu/ravarwin.h"
#include "webemu/safewebview.h"

namespace WindowSet {

void RegisterAll()
{
    toolwin::Register();
    TermWin::Register();
    AppWin::Register();
    MonWin::Register();
    EditWin::Register();
    RomWin::Register();
    AutoSendWin::Register();
    B2PWin::Register();
    PrefWin::Register();
    AqmWin::Register();
    EspWin::Register();
    IspWin::Register();
    PCGWin::Register();
    FontCharWin::Register();
    ChrWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
    // The getter's address is passed, not its result, so this line itself asks for no viewer.
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::DataWin, &DataWin::instance);
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::RefWin, &RefWin::instance);
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::HtmlWin, &HtmlWin::instance);
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::PinWin, &PinWin::instance);
    DwnWin::Register();
    UpWin::Register();
    RAVarWin::Install();
    // From here on SafeHtmlViewFactory makes SafeWebView views, so this must run before the first
    // one is wanted.
    SafeWebView::Install();
    // Without an App object the windows are still registered; just the splash is left out.
    if (App* app = App::instance())
        app->SetSplash(&AboutWin::Splash);
}

} // namespace WindowSet
