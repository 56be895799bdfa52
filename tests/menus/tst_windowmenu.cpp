// The Window menu's entries of open editors: added, re-captioned and removed
// by window identity, never by title, and shown in every window's menu bar.

#include "menus/mainmenumodel.h"
#include "menus/windowmenubar.h"
#include "menus/winmodule.h"
#include "testmain.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QtTest>

namespace {

// Drives the Window menu from both ends: WinModule opens, re-titles and closes entries for editor
// windows, and the checks read either the model, through captions(), or the actions of an
// installed bar, through entryActions(). The entries live in the model behind MainMenuBar() and
// not in a bar, so they outlast a test function. Tests therefore close or delete what they opened,
// and init() checks for leftovers. A caption is taken from the window's title at the open call and
// again at ChangeIJEditorTitle.
QStringList captions()
{
    QStringList list;
    for (const WindowMenuModel::Entry& entry : MainMenuBar().windowEntries().entries())
        list.append(entry.caption);
    return list;
}

// The actions after the Window menu's fixed items, in a window's bar.
QList<QAction*> entryActions(WindowMenuBar* bar)
{
    const QList<QAction*> actions = bar->findChild<QMenu*>("WindowMenu")->actions();
    // Five actions come before the entries, counting any separators, which actions() lists too. A
    // change to the fixed part of the menu has to change this number. With no entries the result
    // is an empty list.
    return actions.mid(5);
}

// A bare QWidget is enough to play an editor, since entries need just a window and its title. It
// stays hidden unless a test shows it.
struct Editor {
    explicit Editor(const QString& title) { window.setWindowTitle(title); }
    QWidget window;
};

} // namespace

