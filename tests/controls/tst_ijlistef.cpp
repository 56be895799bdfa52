// The program text area: its clipboard commands go through the board text
// conversions, its context menu, its caret report and its case change.
#include "controls/ijlistef.h"
#include "testmain.h"

#include "recordingmessageservice.h"

#include "menus/menucommandtarget.h"
#include "menus/windowmenubar.h"
#include "prefs/preferclass.h"
#include "services/localize.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// A host window standing in for the program editor: it handles Undo and
// inserts what the area hands it on Paste.
class Host : public QWidget, public MenuCommandTarget {
public:
    Host()
    {
        // The area does not insert pasted text itself; it hands the converted text over by this
        // signal. Recording it before inserting lets a test tell what was handed over from what
        // ended up in the document.
        connect(&area, &IjListEF::Paste, this, [this](const QString& text) {
            pasted << text;
            area.textCursor().insertText(text);
        });
        // The count is at least 1 after the increment, so the handler returns true on each call
        // and undos tells how often it ran.
        mHandlers.add(QStringLiteral("EditUndo"), [this](int) { return ++undos > 0; });
        show();
        area.setFocus();
    }
    const MenuHandlers& menuHandlers() const override { return mHandlers; }

    MenuHandlers mHandlers;
    // A member that is also a child widget: it is destroyed before the QWidget base and leaves its
    // parent's child list, so it is not deleted twice.
    IjListEF area{this};
    QStringList pasted;
    int undos = 0;
};

