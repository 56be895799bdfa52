// The program's own window set, registered as the program registers it, with
// no stand-in: every palette button and every item of the application's menu
// bar opens its window, shows its message or dialog, opens its page, or is
// disabled; and the Window menu lists each editor once, under its title of
// the moment.

#include "app/appinit.h"
#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "boardtext/webemulator.h"
#include "buildpaths.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "menus/mainmenumodel.h"
#include "menus/windowmenubar.h"
#include "palette/referencefolder.h"
#include "palette/toolwin.h"
#include "prefs/helplinks.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "services/localize.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"
#include "windowset.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Compared in full with the recorded message, so any change to the program's wording must be
// copied here. Both the palette's USR Maker button and OptionMachineCodeItem expect it.
const QString kHandAssemblerNotice = QStringLiteral(
    "ハンドアッセンブラに関して、未対応のコマンドがありますのでご注意ください。現在、対応版開発中です...");

// The Window menu's fixed items stand before the editors' entries.
constexpr int kFixedWindowItems = 5;

// Has a value only once initTestCase has shown the palette. The callers use the pointer without a
// check.
toolwin* Palette() { return toolwin::instance(); }

WindowMenuBar* BarOf(QWidget* window) { return window->findChild<WindowMenuBar*>(); }

// Reads the menu's actions as they stand, without opening or refreshing the menu, so an entry must
// already be current when this is called. The window must carry a WindowMenuBar with a menu whose
// object name is WindowMenu, as both lookups are dereferenced directly.
QStringList WindowEntries(QWidget* window)
{
    QStringList captions;
    const QList<QAction*> items = BarOf(window)->findChild<QMenu*>(QStringLiteral("WindowMenu"))->actions();
    // With six actions in the menu, mid(5) leaves one editor entry; with five or fewer it leaves
    // an empty list.
    for (const QAction* entry : items.mid(kFixedWindowItems))
        captions << entry->text();
    return captions;
}

// The palette's buttons by their names; the two menu buttons are used
// through their menus' rows.
QToolButton* PaletteButton(const QString& name)
{
    toolwin* palette = Palette();
    const std::pair<const char*, QToolButton*> buttons[] = {
        {"TermBtn", palette->TermBtn()},           {"UdpBtn", palette->UdpBtn()},
        {"BevelButton2", palette->BevelButton2()}, {"RAVarBB", palette->RAVarBB()},
        {"BevelButton12", palette->BevelButton12()}, {"BevelButton13", palette->BevelButton13()},
        {"BevelButton3", palette->BevelButton3()}, {"BevelButton9", palette->BevelButton9()},
        {"EEPROMBB", palette->EEPROMBB()},         {"ImportBB", palette->ImportBB()},
        {"DownloadBB", palette->DownloadBB()},     {"BevelButton10", palette->BevelButton10()},
        {"BevelButton11", palette->BevelButton11()}, {"BevelButton4", palette->BevelButton4()},
        {"BevelButton5", palette->BevelButton5()}, {"BevelButton8", palette->BevelButton8()},
        {"LinkFanBB0", palette->LinkFanBB(0)},     {"LinkFanBB1", palette->LinkFanBB(1)},
        {"LinkFanBB2", palette->LinkFanBB(2)},     {"LinkBB", palette->LinkBB()},
        {"BevelButton6", palette->BevelButton6()}, {"BevelButton7", palette->BevelButton7()},
    };
    for (const auto& [buttonName, button] : buttons) {
        if (name == QLatin1String(buttonName))
            return button;
    }
    // A null result is not a failure: Press takes it to mean that the name belongs to the menu
    // bar. A button left out of the table would therefore be looked up as a menu item.
    return nullptr;
}

// Presses the control the row names: a palette button, a row of a palette
// menu button, or an item of the palette's menu bar. False, and nothing
// done, when it is disabled.
bool Press(const QString& control, int menuRow)
{
    if (QToolButton* button = PaletteButton(control)) {
        // click() on a disabled button silently does nothing, so without this test Press would
        // report a press that never took place.
        if (!button->isEnabled())
            return false;
        if (menuRow < 0) {
            button->click();
            return true;
        }
        // The row counts from 0 over the menu's actions, separators included, and must be in
        // range. The action is triggered without popping the menu up, so the row has to exist
        // before the menu is ever shown.
        QAction* row = button->menu()->actions().at(menuRow);
        if (!row->isEnabled())
            return false;
        row->trigger();
        return true;
    }
    WindowMenuBar* bar = BarOf(Palette());
    // The enabled state is brought up to date first, because isEnabled below decides between a
    // press and a false result.
    bar->refreshEnabling();
    QAction* item = bar->item(control);
    // A name the bar does not know also gives false, so in a test row it reads as "disabled", just
    // like an item that is there but greyed.
    if (!item || !item->isEnabled())
        return false;
    item->trigger();
    return true;
}

