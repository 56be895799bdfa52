// The application's menu items: registered by name, disabled while their
// window is not in the program, opening the shared windows, the palette's
// operations, the web pages and the page setup; and a window's menu bar
// offering items to the focused control, the window, then the application.

#include "app/app.h"
#include "app/appinit.h"
#include "app/b2popener.h"
#include "prefs/helplinks.h"
#include "menus/mainmenumodel.h"
#include "menus/menurouter.h"
#include "app/windowdirectory.h"
#include "boardtext/webemulator.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "stubwindows.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPageLayout>
#include <QPointer>
#include <QtTest>

namespace {

// Items that stay disabled until their window, or for the machine-code item its opener, is
// registered. The test of the handled names compares the whole set, so an item added to the
// application must be added here or to one of the other lists.
const QStringList kWindowItems = {"WindowTerminal", "WindowTool", "HelpPreferences", "ESPToolItem",
                                  "OptionPCGEditorItem", "OptionAqmItem", "OptionPanCakeAssistantItem",
                                  "Optionlpc21ispItem", "OptionMachineCodeItem", "OptionAutoSenderItem",
                                  "OptionFontCharctorItem", "WindowTermMonitor"};
// The order matters: paletteItemsCallThePalette runs the items in this order and compares the
// recorded calls in the same order.
const QStringList kPaletteItems = {"FileNew", "FileOpen", "HelpBASICCommand", "HelpPINAssign", "FileViewer",
                                   "HelpHTML"};

// Tells whether the item is enabled now, not just known: a name that names() lists still gives
// false here while its window is missing.
bool enabledInApp(const QString& name)
{
    return App::instance()->menuHandlers().handles(name);
}

// A shared window stand-in: the same window on every call.
template <class Window>
std::function<Window*()> sharedGetter(QPointer<Window>& instance)
{
    // Holds the caller's pointer by reference, so the registration must not outlive it; the tests
    // unregister the window before their pointer goes out of scope.
    return [&instance] {
        // The QPointer turns null when the window is deleted, so a later call makes a new window
        // instead of returning a dead one.
        if (!instance)
            instance = new Window;
        return instance.data();
    };
}

// Puts a plain QWidget under the name, enough for items that just show their window but without
// any operations to call.
void registerShared(WindowName name, QPointer<QWidget>& instance)
{
    WindowDirectory::Register(name, sharedGetter(instance));
}

// Registers by interface instead of by name. Unregistering still goes by name: a Terminal is taken
// out as TermWin, a ScreenMonitor as MonWin and a ToolPalette as toolwin.
template <class Interface, class Window>
void registerShared(QPointer<Window>& instance)
{
    WindowDirectory::Register<Interface>(sharedGetter(instance));
}

} // namespace