void Select(QPlainTextEdit& area, int start, int length)
{
    // The first position sets the anchor, the second moves only the caret, so the range is start
    // up to but not including start + length. A length of 0 leaves a bare caret.
    QTextCursor cursor(area.document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area.setTextCursor(cursor);
}

QString Clipboard()
{
    return QGuiApplication::clipboard()->text();
}

QStringList ItemNames(QMenu* menu)
{
    QStringList names;
    // Separators have no name to compare, so they are listed as "-" and the grouping can be
    // checked as well.
    for (QAction* action : menu->actions())
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return names;
}

// Finds a menu item by object name, which stays the same when the visible text is translated.
// Callers use the result unchecked, so they must ask for an item the menu has.
QAction* Item(QMenu* menu, const QString& name)
{
    for (QAction* action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

// Board text of a line with the katakana "ア" (board code 0xB1) as its display glyph.
const QString kKanaLine = QStringLiteral("10 PRINT \"") + QChar(0x100 + 0xB1) + QStringLiteral("\"");

} // namespace

// Runs the text area on its own or inside Host, which plays the window around it. Copy and cut
// leave the area through the clipboard in readable form; paste comes back through the Paste signal
// and Undo through the host's handler. The same conversions are reached in several ways, by direct
// call, key, Qt slot, menu bar and context menu, and each way is checked. Every test starts with
// "before" on the clipboard.
class TestIjListEF : public QObject {
    Q_OBJECT
private slots:
    // A known text on the clipboard lets a test tell an emptied clipboard from an untouched one.
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("before")); }
    // The font size test points the global at an object on its own stack, so it has to be reset
    // even when that test stops early.
    void cleanup() { AppModule::gPref = nullptr; }

    void fontSizeComesFromTheEditorPreference_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<double>("pointSize");  // 0: the text area's own size
        QTest::newRow("default") << QStringLiteral("12") << 12.0;
        QTest::newRow("with a fraction") << QStringLiteral("10.5") << 10.5;
        // Text that is no number must not end in a font of size 0; the area keeps the size a plain
        // QPlainTextEdit has.
        QTest::newRow("not a number") << QStringLiteral("big") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void fontSizeComesFromTheEditorPreference()
    {
        QFETCH(QString, preference);
        QFETCH(double, pointSize);
        // Declared before the area so that the preferences outlive it, and set in gPref before the
        // area is built.
        PreferClass pref;
        pref.mFontSize[1] = preference;
        AppModule::gPref = &pref;
        IjListEF area;
        QCOMPARE(area.font().pointSizeF(), pointSize > 0 ? pointSize : QPlainTextEdit().font().pointSizeF());
        QCOMPARE(area.toPlainText(), QString());
    }

    void copyPutsTheReadableForm()
    {
        // Has to exist before the copy to record the messages shown meanwhile; a plain copy must
        // show none.
        RecordingMessageService messages;
        Host host;
        host.area.setPlainText(kKanaLine + "\n20 END");
        host.area.selectAll();
        QVERIFY(host.area.EditCopy());
        // The board glyph 0x1B1 leaves as the half-width katakana U+FF71, and the line break as
        // \n, although a QTextCursor's selectedText has U+2029 there. The document itself keeps
        // the board glyph.
        QCOMPARE(Clipboard(), QStringLiteral("10 PRINT \"\uFF71\"\n20 END"));
        QCOMPARE(host.area.toPlainText(), kKanaLine + "\n20 END");
        QVERIFY(messages.messages.isEmpty());
    }

    void copyAndCutWithoutSelectionEmptyTheClipboard()
    {
        Host host;
        host.area.setPlainText("10 END");
        QVERIFY(host.area.EditCopy());
        QCOMPARE(Clipboard(), QString());
        // The copy has just emptied the clipboard, so it is filled again to make the effect of the
        // cut visible.
        QGuiApplication::clipboard()->setText("before");
        QVERIFY(host.area.EditCut());
        QCOMPARE(Clipboard(), QString());
        QCOMPARE(host.area.toPlainText(), QStringLiteral("10 END"));
    }

    void cutTakesTheSelectionOut()
    {
        Host host;
        host.area.setPlainText(kKanaLine);
        // Positions 9 to 11 are the opening quote, the glyph and the closing quote, which leaves
        // "10 PRINT " with its space.
        Select(host.area, 9, 3);
        host.area.EditCut();
        QCOMPARE(Clipboard(), QStringLiteral("\"\uFF71\""));
        QCOMPARE(host.area.toPlainText(), QStringLiteral("10 PRINT "));
    }

    void pasteFoldsFullWidthForTheHost_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("pasted");
        QTest::newRow("letters, digits, ideographic space")
            << QStringLiteral("ＰＲＩＮＴ　１２") << QStringLiteral("PRINT 12");
        // The reverse of copying: katakana turn into the display glyphs 0x100 + 0xB1 and 0x100 +
        // 0xB2.
        QTest::newRow("katakana become board glyphs") << QStringLiteral("アイ") << (QString(QChar(0x1B1)) + QChar(0x1B2));
        QTest::newRow("plain text passes") << QStringLiteral("10 CLS\n") << QStringLiteral("10 CLS\n");
    }
    void pasteFoldsFullWidthForTheHost()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, pasted);
        Host host;
        QGuiApplication::clipboard()->setText(clipboard);
        QVERIFY(host.area.EditPaste());
        // One paste gives one signal, and the text it carries is already converted, so the host
        // inserts it as it is.
        QCOMPARE(host.pasted, QStringList{pasted});
        QCOMPARE(host.area.toPlainText(), pasted);
    }

    void pasteWithoutAHostLeavesTheText()
    {
        IjListEF area;
        area.setPlainText("10 END");
        QGuiApplication::clipboard()->setText("20 CLS");
        // With nobody connected to Paste the command still returns true, but nothing is inserted.
        QVERIFY(area.EditPaste());
        QCOMPARE(area.toPlainText(), QStringLiteral("10 END"));
    }

    void pasteOfAnEmptyClipboardDoesNothing()
    {
        Host host;
        QGuiApplication::clipboard()->clear();
        QVERIFY(host.area.EditPaste());
        // Checks the signal and not only the text: an empty clipboard must not even reach the
        // host.
        QVERIFY(host.pasted.isEmpty());
    }

    void keysGoThroughTheConversions()
    {
        Host host;
        host.area.setPlainText(kKanaLine);
        host.area.selectAll();
        QTest::keyClick(&host.area, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("10 PRINT \"\uFF71\""));
        QGuiApplication::clipboard()->setText(QStringLiteral("ＡＢ"));
        // The whole text is still selected from the copy, so the host's insertion replaces it and
        // only "AB" remains for the cut below.
        QTest::keyClick(&host.area, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(host.pasted, QStringList{"AB"});
        QCOMPARE(host.area.toPlainText(), QStringLiteral("AB"));
        host.area.selectAll();
        QTest::keyClick(&host.area, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(Clipboard(), QStringLiteral("AB"));
        QCOMPARE(host.area.toPlainText(), QString());
    }

    void qtsOwnClipboardSlotsGoThroughTheConversions()
    {
        Host host;
        host.area.setPlainText(kKanaLine);
        host.area.selectAll();
        // Qt's copy and paste slots have to give the same results as EditCopy and EditPaste, with
        // pasted text still going to the host.
        host.area.copy();
        QCOMPARE(Clipboard(), QStringLiteral("10 PRINT \"\uFF71\""));
        QGuiApplication::clipboard()->setText(QStringLiteral("ＡＢ"));
        host.area.paste();
        QCOMPARE(host.pasted, QStringList{"AB"});
    }

    void undoKeyGoesToTheHost()
    {
        Host host;
        host.area.setPlainText("10 END");
        QTest::keyClicks(&host.area, "X");
        QTest::keyClick(&host.area, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(host.undos, 1);
        // The typed X is still there: the key ran the host's handler and did not also undo in the
        // text area's own history.
        QCOMPARE(host.area.toPlainText(), QStringLiteral("X10 END"));
    }

    void menuBarItemsReachTheArea()
    {
        Host host;
        WindowMenuBar* bar = WindowMenuBar::InstallOn(&host);
        host.area.setPlainText(kKanaLine);
        host.area.selectAll();
        // Triggering a disabled action does nothing, so the items are refreshed after the
        // selection is made.
        bar->refreshEnabling();
        bar->item("EditCopy")->trigger();
        QCOMPARE(Clipboard(), QStringLiteral("10 PRINT \"\uFF71\""));
        QTest::keyClick(&host.area, Qt::Key_Z, Qt::ControlModifier);
        // With the menu bar installed the key could be taken both as its shortcut and by the area;
        // a count of 1 shows that Undo runs once.
        QCOMPARE(host.undos, 1);
    }

    void contextMenuWithoutSelection()
    {
        Host host;
        host.area.setPlainText("10 END");
        // The caller owns the menu that ConstructContextualMenu returns, so the unique_ptr deletes
        // it.
        std::unique_ptr<QMenu> menu(host.area.ConstructContextualMenu());
        // The two separators in a row after EditSelectAll enclose the place of the number items,
        // which is empty without a selection.
        QCOMPARE(ItemNames(menu.get()),
                 QStringList({"EditUndo", "EditHistology", "-", "EditCut", "EditCopy", "EditPaste", "-",
                              "EditSelectAll", "-", "-", "EditUppercase", "EditLowercase", "-",
                              "EditCopyAsMicroBitJS", "-"}));
        QCOMPARE(Item(menu.get(), "EditCut")->text(), Localize::kCut());
        QCOMPARE(Item(menu.get(), "EditUppercase")->text(), QStringLiteral("Uppercase"));
        QCOMPARE(Item(menu.get(), "EditCopy")->shortcut(), QKeySequence(QKeySequence::Copy));
    }

    void contextMenuWithSelectionOffersTheNumberItems()
    {
        Host host;
        host.area.setPlainText("10 A=255");
        // Position 5 is the first digit of 255; one selected character is enough for the number
        // items to appear.
        Select(host.area, 5, 1);
        std::unique_ptr<QMenu> menu(host.area.ConstructContextualMenu());
        const QStringList names = ItemNames(menu.get());
        // Entry 8 is the first of the two separators, so this slice holds both of them and the
        // five items between.
        QCOMPARE(names.mid(8, 7), QStringList({"-", "EdittoBIN", "EdittoDEC", "EdittoHEX", "EdittoMIXD",
                                               "EdittoMIXH", "-"}));
        QCOMPARE(Item(menu.get(), "EdittoMIXD")->text(), Localize::ktoMIXD());
    }

    void contextItemsRunTheHandlersOfTheirName()
    {
        Host host;
        host.area.setPlainText(kKanaLine);
        host.area.selectAll();
        std::unique_ptr<QMenu> menu(host.area.ConstructContextualMenu());
        Item(menu.get(), "EditCopy")->trigger();
        QCOMPARE(Clipboard(), QStringLiteral("10 PRINT \"\uFF71\""));
        Item(menu.get(), "EditUndo")->trigger();
        QCOMPARE(host.undos, 1);
        // Host has a handler for EditUndo but none for EditHistology, and that item comes up
        // disabled.
        QVERIFY(!Item(menu.get(), "EditHistology")->isEnabled());
        QSignalSpy microBit(&host.area, &IjListEF::CopyAsMicroBitJS);
        Item(menu.get(), "EditCopyAsMicroBitJS")->trigger();
        QCOMPARE(microBit.count(), 1);
        // Dropping the selection first makes sure the full selection afterwards comes from
        // EditSelectAll.
        Select(host.area, 2, 0);
        Item(menu.get(), "EditSelectAll")->trigger();
        QCOMPARE(host.area.textCursor().selectedText(), kKanaLine);
    }

    void caseChangeConvertsTheWholeProgramAndKeepsTheSelection()
    {
        Host host;
        host.area.setPlainText("10 print \"abc\"\n20 goto 10");
        // Only "pr" is selected, yet the whole program is converted. The text keeps its length, so
        // the same positions hold "PR" afterwards.
        Select(host.area, 3, 2);
        QSignalSpy refresh(&host.area, &IjListEF::RefreshSyntaxColor);
        QVERIFY(host.area.EditUppercase());
        // Keywords change on both lines, but the quoted "abc" keeps its case.
        QCOMPARE(host.area.toPlainText(), QStringLiteral("10 PRINT \"abc\"\n20 GOTO 10"));
        // mPrevCheck has to follow the converted text, and one conversion asks for one
        // recolouring.
        QCOMPARE(host.area.mPrevCheck, host.area.toPlainText());
        QCOMPARE(host.area.textCursor().selectionStart(), 3);
        QCOMPARE(host.area.textCursor().selectedText(), QStringLiteral("PR"));
        QCOMPARE(refresh.count(), 1);
        host.area.EditLowercase();
        QCOMPARE(host.area.toPlainText(), QStringLiteral("10 print \"abc\"\n20 goto 10"));
    }

    void caretIsReportedAsColumnAndLine()
    {
        Host host;
        host.area.setPlainText("10 CLS\n20 END");
        QSignalSpy position(&host.area, &IjListEF::SelPos);
        Select(host.area, 9, 0);
        QCOMPARE(position.last(), QVariantList({3, 2}));
        Select(host.area, 0, 0);
        QCOMPARE(position.last(), QVariantList({1, 1}));
    }

    void sendSelectionButtonFollowsTheSelection()
    {
        Host host;
        QPushButton send;
        // The area is given a plain pointer to a button on the stack, so it may switch the button
        // but must not delete it.
        host.area.mSendSel = &send;
        host.area.setPlainText("10 CLS");
        Select(host.area, 1, 1);
        QVERIFY(send.isEnabled());
        // The same caret position without a length: it is the missing selection, not the place,
        // that disables the button.
        Select(host.area, 1, 0);
        QVERIFY(!send.isEnabled());
    }
};

HALVICK_TEST_MAIN(TestIjListEF)
#include "tst_ijlistef.moc"