QString ClassOf(const QWidget* window) { return QString::fromLatin1(window->metaObject()->className()); }

// Popups are passed over, so an open menu does not count as a window. The test's own mElsewhere
// does count: the outcome "every window closed" needs that one gone as well as the program's
// windows.
bool AnyWindowShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        return window->isVisible() && window->windowType() != Qt::Popup;
    });
}

// Answers each window shown modally by closing it, after noting its class:
// the preferences and the download window hold their caller until closed.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        // The press that opens a modal window does not return until that window closes, so the
        // closing has to come from inside the window's own event loop. The timer keeps firing
        // there, closes the window and so lets the press go on. Modal windows opened one after
        // another are each noted.
        connect(&mTimer, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                shown << ClassOf(modal);
                modal->close();
            }
        });
        // An interval of 0 fires on each pass of the event loop, so no fixed delay has to be
        // guessed.
        mTimer.start(0);
    }
    // Holds class names in the order the windows were met. A window that refused to close would be
    // noted again at the next tick.
    QStringList shown;

private:
    QTimer mTimer;
};

// Builds the expected address from the stored preference: blanks at the ends are dropped and
// fromUserInput adds a scheme where none was typed. AppModule::gPref must be set, which holds in
// the data function because QtTest runs initTestCase before it.
QString UrlOfLink(int entry)
{
    return QUrl::fromUserInput(AppModule::gPref->mLinkURL[size_t(entry)].trimmed()).toString();
}

} // namespace

// The program is set up once in initTestCase and its palette serves every row, while init and
// cleanup give each row new recorders and a new foreign window. A row presses one control and
// compares the list from Observed with its expected list. State that outlives a press, such as the
// UDP mirror or a chosen folder, has to be undone in init or cleanup, or it shows up in later
// rows.
class TestWindowSet : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mFolder;
    QString mProgram;
    // Made anew for each row, so the counts and lists read by Observed belong to that row's press
    // alone.
    std::unique_ptr<RecordingMessageService> mMessages;
    std::unique_ptr<TestEnvironment::UrlRecorder> mUrls;
    // Another program's window, in front when a row starts.
    std::unique_ptr<QWidget> mElsewhere;

    // What the row's press did, in one order: the window it brought to the
    // front (or showed modally), beeps, messages, file and folder dialogs,
    // pages opened, the about box, the page setup, the UDP mirror, and
    // whether every window has closed.
    QStringList Observed(const QStringList& modal) const
    {
        // The list is ordered by kind, not by time, and the outcome column must keep the same
        // order. For USR Maker that is window, beep, message, whichever of them came first.
        QStringList seen;
        for (const QString& window : modal)
            seen << "window " + window;
        const QWidget* front = QApplication::activeWindow();
        // After a modal window closes, some other window becomes active, so the front window is
        // reported only when there was no modal one. When mElsewhere is still in front, the press
        // raised nothing and no window entry appears, as in the palette UDP row.
        if (modal.isEmpty() && front && front != mElsewhere.get())
            seen << "window " + ClassOf(front);
        // One entry per beep, so a control that beeps twice does not match an outcome with a
        // single "beep".
        for (int beep = 0; beep < mMessages->beeps; ++beep)
            seen << QStringLiteral("beep");
        for (const MessageRequest& message : mMessages->messages)
            seen << "message " + message.message;
        // A dialog without a title gives "file dialog " with a trailing blank; trimming it yields
        // the plain "file dialog" that the Open rows expect.
        for (const FileDialogRequest& dialog : mMessages->fileDialogs)
            seen << QStringLiteral("file dialog %1").arg(dialog.title).trimmed();
        for (const QUrl& url : mUrls->opened)
            seen << "url " + url.toString();
        if (mMessages->abouts > 0)
            seen << QStringLiteral("about");
        if (!mMessages->pageSetups.isEmpty())
            seen << QStringLiteral("page setup");
        // The mirror leaves no trace in the recorders, so the terminal itself is asked.
        if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>(); terminal->UdpMirrorOn())
            seen << QStringLiteral("UDP mirror on");
        if (!AnyWindowShown())
            seen << QStringLiteral("every window closed");
        return seen;
    }

