// The application's own menu items: they open the program's windows and
// utilities, the reference viewers, web pages and the page setup. A window
// that is not in the program yet leaves its item disabled.

#include "app/app.h"

#include "app/b2popener.h"
#include "prefs/helplinks.h"
#include "app/pagesetuptext.h"
#include "app/screenmonitor.h"
#include "app/terminal.h"
#include "app/toolpalette.h"
#include "services/messageservice.h"
#include "services/urlopener.h"
#include "app/windowdirectory.h"
#include "prefs/preferclass.h"

namespace {

// The returned test looks the window up each time it is called, so a window registered after the
// handlers still enables its item.
MenuHandlers::Availability registered(WindowName window)
{
    return [window] { return WindowDirectory::Has(window); };
}

// As registered(), but looked up by the interface type, for actions that call the window's own
// operations rather than just show it.
template <class Interface>
MenuHandlers::Availability implemented()
{
    return [] { return WindowDirectory::Has<Interface>(); };
}

// Runs a palette operation; the handler is available only while a palette
// is registered.
bool onPalette(const std::function<void(ToolPalette&)>& operation)
{
    // Availability and action are two separate calls, so the palette is looked up again here;
    // false means the operation did not run.
    const WindowLink<ToolPalette> palette = WindowDirectory::Get<ToolPalette>();
    if (!palette)
        return false;
    operation(*palette.get());
    return true;
}

} // namespace

void App::registerMenuHandlers()
{
    // Fits a member action to the handler type, which passes an item index; the index is dropped
    // here. With no available given, an empty function is handed on.
    auto add = [this](const char* name, bool (App::*action)(), MenuHandlers::Availability available = {}) {
        mMenuHandlers.add(QString::fromLatin1(name), [this, action](int) { return (this->*action)(); },
                          std::move(available));
    };
    // Here the index reaches the action, and available has no default, so each call must name one.
    auto addIndexed = [this](const char* name, bool (App::*action)(int), MenuHandlers::Availability available) {
        mMenuHandlers.add(QString::fromLatin1(name), [this, action](int index) { return (this->*action)(index); },
                          std::move(available));
    };
    add("AboutAppItem", &App::AboutAppItem_Action);
    add("FileNew", &App::FileNew_Action, implemented<ToolPalette>());
    add("FileOpen", &App::FileOpen_Action, implemented<ToolPalette>());
    add("HelpBASICCommand", &App::HelpBASICCommand_Action, implemented<ToolPalette>());
    add("HelpPINAssign", &App::HelpPINAssign_Action, implemented<ToolPalette>());
    add("HelpIchigoJamFAN", &App::HelpIchigoJamFAN_Action);
    add("HelpIJOfficial", &App::HelpIJOfficial_Action);
    add("HelpHalvickOfficial", &App::HelpHalvickOfficial_Action);
    add("HelpIJResipi", &App::HelpIJResipi_Action);
    add("WindowTerminal", &App::WindowTerminal_Action, registered(WindowName::TermWin));
    add("WindowTool", &App::WindowTool_Action, registered(WindowName::toolwin));
    add("HelpPreferences", &App::HelpPreferences_Action, registered(WindowName::PrefWin));
    add("FilePageSetup", &App::FilePageSetup_Action);
    add("FileViewer", &App::FileViewer_Action, implemented<ToolPalette>());
    add("HelpHTML", &App::HelpHTML_Action, implemented<ToolPalette>());
    // Both windows are needed: the action reads the terminal's switch before it shows the monitor.
    add("WindowTermMonitor", &App::WindowTermMonitor_Action,
        [] { return WindowDirectory::Has<Terminal>() && WindowDirectory::Has<ScreenMonitor>(); });
    add("ESPToolItem", &App::ESPToolItem_Action, registered(WindowName::EspWin));
    add("OptionPCGEditorItem", &App::OptionPCGEditorItem_Action, registered(WindowName::PCGWin));
    add("OptionAqmItem", &App::OptionAqmItem_Action, registered(WindowName::AqmWin));
    add("OptionPanCakeAssistantItem", &App::OptionPanCakeAssistantItem_Action,
        registered(WindowName::PanEditWin));
    add("Optionlpc21ispItem", &App::Optionlpc21ispItem_Action, registered(WindowName::IspWin));
    // Machine-code windows are made anew on every choice, through the opener
    // the window sets.
    add("OptionMachineCodeItem", &App::OptionMachineCodeItem_Action, [] { return AppModule::HasB2PWindowOpener(); });
    add("OptIchigoJamWebItem", &App::OptIchigoJamWebItem_Action);
    add("OptionASM15Item", &App::OptionASM15Item_Action);
    addIndexed("OptionAutoSenderItem", &App::OptionAutoSenderItem_Action, registered(WindowName::AutoSendWin));
    addIndexed("OptionFontCharctorItem", &App::OptionFontCharctorItem_Action,
               registered(WindowName::FontCharWin));
    // Every window's bar hands Quit on to the application, which closes the windows.
    mMenuHandlers.add(QStringLiteral("FileQuit"), [](int) {
        // Quit is static, so the lambda needs no this. The handler returns true even when Quit
        // came back because the user cancelled or a window stayed open.
        Quit();
        return true;
    });
}

