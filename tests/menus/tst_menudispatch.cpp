// Where a chosen item goes (focused control, window, application, in that
// order, a handler that returns false passing it on) and which items are
// enabled (a handler registered and available anywhere in the chain, then
// the adjustments of the window and the focused control).

#include "menus/mainmenumodel.h"
#include "menus/menudescription.h"
#include "menus/menudispatch.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A handler that records who ran it, and answers as told.
MenuHandlers::Handler recording(QStringList& log, const QString& who, bool handled = true)
{
    // The log is captured by reference and must outlive the handler, while the name and the answer
    // are copied. The entry is made before answering, so a handler that passes the item on still
    // leaves its trace.
    return [&log, who, handled](int index) {
        log.append(who + QLatin1Char(':') + QString::number(index));
        return handled;
    };
}

} // namespace

// Handlers are registered by item name in MenuHandlers objects, and a list of pointers to these
// forms the chain. Run takes the chain from front to back until a handler returns true. Enabling
// works out from the same chain, without running any handler, which items can be chosen. The tests
// build small chains of their own and observe Run through the log and Enabling through isEnabled.
class TestMenuDispatch : public QObject {
    Q_OBJECT
private slots:
    void firstHandlerInTheChainRuns_data()
    {
        QTest::addColumn<bool>("controlHas");
        QTest::addColumn<bool>("controlHandles");
        QTest::addColumn<bool>("windowHas");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("control first") << true << true << true << QStringList{"control:0"};
        // The control logs itself and returns false, so the window runs next. It returns true, and
        // the application is not reached.
        QTest::newRow("control passes on") << true << false << true << QStringList{"control:0", "window:0"};
        QTest::newRow("window before app") << false << false << true << QStringList{"window:0"};
        QTest::newRow("app last") << false << false << false << QStringList{"app:0"};
        QTest::newRow("control passes to app") << true << false << false << QStringList{"control:0", "app:0"};
    }
    void firstHandlerInTheChainRuns()
    {
        QFETCH(bool, controlHas);
        QFETCH(bool, controlHandles);
        QFETCH(bool, windowHas);
        QFETCH(QStringList, expected);
        QStringList log;
        MenuHandlers control, window, app;
        if (controlHas)
            control.add("EditPaste", recording(log, "control", controlHandles));
        if (windowHas)
            window.add("EditPaste", recording(log, "window"));
        // The application has a handler in every row and it returns true, so Run must succeed each
        // time. What the rows tell apart is the log.
        app.add("EditPaste", recording(log, "app"));
        QVERIFY(MenuDispatch::Run({&control, &window, &app}, "EditPaste", 0));
        QCOMPARE(log, expected);
    }

    void nothingHandlesAnUnknownOrUnavailableItem()
    {
        QStringList log;
        MenuHandlers app;
        // Registered, but its availability function returns false, so Run must neither call the
        // handler nor report success. FileEEPROM below fails for the other reason, having no
        // handler at all.
        app.add("OptionPCGEditorItem", recording(log, "app"), [] { return false; });
        QVERIFY(!MenuDispatch::Run({&app}, "OptionPCGEditorItem", 0));
        QVERIFY(!MenuDispatch::Run({&app}, "FileEEPROM", 0));
        QVERIFY(log.isEmpty());
    }

    void indexedItemsPassTheirIndex()
    {
        QStringList log;
        MenuHandlers window;
        window.add("EditFind", recording(log, "window"));
        QVERIFY(MenuDispatch::Run({&window}, "EditFind", 0));
        QCOMPARE(log, QStringList{"window:0"});
    }

    // With only the application's own handlers (every window available), the
    // items no one handles are disabled in every window.
    void enablingOfItemsWithoutHandlers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        for (const char* name : {"FileEEPROM", "FileImport", "FileSendAll", "FilekDownload", "FileClose", "FileSave",
                                 "FilePrint", "EditUndo", "EditCut", "EditFind", "EdittoBIN", "OptIchigoJamAppItem"})
            QTest::newRow(name) << QString(name) << false;
        for (const char* name : {"FileNew", "WindowTool", "HelpPreferences", "AboutAppItem"})
            QTest::newRow(name) << QString(name) << true;
        // None of these has a handler here, yet they stay enabled: a menu, a separator, a submenu
        // and Quit. If the submenu were disabled, its items could not be reached.
        for (const char* name : {"FileMenu", "UntitledSeparator1", "OptionIchigoJamItem", "FileQuit"})
            QTest::newRow(name) << QString(name) << true;
    }
    void enablingOfItemsWithoutHandlers()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        MenuHandlers app;
        // These must be the same names as in the second list of the data function, which expects
        // them to be enabled because they are registered here.
        for (const char* item : {"FileNew", "WindowTool", "HelpPreferences", "AboutAppItem"})
            app.add(item, [](int) { return true; });
        const MenuEnabling enabling = MenuDispatch::Enabling(MainMenuBar().menus(), {&app});
        QCOMPARE(enabling.isEnabled(name), enabled);
    }

    void unavailableHandlersLeaveTheirItemDisabled()
    {
        bool windowExists = false;
        MenuHandlers app;
        // The availability function reads the flag by reference and is asked again by each
        // Enabling call. That is why the second result differs, though the handler is registered
        // only once.
        app.add("OptionPCGEditorItem", [](int) { return true; }, [&] { return windowExists; });
        QVERIFY(!MenuDispatch::Enabling(MainMenuBar().menus(), {&app}).isEnabled("OptionPCGEditorItem"));
        windowExists = true;
        QVERIFY(MenuDispatch::Enabling(MainMenuBar().menus(), {&app}).isEnabled("OptionPCGEditorItem"));
    }

    // An editor-like window enables its items from its state; a grid-like
    // control adjusts Edit items after it.
    void adjustmentsFollowTheAutomaticStep()
    {
        bool dirty = false;
        MenuHandlers control, window, app;
        window.add("FileSave", [](int) { return true; });
        window.add("FileClose", [](int) { return true; });
        // Runs after the automatic step, so it can disable FileSave although a handler exists.
        // FileClose is left alone and keeps its automatic result.
        window.setEnabler([&](MenuEnabling& e) {
            e.set("FileSave", dirty);
            e.set("EditCut", false);
        });
        control.setEnabler([](MenuEnabling& e) {
            // Nothing in this chain handles EditCut, and the window disables it, yet this later
            // call enables it. Adjustments run towards the front of the chain, opposite to the
            // order in which Run tries handlers.
            e.set("EditCut", true);
            e.set("EditPaste", false);
        });
        control.add("EditPaste", [](int) { return true; });
        const MenuDispatch::Chain chain{&control, &window, &app};
        MenuEnabling enabling = MenuDispatch::Enabling(MainMenuBar().menus(), chain);
        QVERIFY(!enabling.isEnabled("FileSave"));
        QVERIFY(enabling.isEnabled("FileClose"));
        QVERIFY(enabling.isEnabled("EditCut"));     // the control has the last word
        QVERIFY(!enabling.isEnabled("EditPaste"));  // handled, but the control disables it
        dirty = true;
        // Worked out anew after the flag changed, so that the window's adjustment runs again and
        // reads the new value.
        enabling = MenuDispatch::Enabling(MainMenuBar().menus(), chain);
        QVERIFY(enabling.isEnabled("FileSave"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestMenuDispatch)
#include "tst_menudispatch.moc"