// The application, its preferences and the window directory are shared by the whole run, and Qt
// Test runs the slots in the order they are declared. So a test that registers a window or changes
// a preference has to undo it at its end, or a later test starts from the wrong state.
class TestAppMenuCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Comes before Init so that the application already starts with the clean paths.
        TestEnvironment::UseCleanStandardPaths();
        AppModule::Init();
    }

    void theApplicationHandlesItsItems()
    {
        // QCOMPARE on lists looks at the order too, so both sides are sorted; a missing, extra or
        // doubled name then fails. The expected set is 12 window items, 6 palette items and 9
        // others, 27 in all.
        QStringList names = App::instance()->menuHandlers().names();
        names.sort();
        QStringList expected = kWindowItems + kPaletteItems
            + QStringList{"AboutAppItem", "FileQuit", "HelpIchigoJamFAN", "HelpIJOfficial", "HelpHalvickOfficial",
                          "HelpIJResipi", "FilePageSetup", "OptIchigoJamWebItem", "OptionASM15Item"};
        expected.sort();
        QCOMPARE(names, expected);
    }

    // Relies on an empty directory: no test before this one registers a window.
    void itemsOfWindowsNotYetThereAreDisabled()
    {
        for (const QString& name : kWindowItems + kPaletteItems)
            QVERIFY2(!enabledInApp(name), qPrintable(name));
        // These need no window of the program, so they are enabled from the start.
        for (const char* name : {"AboutAppItem", "HelpIchigoJamFAN", "FilePageSetup", "OptIchigoJamWebItem"})
            QVERIFY2(enabledInApp(name), name);
        // A palette without the operations (the placeholder window) enables
        // only the Tool item.
        QPointer<QWidget> placeholder;
        registerShared(WindowName::toolwin, placeholder);
        QVERIFY(enabledInApp("WindowTool"));
        for (const QString& name : kPaletteItems)
            QVERIFY2(!enabledInApp(name), qPrintable(name));
        WindowDirectory::Unregister(WindowName::toolwin);
        delete placeholder;
    }

    // Nine of the twelve window items. The preferences, machine-code and monitor items have tests
    // of their own, since they open modally, make a new window each time, or need two windows.
    void windowItemsShowOneSharedWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<WindowName>("window");
        QTest::newRow("terminal") << "WindowTerminal" << WindowName::TermWin;
        QTest::newRow("palette") << "WindowTool" << WindowName::toolwin;
        QTest::newRow("ESP") << "ESPToolItem" << WindowName::EspWin;
        QTest::newRow("PCG") << "OptionPCGEditorItem" << WindowName::PCGWin;
        QTest::newRow("AQM") << "OptionAqmItem" << WindowName::AqmWin;
        QTest::newRow("PanCake") << "OptionPanCakeAssistantItem" << WindowName::PanEditWin;
        QTest::newRow("lpc21isp") << "Optionlpc21ispItem" << WindowName::IspWin;
        QTest::newRow("auto sender") << "OptionAutoSenderItem" << WindowName::AutoSendWin;
        QTest::newRow("font characters") << "OptionFontCharctorItem" << WindowName::FontCharWin;
    }
    void windowItemsShowOneSharedWindow()
    {
        QFETCH(QString, item);
        QFETCH(WindowName, window);
        int made = 0;
        QPointer<QWidget> instance;
        // Written out instead of using registerShared, so that it can count the windows it makes.
        WindowDirectory::Register(window, [&] {
            if (!instance) {
                ++made;
                instance = new QWidget;
            }
            return instance.data();
        });
        QVERIFY(enabledInApp(item));
        QVERIFY(App::instance()->menuHandlers().run(item, 0));
        QVERIFY(App::instance()->menuHandlers().run(item, 0));
        // The getter makes a window just when the pointer is null, so 2 would mean that the first
        // run's window was deleted before the second run, and 0 that neither run asked for one.
        QCOMPARE(made, 1);
        QVERIFY(instance->isVisible());
        WindowDirectory::Unregister(window);
        delete instance;
    }

    void aboutItemShowsTheAboutBoxOnce()
    {
        // Constructing the recorder is enough for it to receive the about box; nothing hands it to
        // the application, so it has to exist before the item runs.
        RecordingMessageService messages;
        QVERIFY(App::instance()->menuHandlers().run("AboutAppItem", 0));
        QCOMPARE(messages.abouts, 1);
    }

    void aMinimisedWindowComesBackToTheFront()
    {
        QPointer<QWidget> terminal;
        registerShared(WindowName::TermWin, terminal);
        WindowDirectory::Get(WindowName::TermWin)->showMinimized();
        QVERIFY(App::instance()->menuHandlers().run("WindowTerminal", 0));
        QVERIFY(terminal->isVisible());
        // Qt counts a minimised window as visible too, so the check above would pass even if the
        // window had stayed minimised.
        QVERIFY(!terminal->isMinimized());
        WindowDirectory::Unregister(WindowName::TermWin);
        delete terminal;
    }

    // Unlike the shared windows, every choice makes a new machine-code window.
    void machineCodeItemOpensANewWindowEachTime()
    {
        int opened = 0;
        AppModule::SetB2PWindowOpener([&](const QString& source, const QString& file) {
            // A failed QVERIFY returns from this lambda, not from the test; the count is then not
            // raised, and the comparison with 2 below fails as well.
            QVERIFY(source.isEmpty() && file.isEmpty());
            ++opened;
        });
        RecordingMessageService messages;
        // The opener alone enables this item; no window is registered in the directory for it.
        QVERIFY(enabledInApp("OptionMachineCodeItem"));
        QVERIFY(App::instance()->menuHandlers().run("OptionMachineCodeItem", 0));
        QVERIFY(App::instance()->menuHandlers().run("OptionMachineCodeItem", 0));
        QCOMPARE(opened, 2);
        // Each choice also beeps once and shows one message, so two choices give two of both.
        QCOMPARE(messages.beeps, 2);
        QCOMPARE(messages.messages.size(), 2);
        // Takes the opener away again, as it refers to a counter that ends with this test.
        AppModule::SetB2PWindowOpener({});
    }

    // The preferences window holds the handler until it closes.
    void preferencesShowModally()
    {
        QPointer<QWidget> preferences;
        registerShared(WindowName::PrefWin, preferences);
        bool modalWhileOpen = false;
        // Queued before the item runs, because run does not return while the window is open: the
        // timer fires inside the modal window's event loop and closes it. The pointer is captured
        // by reference, since the getter fills it in just during the run.
        QTimer::singleShot(0, [&] {
            modalWhileOpen = QApplication::activeModalWidget() == preferences.data();
            preferences->close();
        });
        QVERIFY(App::instance()->menuHandlers().run("HelpPreferences", 0));
        QVERIFY(modalWhileOpen);
        QVERIFY(!preferences->isVisible());
        // The shared window must come out of the modal run without its modality, or it would block
        // the other windows the next time it is shown.
        QVERIFY(!preferences->isModal());
        WindowDirectory::Unregister(WindowName::PrefWin);
        delete preferences;
    }

    void paletteItemsCallThePalette()
    {
        // Null until the first item asks the directory for the palette; the later items reach the
        // same object, so its list holds the calls of the whole loop.
        QPointer<StubPalette> palette;
        registerShared<ToolPalette>(palette);
        // A value other than 0 shows that FileNew reads the preference: with mMainOS at 1 the
        // palette is asked for board type 2.
        AppModule::gPref->mMainOS = 1;
        for (const QString& name : kPaletteItems)
            QVERIFY(App::instance()->menuHandlers().run(name, 0));
        // The recorder joins the path to the name, so "DoFileOpen " ending in a space means that
        // an empty path was passed.
        QCOMPARE(palette->calls, (QStringList{"DoFileNew 2", "DoFileOpen ", "DoBasicCmd", "DoPinAssign", "DoData",
                                              "DoHTML"}));
        AppModule::gPref->mMainOS = 0;
        WindowDirectory::Unregister(WindowName::toolwin);
        delete palette;
    }

    // The expected addresses come from HelpLinks itself, so the rows check which link an item
    // opens, not how the address is spelled.
    void webItemsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("fan") << "HelpIchigoJamFAN" << HelpLinks::IchigoJamFan();
        QTest::newRow("official") << "HelpIJOfficial" << HelpLinks::IchigoJamOfficial();
        QTest::newRow("halvick") << "HelpHalvickOfficial" << HelpLinks::HalvickOfficial();
        QTest::newRow("recipe") << "HelpIJResipi" << HelpLinks::IchigoJamRecipe();
        QTest::newRow("asm15") << "OptionASM15Item" << HelpLinks::Asm15();
        QTest::newRow("web emulator") << "OptIchigoJamWebItem" << HelpLinks::WebEmulator();
    }
    void webItemsOpenTheirPages()
    {
        QFETCH(QString, item);
        QFETCH(QUrl, url);
        // Has to exist before the item runs, as the address is read back from it.
        TestEnvironment::UrlRecorder urls;
        QVERIFY(App::instance()->menuHandlers().run(item, 0));
        // Compares the whole list, so opening the page twice fails as well.
        QCOMPARE(urls.opened, QList<QUrl>{url});
        QCOMPARE(url.scheme(), QString("https"));
    }

    // The web-emulator item opens the page the programs are sent to.
    void webEmulatorItemFollowsTheEmulatorsAddress()
    {
        // The two bases differ so that the result tells which one is used: the item opens the
        // first, with a slash added at its end.
        IJPKModule::SetRAVarBaseURLs("http://127.0.0.1:9/app/IchigoJam", "http://127.0.0.1:9/web");
        TestEnvironment::UrlRecorder urls;
        QVERIFY(App::instance()->menuHandlers().run("OptIchigoJamWebItem", 0));
        // Cleared before the comparisons, because a failed one returns from the test at once and
        // would leave these bases set for the tests after it.
        IJPKModule::SetRAVarBaseURLs(QString(), QString());
        QCOMPARE(urls.opened, QList<QUrl>{QUrl("http://127.0.0.1:9/app/IchigoJam/")});
        QCOMPARE(HelpLinks::WebEmulator().path(), QString("/app/IchigoJam/"));
    }

    void helpLinkPagesKeepTheirAddressesWhateverTheCaption()
    {
        // The captions can be changed by the user's preferences, so the item must find its page by
        // its own name and not by the text it shows.
        MainMenuBar().SetHelpLinkCaptions("a", "b", "c");
        TestEnvironment::UrlRecorder urls;
        QVERIFY(App::instance()->menuHandlers().run("HelpIJOfficial", 0));
        QCOMPARE(urls.opened, QList<QUrl>{HelpLinks::IchigoJamOfficial()});
        // Puts the captions of the preferences back on the shared menu bar.
        const auto& links = AppModule::gPref->mLinkSite;
        MainMenuBar().SetHelpLinkCaptions(links[0], links[1], links[2]);
    }

    // The item shows the monitor in both rows; it asks for a refresh just when the terminal's own
    // monitoring is off.
    void monitorRefreshesOnlyWhenTheTerminalIsNotMonitoring_data()
    {
        QTest::addColumn<bool>("terminalMonitoring");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("off") << false << 1;
        QTest::newRow("on") << true << 0;
    }
    void monitorRefreshesOnlyWhenTheTerminalIsNotMonitoring()
    {
        QFETCH(bool, terminalMonitoring);
        QFETCH(int, refreshes);
        QPointer<FakeTerminal> terminal;
        QPointer<StubMonitor> monitor;
        registerShared<Terminal>(terminal);
        // With the terminal alone the item stays disabled: it needs both windows registered.
        QVERIFY(!enabledInApp("WindowTermMonitor"));
        registerShared<ScreenMonitor>(monitor);
        QVERIFY(enabledInApp("WindowTermMonitor"));
        QVERIFY(!terminal && !monitor);  // enabling creates neither window
        // Makes the terminal now, so that its switch can be set before the item reads it.
        WindowDirectory::Get<Terminal>();
        terminal->mTermMonitor = terminalMonitoring;
        QVERIFY(App::instance()->menuHandlers().run("WindowTermMonitor", 0));
        QVERIFY(monitor->isVisible());
        QCOMPARE(monitor->refreshes, refreshes);
        WindowDirectory::Unregister(WindowName::TermWin);
        WindowDirectory::Unregister(WindowName::MonWin);
        delete terminal;
        delete monitor;
    }

    void pageSetupKeepsTheConfirmedSettings()
    {
        RecordingMessageService messages;
        // A reference to the preference itself, so each check below sees what the handler has
        // stored.
        QString& settings = AppModule::gPref->mPageSetup;
        settings.clear();
        QVERIFY(App::instance()->menuHandlers().run("FilePageSetup", 0));
        // No choice is queued in the recorder, which then answers as a cancelled dialog, and the
        // setting stays empty.
        QCOMPARE(settings, QString());  // cancelled
        QCOMPARE(messages.pageSetups.size(), 1);
        QVERIFY(!messages.pageSetups[0].isValid());  // the printer's own layout

        const QPageLayout chosen(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1, 2, 3, 4),
                                 QPageLayout::Millimeter);
        // Good for one dialog: this run takes the choice, and the run after it finds the queue
        // empty and is cancelled again.
        messages.pageSetupChoices.enqueue(chosen);
        QVERIFY(App::instance()->menuHandlers().run("FilePageSetup", 0));
        // The stored form is size, orientation, margins and unit, split by semicolons. The margins
        // are in QMarginsF's order of left, top, right, bottom; four different values would show a
        // swap.
        QCOMPARE(settings, QString("A4;Portrait;1,2,3,4;mm"));

        // Written by hand to test the way back, from the stored text to the layout the dialog
        // opens with; every part differs from the choice above.
        settings = "A5;Landscape;5,6,7,8;mm";
        QVERIFY(App::instance()->menuHandlers().run("FilePageSetup", 0));
        const QPageLayout shown = messages.pageSetups.last();
        QCOMPARE(shown.pageSize().id(), QPageSize::A5);
        QCOMPARE(shown.orientation(), QPageLayout::Landscape);
        QCOMPARE(shown.margins(), QMarginsF(5, 6, 7, 8));
        QCOMPARE(settings, QString("A5;Landscape;5,6,7,8;mm"));  // cancelled again
    }

    // A window's menu bar offers an item to the focused control first.
    void menuBarDispatchesFromTheFocusedControl()
    {
        QStringList log;
        StubMenuWindow window;
        auto* control = new StubMenuControl(&window);
        control->setFocusPolicy(Qt::StrongFocus);
        window.setCentralWidget(control);
        // EditPaste has a handler in both places and FileClose in the window alone, so the log
        // tells a first choice from a fall-through.
        control->handlers.add("EditPaste", [&](int) { log << "control"; return true; });
        window.handlers.add("EditPaste", [&](int) { log << "window"; return true; });
        window.handlers.add("FileClose", [&](int) { log << "window close"; return true; });
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        control->setFocus();
        // Qt reports a focused widget just in the active window, so the bar could not find the
        // control before this.
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Triggering a disabled QAction does nothing, so the items are brought up to date with the
        // focused control first.
        bar->refreshEnabling();
        bar->item("EditPaste")->trigger();
        bar->item("FileClose")->trigger();
        // There is no "window" entry: the control took the paste, so the window was not offered it
        // as well.
        QCOMPARE(log, (QStringList{"control", "window close"}));
        // Neither the control, the window nor the application handles this item; the two below are
        // the application's own.
        QVERIFY(!bar->item("FileEEPROM")->isEnabled());
        QVERIFY(bar->item("FileQuit")->isEnabled());
        QVERIFY(bar->item("AboutAppItem")->isEnabled());
    }

    // A disabled item never runs, shortcut or not; a change of state reported
    // to the shared bar re-enables it at once.
    void enablingFollowsTheWindowsState()
    {
        // The enabler reads this by reference, so changing it alters the answer without telling
        // the bar.
        bool dirty = false;
        int saves = 0;
        StubMenuWindow window;
        window.handlers.add("FileSave", [&](int) { ++saves; return true; });
        window.handlers.setEnabler([&](MenuEnabling& e) { e.set("FileSave", dirty); });
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        QVERIFY(!bar->item("FileSave")->isEnabled());
        // Choosing by name, past the menu's own item, is turned down too.
        QVERIFY(!MenuRouter::Choose(&window, "FileSave", 0));
        QCOMPARE(saves, 0);
        dirty = true;
        // Called on the shared bar, yet it must reach this window's own bar as well.
        MainMenuBar().NotifyStateChanged();
        QVERIFY(bar->item("FileSave")->isEnabled());
        bar->item("FileSave")->trigger();
        QCOMPARE(saves, 1);
        dirty = false;
        QVERIFY(!MenuRouter::Choose(&window, "FileSave", 0));  // stale enabling is checked again
        QCOMPARE(saves, 1);
    }

    // A shortcut looks at the state of the moment it is pressed, even when the
    // window did not report the change.
    void aShortcutActsOnTheStateOfThatMoment_data()
    {
        // The first column is the state the bar has seen, the second the state at the key press.
        // In the row "became enabled" the bar still shows the item disabled, and the shortcut must
        // save all the same.
        QTest::addColumn<bool>("dirtyBefore");
        QTest::addColumn<bool>("dirtyAtThePress");
        QTest::addColumn<int>("saves");
        QTest::newRow("became enabled") << false << true << 1;
        QTest::newRow("became disabled") << true << false << 0;
        QTest::newRow("stayed enabled") << true << true << 1;
    }
    void aShortcutActsOnTheStateOfThatMoment()
    {
        QFETCH(bool, dirtyBefore);
        QFETCH(bool, dirtyAtThePress);
        QFETCH(int, saves);
        bool dirty = dirtyBefore;
        int saved = 0;
        StubMenuWindow window;
        auto* control = new StubMenuControl(&window);
        control->setFocusPolicy(Qt::StrongFocus);
        window.setCentralWidget(control);
        window.handlers.add("FileSave", [&](int) { ++saved; return true; });
        window.handlers.setEnabler([&](MenuEnabling& e) { e.set("FileSave", dirty); });
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        control->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Makes sure the bar shows the old state before the change; otherwise the first two rows
        // would test nothing.
        QCOMPARE(bar->item("FileSave")->isEnabled(), dirtyBefore);

        // Changed on purpose without NotifyStateChanged or refreshEnabling.
        dirty = dirtyAtThePress;
        QTest::keyClick(control, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saved, saves);
    }

    // A QLineEdit has no menu handlers of its own, so the editing items must work from the field's
    // selection, its read-only state and the clipboard.
    void plainTextControlsGetTheStandardEditing()
    {
        StubMenuWindow window;
        auto* field = new QLineEdit("hello", &window);
        window.setCentralWidget(field);
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Leaves Copy nothing to work on, while Paste and Select All stay possible.
        field->deselect();
        bar->refreshEnabling();
        QVERIFY(!bar->item("EditCopy")->isEnabled());
        QVERIFY(bar->item("EditPaste")->isEnabled());
        QVERIFY(bar->item("EditSelectAll")->isEnabled());
        bar->item("EditSelectAll")->trigger();
        // The bar is asked to look again before Copy is checked, since the selection has just
        // changed.
        bar->refreshEnabling();
        QVERIFY(bar->item("EditCopy")->isEnabled());
        bar->item("EditCut")->trigger();
        QCOMPARE(field->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("hello"));
        // Read-only stops the user's editing but not setText. With text selected, Cut can be
        // disabled just because of the read-only state, as Copy, which needs the same selection,
        // stays enabled.
        field->setReadOnly(true);
        field->setText("fixed");
        field->selectAll();
        bar->refreshEnabling();
        QVERIFY(!bar->item("EditCut")->isEnabled());
        QVERIFY(!bar->item("EditPaste")->isEnabled());
        QVERIFY(bar->item("EditCopy")->isEnabled());
    }

    void quitLeavesAWindowThatRefusesToClose()
    {
        // Ignoring the close event is how a Qt widget refuses to close. The class is local, which
        // moc does not support, but overriding an event handler needs no Q_OBJECT.
        class Stubborn : public QWidget {
        protected:
            void closeEvent(QCloseEvent* event) override { event->ignore(); }
        } stubborn;
        stubborn.show();
        // Must return here with the window still open, instead of ending the test's process.
        App::Quit();
        QVERIFY(stubborn.isVisible());
    }

    // A window's Quit item goes to the application's quit, which asks the
    // windows to close.
    void theQuitItemAsksTheWindowsToClose()
    {
        class Counting : public QMainWindow {
        public:
            int closeRequests = 0;

        protected:
            void closeEvent(QCloseEvent* event) override
            {
                ++closeRequests;
                event->ignore();  // stays open, so the test's application goes on
            }
        } window;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        window.show();
        // The window has no handlers of its own, so the item falls through to the application.
        bar->item("FileQuit")->trigger();
        // Exactly one request: a window must not be asked twice by the same quit.
        QCOMPARE(window.closeRequests, 1);
        QVERIFY(window.isVisible());
    }
};

// The test class is declared in a .cpp file, so its moc output is included below; without it the
// members that Q_OBJECT declares would have no definitions.
HALVICK_TEST_APP_MAIN(TestAppMenuCommands)

#include "tst_appmenucommands.moc"