class TestWindowMenu : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function; a failure here points at the test that ran
    // before.
    void init() { QCOMPARE(captions(), QStringList()); }

    void openedRenamedAndClosedEditors()
    {
        Editor a("Untitled01 (1)"), b("Untitled02 (2)"), c("Untitled03 (3)");
        WinModule::OpenIJEditorWin(&a.window);
        WinModule::OpenIJEditorWin(&b.window);
        WinModule::OpenIJEditorWin(&c.window);
        QCOMPARE(captions(), (QStringList{"Untitled01 (1)", "Untitled02 (2)", "Untitled03 (3)"}));

        a.window.setWindowTitle("game.txt (1)");
        QVERIFY(WinModule::ChangeIJEditorTitle(&a.window));
        // A re-titled entry moves to the end: from 1, 2, 3 the renamed first editor ends up behind
        // 2 and 3.
        QCOMPARE(captions(), (QStringList{"Untitled02 (2)", "Untitled03 (3)", "game.txt (1)"}));

        WinModule::CloseIJEditorWin(&b.window);
        QCOMPARE(captions(), (QStringList{"Untitled03 (3)", "game.txt (1)"}));
        WinModule::CloseIJEditorWin(&c.window);
        WinModule::CloseIJEditorWin(&a.window);
        QCOMPARE(captions(), QStringList());
        WinModule::CloseIJEditorWin(&a.window);  // only the fixed items: nothing changes
        WinModule::CloseIJEditorWin(nullptr);
        QCOMPARE(captions(), QStringList());
    }

    void entriesAreMatchedByIdentity()
    {
        // Equal titles make a search by title find the first editor when the second is meant.
        Editor first("same"), second("same");
        WinModule::OpenIJEditorWin(&first.window);
        WinModule::OpenIJEditorWin(&second.window);
        second.window.setWindowTitle("renamed");
        QVERIFY(WinModule::ChangeIJEditorTitle(&second.window));
        QCOMPARE(captions(), (QStringList{"same", "renamed"}));
        // The captions alone would not tell: with the wrong entry replaced they would still read
        // "same", "renamed". The window behind the first entry shows that the second editor's was
        // the one re-captioned.
        QCOMPARE(MainMenuBar().windowEntries().entries().first().window, &first.window);
        WinModule::CloseIJEditorWin(&first.window);
        WinModule::CloseIJEditorWin(&second.window);
    }

    void retitlingAWindowWithoutEntryAddsNone()
    {
        Editor loose("loose");
        // The result says whether an entry was found; a missing one is reported and not created.
        QVERIFY(!WinModule::ChangeIJEditorTitle(&loose.window));
        QVERIFY(!WinModule::ChangeIJEditorTitle(nullptr));
        QCOMPARE(captions(), QStringList());
        WinModule::OpenIJEditorWin(nullptr);
        QCOMPARE(captions(), QStringList());
    }

    void twoEntriesForOneWindowCloseOneAtATime()
    {
        Editor twice("twice"), other("other");
        WinModule::OpenIJEditorWin(&twice.window);
        WinModule::OpenIJEditorWin(&other.window);
        twice.window.setWindowTitle("twice again");
        // Opening a window again adds a second entry under its present title, giving "twice",
        // "other", "twice again".
        WinModule::OpenIJEditorWin(&twice.window);
        // One close takes away one entry, the older of the two, so "twice" goes and "twice again"
        // stays for the next call.
        WinModule::CloseIJEditorWin(&twice.window);
        QCOMPARE(captions(), (QStringList{"other", "twice again"}));
        WinModule::CloseIJEditorWin(&twice.window);
        WinModule::CloseIJEditorWin(&other.window);
    }

    // An editor destroyed without its close step leaves no entry behind.
    void aDestroyedWindowLosesItsEntry()
    {
        auto* editor = new QWidget;
        editor->setWindowTitle("gone");
        WinModule::OpenIJEditorWin(editor);
        WinModule::OpenIJEditorWin(editor);
        // Destruction removes both entries at once, where CloseIJEditorWin would have to be called
        // twice.
        delete editor;
        QCOMPARE(captions(), QStringList());
    }

    void aChosenEntryRestoresAMinimisedEditor()
    {
        QMainWindow terminal;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&terminal);
        Editor editor("small.txt (1)");
        editor.window.showMinimized();
        WinModule::OpenIJEditorWin(&editor.window);
        entryActions(bar).at(0)->trigger();
        QVERIFY(editor.window.isVisible());
        // This is the check that counts: a minimised window is already visible to Qt, so
        // isVisible() alone would pass without a restore.
        QVERIFY(!editor.window.isMinimized());
        WinModule::CloseIJEditorWin(&editor.window);
    }

    // Titles and link titles are plain text: an "&" shows as itself.
    void captionsShowTheirAmpersands()
    {
        QMainWindow terminal;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&terminal);
        Editor editor("R&D.txt (1)");
        WinModule::OpenIJEditorWin(&editor.window);
        // iconText is the text without mnemonic marks; with a single "&" in the action's text it
        // would come out as "RD.txt (1)".
        QCOMPARE(entryActions(bar).at(0)->iconText(), QString("R&D.txt (1)"));
        WinModule::CloseIJEditorWin(&editor.window);

        // The three captions belong to the shared model and are kept here so that the end of the
        // test can restore them.
        const QString fan = MainMenuBar().caption("HelpIchigoJamFAN");
        const QString official = MainMenuBar().caption("HelpIJOfficial");
        const QString recipe = MainMenuBar().caption("HelpIJResipi");
        MainMenuBar().SetHelpLinkCaptions("Tips & Tricks", "Board", "Recipes");
        QCOMPARE(bar->item("HelpIchigoJamFAN")->iconText(), QString("Tips & Tricks"));
        QCOMPARE(bar->item("HelpIJOfficial")->iconText(), QString("Board"));
        QCOMPARE(bar->item("HelpIJResipi")->iconText(), QString("Recipes"));
        MainMenuBar().setCaption("HelpIchigoJamFAN", fan);
        MainMenuBar().setCaption("HelpIJOfficial", official);
        MainMenuBar().setCaption("HelpIJResipi", recipe);
    }

    // Alt + the letter opens a menu; the captions callers compare stay as they are.
    void theBarsMenuTitlesCarryMnemonics()
    {
        QMainWindow window;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&window);
        QStringList titles;
        for (QAction* menu : bar->actions())
            titles.append(menu->text());
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&Option", "&Window", "&Help"}));
        // The "&" is added for the bar alone; the model keeps answering with the plain caption.
        QCOMPARE(MainMenuBar().caption("FileMenu"), QString("File"));
        QCOMPARE(MainMenuBar().caption("WindowMenu"), QString("Window"));
    }

    void everyWindowsBarShowsTheEntriesAndBringsTheEditorForward()
    {
        QMainWindow terminal, editorWindow;
        WindowMenuBar* terminalBar = WindowMenuBar::InstallOn(&terminal);
        // Both bars exist before the first entry is opened, so they have to follow later changes
        // of the model and not just copy it when installed.
        WindowMenuBar* editorBar = WindowMenuBar::InstallOn(&editorWindow);
        QCOMPARE(entryActions(terminalBar).size(), 0);

        Editor one("one.txt (1)"), two("two.txt (2)");
        WinModule::OpenIJEditorWin(&one.window);
        WinModule::OpenIJEditorWin(&two.window);
        for (WindowMenuBar* bar : {terminalBar, editorBar}) {
            const QList<QAction*> entries = entryActions(bar);
            QCOMPARE(entries.size(), 2);
            QCOMPARE(entries.at(0)->text(), QString("one.txt (1)"));
            QCOMPARE(entries.at(1)->text(), QString("two.txt (2)"));
        }
        // Neither editor was ever shown, so becoming visible can come from the chosen action
        // alone.
        QVERIFY(!two.window.isVisible());
        entryActions(terminalBar).at(1)->trigger();
        QVERIFY(two.window.isVisible());
        // The other editor stays hidden, which shows that an action acts on its own window.
        QVERIFY(!one.window.isVisible());

        WinModule::CloseIJEditorWin(&one.window);
        // The actions are fetched afresh after each close, because a list taken earlier may still
        // hold entries that are gone.
        QCOMPARE(entryActions(editorBar).size(), 1);
        WinModule::CloseIJEditorWin(&two.window);
        QCOMPARE(entryActions(editorBar).size(), 0);
    }
};

HALVICK_TEST_MAIN(TestWindowMenu)
#include "tst_windowmenu.moc"
