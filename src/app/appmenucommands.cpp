// The application's own menu items: they open the program's windows and
// utilities, the reference viewers, web pages and the page setup. A window
// that is not in the program yet leaves its item disabled.

#include "app/app.h"

#include "services/appmodule.h"
#include "app/b2popener.h"
#include "prefs/helplinks.h"
#include "app/pagesetuptext.h"
#include "services/messageservice.h"
#include "services/urlopener.h"
#include "app/windowdirectory.h"
#include "prefs/preferclass.h"

namespace {

const QString kPalette = QStringLiteral("toolwin");
const QString kTerminal = QStringLiteral("TermWin");
const QString kMonitor = QStringLiteral("MonWin");

// Calls a palette operation by name; the caller has checked it is offered.
template <class... Args>
void callPalette(const char* method, Args... arguments)
{
    QMetaObject::invokeMethod(WindowDirectory::Get(kPalette), method, arguments...);
}

MenuHandlers::Availability paletteOffers(const char* signature)
{
    return [signature] { return WindowDirectory::Offers(kPalette, signature); };
}

MenuHandlers::Availability registered(const QString& window)
{
    return [window] { return WindowDirectory::Has(window); };
}

} // namespace

void App::registerMenuHandlers()
{
    auto add = [this](const char* name, bool (App::*action)(), MenuHandlers::Availability available = {}) {
        mMenuHandlers.add(QString::fromLatin1(name), [this, action](int) { return (this->*action)(); },
                          std::move(available));
    };
    auto addIndexed = [this](const char* name, bool (App::*action)(int), MenuHandlers::Availability available) {
        mMenuHandlers.add(QString::fromLatin1(name), [this, action](int index) { return (this->*action)(index); },
                          std::move(available));
    };
    add("AboutAppItem", &App::AboutAppItem_Action);
    add("FileNew", &App::FileNew_Action, paletteOffers("DoFileNew(int)"));
    add("FileOpen", &App::FileOpen_Action, paletteOffers("DoFileOpen(QString)"));
    add("HelpBASICCommand", &App::HelpBASICCommand_Action, paletteOffers("DoBasicCmd()"));
    add("HelpPINAssign", &App::HelpPINAssign_Action, paletteOffers("DoPinAssign()"));
    add("HelpIchigoJamFAN", &App::HelpIchigoJamFAN_Action);
    add("HelpIJOfficial", &App::HelpIJOfficial_Action);
    add("HelpHalvickOfficial", &App::HelpHalvickOfficial_Action);
    add("HelpIJResipi", &App::HelpIJResipi_Action);
    add("WindowTerminal", &App::WindowTerminal_Action, registered(kTerminal));
    add("WindowTool", &App::WindowTool_Action, registered(kPalette));
    add("HelpPreferences", &App::HelpPreferences_Action, registered(QStringLiteral("PrefWin")));
    add("FilePageSetup", &App::FilePageSetup_Action);
    add("FileViewer", &App::FileViewer_Action, paletteOffers("DoData()"));
    add("HelpHTML", &App::HelpHTML_Action, paletteOffers("DoHTML()"));
    add("WindowTermMonitor", &App::WindowTermMonitor_Action,
        [] { return WindowDirectory::Has(kTerminal) && WindowDirectory::Has(kMonitor); });
    add("ESPToolItem", &App::ESPToolItem_Action, registered(QStringLiteral("EspWin")));
    add("OptionPCGEditorItem", &App::OptionPCGEditorItem_Action, registered(QStringLiteral("PCGWin")));
    add("OptionAqmItem", &App::OptionAqmItem_Action, registered(QStringLiteral("AqmWin")));
    add("OptionPanCakeAssistantItem", &App::OptionPanCakeAssistantItem_Action,
        registered(QStringLiteral("PanEditWin")));
    add("Optionlpc21ispItem", &App::Optionlpc21ispItem_Action, registered(QStringLiteral("IspWin")));
    // Machine-code windows are made anew on every choice, through the opener
    // the window sets; it registers its class under "B2PWin" when it does.
    add("OptionMachineCodeItem", &App::OptionMachineCodeItem_Action, registered(QStringLiteral("B2PWin")));
    add("OptIchigoJamWebItem", &App::OptIchigoJamWebItem_Action);
    add("OptionASM15Item", &App::OptionASM15Item_Action);
    addIndexed("OptionAutoSenderItem", &App::OptionAutoSenderItem_Action, registered(QStringLiteral("AutoSendWin")));
    addIndexed("OptionFontCharctorItem", &App::OptionFontCharctorItem_Action,
               registered(QStringLiteral("FontCharWin")));
}