private slots:
    void initTestCase()
    {
        // The order of these steps matters: gPref is dereferenced right after AppModule::Init, and
        // the palette can be shown by name only after RegisterAll. If a check here fails, QtTest
        // runs none of the tests.
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        ImageSet::SetFolder(BuildPaths::Resources());
        // The web emulator's pages stay on this machine (nothing listens there).
        IJPKModule::SetRAVarBaseURLs(QStringLiteral("http://127.0.0.1:9/app/IchigoJam"),
                                     QStringLiteral("http://127.0.0.1:9/web"));
        AppModule::Init();
        PreferClass& pref = *AppModule::gPref;
        // Binding to port 0 lets the system pick a free port, so the UDP row cannot collide with a
        // port already in use. The loopback address keeps the mirror's traffic on this machine.
        pref.mMjUdpLocalPort = 0;
        pref.mMjUdpRemoteIP = QStringLiteral("127.0.0.1");
        WindowSet::RegisterAll();
        QVERIFY(WindowDirectory::Show(WindowName::toolwin));
        // Written once and offered to each row's open dialog, so no row may change or remove it.
        mProgram = mFolder.filePath(QStringLiteral("prog.txt"));
        QVERIFY(TestFiles::WriteAll(mProgram, "10 PRINT \"HI\"\n"));
    }

    // Each row starts with another window in front, no viewer folder chosen
    // yet, the program folder offered in the folder dialog and a program in
    // the open dialog, text on the clipboard, and a question answered No.
    void init()
    {
        mMessages = std::make_unique<RecordingMessageService>();
        mUrls = std::make_unique<TestEnvironment::UrlRecorder>();
        // Three rows open the list viewer and each expects the ProgramList folder dialog. A folder
        // kept from an earlier row would make the later outcomes depend on the order of the rows.
        for (const auto kind : {ReferenceFolder::Kind::BasicCommands, ReferenceFolder::Kind::PinAssign,
                                ReferenceFolder::Kind::Html, ReferenceFolder::Kind::ProgramList,
                                ReferenceFolder::Kind::SlotList})
            ReferenceFolder::FolderOf(kind, *AppModule::gPref).clear();
        mMessages->folderChoices.enqueue(mFolder.path());
        mMessages->openChoices.enqueue(FileChoice{mProgram, QString()});
        // With this answer the palette's Quit must leave the windows open: its row expects the
        // question alone, without "every window closed".
        mMessages->answers.enqueue(MessageAnswer::Cancel);
        QApplication::clipboard()->setText(QStringLiteral("PRINT 1"));
        mElsewhere = std::make_unique<QWidget>();
        mElsewhere->show();
        mElsewhere->activateWindow();
        // Activation arrives asynchronously. Without the wait, Observed could find a window from
        // before the press in front and report it as the row's result.
        QVERIFY(QTest::qWaitForWindowActive(mElsewhere.get()));
    }

    void cleanup()
    {
        // A mirror left running would add "UDP mirror on" to the outcome of each following row.
        if (const WindowLink<Terminal> terminal = WindowDirectory::Get<Terminal>(); terminal->UdpMirrorOn())
            terminal->StopUdpMirror();
        // The windows are gathered first and closed afterwards. Closing one may delete another,
        // and QPointer then turns null, so the loop skips it instead of using a dead pointer.
        QList<QPointer<QWidget>> shown;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window != Palette() && window != mElsewhere.get())
                shown << window;
        }
        for (const QPointer<QWidget>& window : shown) {
            if (window)
                window->close();
        }
        mElsewhere.reset();
        // Windows that asked for deleteLater on closing are deleted now, before the next row looks
        // at the top-level windows. The recorders are released only after this, so they still
        // exist while windows close and are destroyed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Palette()->SetRAVarBool(false);
        mUrls.reset();
        mMessages.reset();
    }

    // One entry per editor, made from the palette through the menus, and
    // after a save the entry shows the title the save gave.
    void theWindowMenuListsEachEditorOnceUnderItsTitle()
    {
        // The entries are read from two bars, the terminal's and the editor's own, because each
        // window has its own Window menu and both must follow the editor's title.
        QWidget* terminal = WindowDirectory::Get(WindowName::TermWin);
        QVERIFY(Press(QStringLiteral("FileNew"), -1));
        QCoreApplication::processEvents();
        auto* editor = qobject_cast<EditWin*>(QApplication::activeWindow());
        QVERIFY(editor);
        const QString untitled = editor->windowTitle();
        QVERIFY2(untitled.startsWith("Untitled"), qPrintable(untitled));
        QCOMPARE(WindowEntries(terminal), QStringList{untitled});
        QCOMPARE(WindowEntries(editor), QStringList{untitled});

        editor->SetProgramText(QStringLiteral("10 CLS\n"));
        // FileSave must be enabled before it is triggered, so the changed text is checked first
        // and the bar refreshed after that.
        editor->CheckDirty();
        const QString saved = mFolder.filePath(QStringLiteral("named.TXT"));
        // Queued before the trigger, since the save dialog is answered from this queue while
        // trigger() is still running. init queues no save choice.
        mMessages->saveChoices.enqueue(FileChoice{saved, QStringLiteral("TXTBASIC")});
        BarOf(editor)->refreshEnabling();
        QVERIFY(BarOf(editor)->item(QStringLiteral("FileSave"))->isEnabled());
        BarOf(editor)->item(QStringLiteral("FileSave"))->trigger();
        QVERIFY(QFile::exists(saved));
        const QString named = editor->windowTitle();
        QVERIFY2(named.startsWith("named.TXT"), qPrintable(named));
        // The list must hold exactly one caption. An entry added for the new name beside the old
        // "Untitled" one would fail here.
        QCOMPARE(WindowEntries(terminal), QStringList{named});
        QCOMPARE(WindowEntries(editor), QStringList{named});
    }

    void everyButtonAndMenuItemReachesItsWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("menuRow");  // a row of a menu button's menu; -1 for a click
        QTest::addColumn<QStringList>("outcome");
        // Takes the title from ReferenceFolder, so the expected text follows the program's own
        // dialog title.
        const auto folderDialog = [](ReferenceFolder::Kind kind) {
            return "file dialog " + ReferenceFolder::DialogOf(kind).title;
        };
        using Kind = ReferenceFolder::Kind;
        const QStringList machineCode{"window B2PWin", "beep", "message " + kHandAssemblerNotice};

        QTest::newRow("palette Terminal") << "TermBtn" << -1 << QStringList{"window TermWin"};
        QTest::newRow("palette UDP") << "UdpBtn" << -1 << QStringList{"UDP mirror on"};
        QTest::newRow("palette New Jam") << "BevelButton2" << -1 << QStringList{"window EditWin"};
        QTest::newRow("palette New RAVar, new on the first emulator")
            << "RAVarBB" << 0 << QStringList{"window RAVarWin"};
        QTest::newRow("palette New RAVar, new on the second emulator")
            << "RAVarBB" << 1 << QStringList{"window RAVarWin"};
        QTest::newRow("palette New RAVar, Open...")
            << "RAVarBB" << 2 << QStringList{"window RAVarWin", "file dialog"};
        QTest::newRow("palette New RAVar, List Viewer")
            << "RAVarBB" << 3 << QStringList{"window DataWin", folderDialog(Kind::ProgramList)};
        QTest::newRow("palette New Latte") << "BevelButton12" << -1 << QStringList{"window EditWin"};
        QTest::newRow("palette New Quest") << "BevelButton13" << -1 << QStringList{"window EditWin"};
        QTest::newRow("palette Open") << "BevelButton3" << -1 << QStringList{"window EditWin", "file dialog"};
        QTest::newRow("palette List Viewer")
            << "BevelButton9" << -1 << QStringList{"window DataWin", folderDialog(Kind::ProgramList)};
        QTest::newRow("palette ROM List")
            << "EEPROMBB" << -1 << QStringList{"window RomWin", folderDialog(Kind::SlotList)};
        QTest::newRow("palette Import, not connected")
            << "ImportBB" << -1 << QStringList{"beep", "message " + Localize::kNotConnectedP()};
        QTest::newRow("palette Download") << "DownloadBB" << -1 << QStringList{"window DwnWin"};
        QTest::newRow("palette Firm Writer") << "BevelButton10" << -1 << QStringList{"window IspWin"};
        QTest::newRow("palette USR Maker") << "BevelButton11" << -1 << machineCode;
        QTest::newRow("palette Command List")
            << "BevelButton4" << -1 << QStringList{"window RefWin", folderDialog(Kind::BasicCommands)};
        QTest::newRow("palette PIN Assign, outside the window")
            << "BevelButton5" << -1 << QStringList{"window PinWin", folderDialog(Kind::PinAssign)};
        QTest::newRow("palette Reference")
            << "BevelButton8" << -1 << QStringList{"window HtmlWin", folderDialog(Kind::Html)};
        // The three buttons use link entries 0 to 2, so "palette link 1" presses LinkFanBB1 and
        // expects entry 1. The Other Links menu goes on from there: its row 0 is entry 3.
        for (int link = 0; link < 3; ++link) {
            QTest::addRow("palette link %d", link)
                << QStringLiteral("LinkFanBB%1").arg(link) << -1 << QStringList{"url " + UrlOfLink(link)};
        }
        QTest::newRow("palette Other Links, first row") << "LinkBB" << 0 << QStringList{"url " + UrlOfLink(3)};
        QTest::newRow("palette Preferences") << "BevelButton6" << -1 << QStringList{"window PrefWin"};
        QTest::newRow("palette Quit, answered No")
            << "BevelButton7" << -1 << QStringList{"message " + Localize::kWantQuit()};

        // Every item of the menu bar, from the palette's bar; the items the
        // application does not handle are the other windows' and disabled
        // here, and so is the hidden ASM15 item.
        const QHash<QString, QStringList> handled{
            {"FileNew", {"window EditWin"}},
            {"FileOpen", {"window EditWin", "file dialog"}},
            {"FileViewer", {"window DataWin", folderDialog(Kind::ProgramList)}},
            {"FilePageSetup", {"page setup"}},
            {"EditPaste", {"message " + Localize::kNotConnectedP()}},
            {"AboutAppItem", {"about"}},
            {"OptionPanCakeAssistantItem", {"window PanEditWin"}},
            {"OptionMachineCodeItem", machineCode},
            {"OptionPCGEditorItem", {"window PCGWin"}},
            {"OptionAqmItem", {"window AqmWin"}},
            {"OptionFontCharctorItem", {"window FontCharWin"}},
            {"Optionlpc21ispItem", {"window IspWin"}},
            {"ESPToolItem", {"window EspWin"}},
            {"OptIchigoJamWebItem", {"url " + HelpLinks::WebEmulator().toString()}},
            {"OptionAutoSenderItem", {"window AutoSendWin"}},
            {"WindowTool", {"window toolwin"}},
            {"WindowTerminal", {"window TermWin"}},
            {"WindowTermMonitor", {"window MonWin"}},
            {"HelpBASICCommand", {"window RefWin", folderDialog(Kind::BasicCommands)}},
            {"HelpPINAssign", {"window PinWin", folderDialog(Kind::PinAssign)}},
            {"HelpHTML", {"window HtmlWin", folderDialog(Kind::Html)}},
            {"HelpIchigoJamFAN", {"url " + HelpLinks::IchigoJamFan().toString()}},
            {"HelpIJOfficial", {"url " + HelpLinks::IchigoJamOfficial().toString()}},
            {"HelpIJResipi", {"url " + HelpLinks::IchigoJamRecipe().toString()}},
            {"HelpHalvickOfficial", {"url " + HelpLinks::HalvickOfficial().toString()}},
            {"HelpPreferences", {"window PrefWin"}},
        };
        // A std::function, because the lambda calls itself for submenus and needs a name to do so.
        // The rows come from the menu model, so an item added there gets a row by itself and is
        // expected to be "disabled" until it is entered in the table above.
        const std::function<void(const std::vector<MenuItemSpec>&)> addItems =
            [&](const std::vector<MenuItemSpec>& items) {
                for (const MenuItemSpec& item : items) {
                    // A submenu adds only the rows of its items. Separators have nothing to press,
                    // and the Quit item is held back for the final row.
                    if (item.kind == MenuItemKind::Submenu)
                        addItems(item.items);
                    else if (item.kind != MenuItemKind::Separator && item.kind != MenuItemKind::Quit)
                        QTest::addRow("menu %s", qPrintable(item.name))
                            << item.name << -1 << handled.value(item.name, QStringList{"disabled"});
                }
            };
        for (const MenuItemSpec& menu : MainMenuBar().menus())
            addItems(menu.items);
        // Last: it ends the program.
        QTest::newRow("menu FileQuit") << "FileQuit" << -1 << QStringList{"every window closed"};
    }

    void everyButtonAndMenuItemReachesItsWindow()
    {
        QFETCH(QString, control);
        QFETCH(int, menuRow);
        QStringList observed;
        {
            // Must exist before the press, since a press that opens a modal window returns only
            // once this object has closed it.
            const ModalCloser modal;
            // The effects are gathered even after a refused press, so a disabled control that
            // still did something gives more than the single entry "disabled".
            if (!Press(control, menuRow))
                observed << QStringLiteral("disabled");
            // Lets pending activation and other posted events arrive before the front window is
            // read. It also gives the closer's timer a turn for a modal window that did not block
            // the press.
            QCoreApplication::processEvents();
            observed << Observed(modal.shown);
        }
        QTEST(observed, "outcome");
    }
};

HALVICK_TEST_APP_MAIN(TestWindowSet)
#include "tst_windowset.moc"