bool App::AboutAppItem_Action()
{
    AppModule::Messages().showAbout();
    return true;
}

bool App::FileNew_Action()
{
    // The stored number is one less than DoFileNew's argument: a stored 0 is passed as 1. gPref
    // must exist, so AppModule::Init has to have run before this item is chosen.
    return onPalette([](ToolPalette& palette) { palette.DoFileNew(int(AppModule::gPref->mMainOS) + 1); });
}

bool App::FileOpen_Action()
{
    // The palette gets an empty path here, while Event_OpenDocument gives the same operation the
    // path it was handed.
    return onPalette([](ToolPalette& palette) { palette.DoFileOpen(QString()); });
}

bool App::HelpBASICCommand_Action()
{
    return onPalette([](ToolPalette& palette) { palette.DoBasicCmd(); });
}

bool App::HelpPINAssign_Action()
{
    return onPalette([](ToolPalette& palette) { palette.DoPinAssign(); });
}

bool App::HelpIchigoJamFAN_Action()
{
    // This and the other link items return true whatever becomes of the link.
    UrlOpener::OpenOrTell(HelpLinks::IchigoJamFan());
    return true;
}

bool App::HelpIJOfficial_Action()
{
    UrlOpener::OpenOrTell(HelpLinks::IchigoJamOfficial());
    return true;
}

bool App::HelpHalvickOfficial_Action()
{
    UrlOpener::OpenOrTell(HelpLinks::HalvickOfficial());
    return true;
}

bool App::HelpIJResipi_Action()
{
    UrlOpener::OpenOrTell(HelpLinks::IchigoJamRecipe());
    return true;
}

// Here and in the other items that only show a window, the directory's answer becomes the
// handler's result.
bool App::WindowTerminal_Action() { return WindowDirectory::Show(WindowName::TermWin); }

bool App::WindowTool_Action() { return WindowDirectory::Show(WindowName::toolwin); }

bool App::HelpPreferences_Action() { return WindowDirectory::ShowModal(WindowName::PrefWin); }

bool App::FilePageSetup_Action()
{
    // A reference into gPref, so accepting the dialog changes the preferences in memory at once;
    // nothing here writes the preferences file.
    QString& settings = AppModule::gPref->mPageSetup;
    // The dialog works on this local layout, so a false return leaves the stored text as it was.
    QPageLayout layout = PageSetupText::ToLayout(settings, QPageLayout());
    if (AppModule::Messages().pageSetup(layout))
        settings = PageSetupText::FromLayout(layout);
    return true;
}

bool App::FileViewer_Action()
{
    return onPalette([](ToolPalette& palette) { palette.DoData(); });
}

bool App::HelpHTML_Action()
{
    return onPalette([](ToolPalette& palette) { palette.DoHTML(); });
}

bool App::WindowTermMonitor_Action()
{
    // Read before the monitor shows: a monitor window that opens turns the
    // terminal's switch on. The terminal's getter creates it when needed.
    const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>();
    // No terminal counts as not monitoring. With the switch off, monitoring is false and the
    // monitor is shown and then refreshed; with it on, the refresh is skipped.
    const bool monitoring = terminal && terminal->TermMonitor();
    WindowDirectory::Show(ScreenMonitor::kWindow);
    if (!monitoring) {
        // Looked up only after Show, and tested, since Show may not have produced a monitor.
        if (const WindowLink<ScreenMonitor> monitor = WindowDirectory::Get<ScreenMonitor>())
            monitor->monitorRefresh();
    }
    return true;
}

bool App::ESPToolItem_Action() { return WindowDirectory::Show(WindowName::EspWin); }

bool App::OptionPCGEditorItem_Action() { return WindowDirectory::Show(WindowName::PCGWin); }

bool App::OptionAqmItem_Action() { return WindowDirectory::Show(WindowName::AqmWin); }

bool App::OptionPanCakeAssistantItem_Action() { return WindowDirectory::Show(WindowName::PanEditWin); }

bool App::Optionlpc21ispItem_Action() { return WindowDirectory::Show(WindowName::IspWin); }

bool App::OptionMachineCodeItem_Action()
{
    // Opens through the function given to SetB2PWindowOpener, so this item has no WindowName to
    // look up.
    AppModule::NewB2P();
    return true;
}

bool App::OptIchigoJamWebItem_Action()
{
    UrlOpener::OpenOrTell(HelpLinks::WebEmulator());
    return true;
}

bool App::OptionASM15Item_Action()
{
    UrlOpener::OpenOrTell(HelpLinks::Asm15());
    return true;
}

bool App::OptionAutoSenderItem_Action(int index)
{
    // The handler type passes the chosen index, but every index opens the same window.
    Q_UNUSED(index)
    return WindowDirectory::Show(WindowName::AutoSendWin);
}

bool App::OptionFontCharctorItem_Action(int index)
{
    // The index is ignored here too: 0 and 3 show the same window.
    Q_UNUSED(index)
    return WindowDirectory::Show(WindowName::FontCharWin);
}