bool App::AboutAppItem_Action()
{
    AppModule::Messages().showAbout();
    return true;
}

bool App::FileNew_Action()
{
    callPalette("DoFileNew", Q_ARG(int, int(AppModule::gPref->mMainOS) + 1));
    return true;
}

bool App::FileOpen_Action()
{
    callPalette("DoFileOpen", Q_ARG(QString, QString()));
    return true;
}

bool App::HelpBASICCommand_Action()
{
    callPalette("DoBasicCmd");
    return true;
}

bool App::HelpPINAssign_Action()
{
    callPalette("DoPinAssign");
    return true;
}

bool App::HelpIchigoJamFAN_Action()
{
    UrlOpener::Open(HelpLinks::IchigoJamFan());
    return true;
}

bool App::HelpIJOfficial_Action()
{
    UrlOpener::Open(HelpLinks::IchigoJamOfficial());
    return true;
}

bool App::HelpHalvickOfficial_Action()
{
    UrlOpener::Open(HelpLinks::HalvickOfficial());
    return true;
}

bool App::HelpIJResipi_Action()
{
    UrlOpener::Open(HelpLinks::IchigoJamRecipe());
    return true;
}

bool App::WindowTerminal_Action() { return WindowDirectory::Show(kTerminal); }

bool App::WindowTool_Action() { return WindowDirectory::Show(kPalette); }

bool App::HelpPreferences_Action() { return WindowDirectory::ShowModal(QStringLiteral("PrefWin")); }

bool App::FilePageSetup_Action()
{
    QString& settings = AppModule::gPref->mPageSetup;
    QPageLayout layout = PageSetupText::ToLayout(settings, QPageLayout());
    if (AppModule::Messages().pageSetup(layout))
        settings = PageSetupText::FromLayout(layout);
    return true;
}

bool App::FileViewer_Action()
{
    callPalette("DoData");
    return true;
}

bool App::HelpHTML_Action()
{
    callPalette("DoHTML");
    return true;
}

bool App::WindowTermMonitor_Action()
{
    // The terminal's getter creates it when needed; its monitor switch decides
    // whether the monitor's panel refreshes.
    const QWidget* terminal = WindowDirectory::Get(kTerminal);
    const bool monitoring = terminal && terminal->property("mTermMonitor").toBool();
    WindowDirectory::Show(kMonitor);
    if (!monitoring) {
        if (QObject* panel = WindowDirectory::Get(kMonitor)->findChild<QObject*>(QStringLiteral("mcc")))
            QMetaObject::invokeMethod(panel, "monitorRefresh");
    }
    return true;
}

bool App::ESPToolItem_Action() { return WindowDirectory::Show(QStringLiteral("EspWin")); }

bool App::OptionPCGEditorItem_Action() { return WindowDirectory::Show(QStringLiteral("PCGWin")); }

bool App::OptionAqmItem_Action() { return WindowDirectory::Show(QStringLiteral("AqmWin")); }

bool App::OptionPanCakeAssistantItem_Action() { return WindowDirectory::Show(QStringLiteral("PanEditWin")); }

bool App::Optionlpc21ispItem_Action() { return WindowDirectory::Show(QStringLiteral("IspWin")); }

bool App::OptionMachineCodeItem_Action()
{
    AppModule::NewB2P();
    return true;
}

bool App::OptIchigoJamWebItem_Action()
{
    UrlOpener::Open(HelpLinks::WebEmulator());
    return true;
}

bool App::OptionASM15Item_Action()
{
    UrlOpener::Open(HelpLinks::Asm15());
    return true;
}

bool App::OptionAutoSenderItem_Action(int index)
{
    Q_UNUSED(index)
    return WindowDirectory::Show(QStringLiteral("AutoSendWin"));
}

bool App::OptionFontCharctorItem_Action(int index)
{
    Q_UNUSED(index)
    return WindowDirectory::Show(QStringLiteral("FontCharWin"));
}
