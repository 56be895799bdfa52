#pragma once
// The application object: one instance for the whole run. It starts the
// program in its fixed order, receives the files the system hands over and
// answers the application's own menu items.

#include "app/startupsteps.h"
#include "menus/menucommandtarget.h"

#include <QApplication>

#include <functional>

class App : public QApplication, public MenuCommandTarget {
    Q_OBJECT
public:
    // Sets the version data and registers the menu handlers.
    App(int& argc, char** argv);

    // The one application object.
    static App* instance();

    // Closes the program editors one by one, then every other window (each
    // may refuse, as an editor with unsaved changes does on Cancel), and ends
    // the program once none is left open.
    static void Quit();
    // Whether to quit: asked always (the palette's Quit), or only when the
    // terminal still types to the board; that question says what stops and
    // is not typed, and keeps typing on Return.
    static bool AskToQuit(bool always);
    // Stops what the terminal still types, its cut line closed on the board.
    static void StopTyping();
    // The first part of quitting: every open window but staying and the
    // tool palette asked to close, the program editors first. False as soon
    // as one stays open; the windows after it are not asked. A window that
    // hides itself instead (the terminal) counts as closed.
    static bool CloseOtherWindows(const QWidget* staying);
    // True while Quit closes the windows: a window closing then is closing
    // because the program ends (the palette asks nothing then).
    static bool Quitting();

    // The start-up: the Open event's steps, then the default window (the
    // tool palette) and the files given on the command line. False when the
    // user chose to quit at the font check; the program then ends.
    bool Start();

    // The Open event's steps, in order: the font check, the splash, then
    // AppModule::Init (line ends, preferences, tables). No window but the
    // splash exists until they have run.
    StartupSteps OpenEventSteps();

    // A file handed to the program goes to the tool palette's open
    // operation; a folder is ignored.
    void Event_OpenDocument(const QString& path);

    // The start-up splash: shows the about window as a splash that closes
    // itself after closeAfterMs or on a click, and returns once it has closed.
    // Set once at start-up with the program's windows; until then there is none.
    using Splash = std::function<void(int closeAfterMs)>;
    void SetSplash(Splash splash) { mSplash = std::move(splash); }
    // How long the start-up splash stays; 0 shows none (tests and the
    // benchmark).
    static constexpr int kSplashTimeMs = 1000;
    void SetSplashTime(int ms) { mSplashTimeMs = ms; }

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

    // The application's menu handlers, in the order they are registered.
    bool AboutAppItem_Action();
    bool FileNew_Action();
    bool FileOpen_Action();
    bool HelpBASICCommand_Action();
    bool HelpPINAssign_Action();
    bool HelpIchigoJamFAN_Action();
    bool HelpIJOfficial_Action();
    bool HelpHalvickOfficial_Action();
    bool HelpIJResipi_Action();
    bool WindowTerminal_Action();
    bool WindowTool_Action();
    bool HelpPreferences_Action();
    bool FilePageSetup_Action();
    bool FileViewer_Action();
    bool HelpHTML_Action();
    bool WindowTermMonitor_Action();
    bool ESPToolItem_Action();
    bool OptionPCGEditorItem_Action();
    bool OptionAqmItem_Action();
    bool OptionPanCakeAssistantItem_Action();
    bool Optionlpc21ispItem_Action();
    bool OptionMachineCodeItem_Action();
    bool OptIchigoJamWebItem_Action();
    bool OptionASM15Item_Action();
    bool OptionAutoSenderItem_Action(int index);
    bool OptionFontCharctorItem_Action(int index);

protected:
    bool event(QEvent* event) override;

private:
    void registerMenuHandlers();

    MenuHandlers mMenuHandlers;
    Splash mSplash;
    int mSplashTimeMs = kSplashTimeMs;
};
