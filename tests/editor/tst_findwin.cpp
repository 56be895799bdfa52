// The find and replace window of an editor: its layout, finding with and
// without wrapping (overlapping occurrences one after another), letter case
// folding of A-Z only, replacing, replace-all growth, the enabling of its
// buttons and the board-character popups.
#include "editorfixture.h"
#include "testenvironment.h"
#include "testmain.h"

#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/findwin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

namespace {

// Puts the anchor at start and the caret at start + length, so a length of 0 leaves a bare caret.
// ListEF is read from the editor at the time of the call, so the selection lands in the area then
// in view. Both offsets must lie inside the document, because QTextCursor ignores a position out
// of range.
void Select(EditWin* editor, int start, int length)
{
    QTextCursor cursor(editor->ListEF->document());
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    // The local cursor is separate from the widget's own, so nothing is selected on screen until
    // it is handed back here.
    editor->ListEF->setTextCursor(cursor);
}

// Returns start and length, not start and end, to match the arguments of Select. selectionStart()
// is the lower offset whichever way the selection was made, and a bare caret at 3 gives {3, 0}.
std::pair<int, int> Selection(EditWin* editor)
{
    const QTextCursor cursor = editor->ListEF->textCursor();
    return {cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
}

} // namespace

// Each test gets a fresh fixture from init, makes an editor in it and opens the find window
// through the editor's own action. Results are read back from the editor's selection or text and
// from the fixture's count of beeps.
class TestFindWin : public QObject {
    Q_OBJECT
private slots:
    // Runs once before everything else. If it fails, Qt Test executes none of the test functions,
    // so a run without the board fonts stops here.
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    // Runs before each test and each data row. lastWrapAroundValue is static and outlives the
    // fixture, so without the reset the test that switches wrapping off would change the searches
    // of the tests after it.
    void init()
    {
        mFixture = std::make_unique<EditorFixture>();
        FindWin::lastWrapAroundValue = true;
    }
    void cleanup() { mFixture.reset(); }

    // Although it stands among the slots, Qt Test does not run this as a test, because it takes an
    // argument and returns a value.
    FindWin* Open(EditWin* editor)
    {
        editor->_EditFind_Action(0);
        return editor->mFW;
    }

    void findOpensOneWindowPerEditorNamedAfterIt()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 PRINT"), mFixture->Path("p.txt"));
        FindWin* window = Open(editor);
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), QStringLiteral("Find and Replace (p.txt (1))"));
        QCOMPARE(window->txtToFind()->font().family(), mFixture->pref->mIchigoJamFont[1]);
        // A second Find must bring back the same window, so the pointers are compared and not just
        // checked for null.
        editor->_EditFind_Action(0);
        QCOMPARE(editor->mFW.data(), window);
        // No term has been entered yet, so there is nothing to find or replace and all four
        // buttons must be off.
        for (QPushButton* button : {window->btnReplaceAll(), window->btnReplace(), window->btnReplaceAndFind(),
                                    window->btnNext()})
            QVERIFY(!button->isEnabled());
        QVERIFY(window->wrapAround()->isChecked());
        QVERIFY(!window->txtToFindx()->isVisible());
        QVERIFY(!window->findVariable()->isVisible());
        QCOMPARE(window->btnNext()->text(), QStringLiteral("Find"));
        QVERIFY(window->btnNext()->isDefault());
        window->close();
        // Lets the event loop handle what close() has posted, such as a deferred deletion, before
        // mFW is expected to be null.
        QTest::qWait(1);
        QVERIFY(!editor->mFW);
        QVERIFY(Open(editor) != nullptr);
    }

    void closingTheEditorClosesItsFindWindow()
    {
        EditWin* editor = mFixture->Make(1);
        // A QPointer turns null when its window is deleted, so the last check can accept either a
        // deleted or a merely hidden window without touching freed memory.
        const QPointer<FindWin> window = Open(editor);
        editor->close();
        QTest::qWait(1);
        QVERIFY(!window || !window->isVisible());
    }

    void overlappingOccurrencesAreFoundOneAfterAnother()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("aaaa"), mFixture->Path("a.txt"));
        FindWin* window = Open(editor);
        Select(editor, 0, 0);
        window->txtToFind()->setText(QStringLiteral("aa"));
        QVERIFY(window->btnNext()->isEnabled());
        // In "aaaa" the term "aa" starts at 0, 1 and 2. Each search must therefore go on one
        // character after the start of the last match; going on from its end would skip the match
        // at 1. The fourth click wraps round to 0, and does so without a beep.
        const QList<std::pair<int, int>> expected = {{0, 2}, {1, 2}, {2, 2}, {0, 2}};
        for (const auto& place : expected) {
            window->btnNext()->click();
            QCOMPARE(Selection(editor), place);
        }
        QCOMPARE(window->btnNext()->text(), QStringLiteral("Next"));
        QCOMPARE(mFixture->messages.beeps, 0);
    }

    void withoutWrappingATermBeforeTheCaretBeeps()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("PRINT 1:CLS"), mFixture->Path("w.txt"));
        FindWin* window = Open(editor);
        // The click has to reach the static value as well as the check box, since that value is
        // what the next line reads.
        window->wrapAround()->click();
        QVERIFY(!FindWin::lastWrapAroundValue);
        window->txtToFind()->setText(QStringLiteral("print"));
        // The only match starts at 0, before the caret at 3, so a search without wrapping fails.
        // It must beep once and leave the caret where it was.
        Select(editor, 3, 0);
        window->btnNext()->click();
        QCOMPARE(mFixture->messages.beeps, 1);
        QCOMPARE(Selection(editor), std::make_pair(3, 0));
    }

    // The column found holds the expected start of the match, or -1 when the search must fail.
    // U+0160 and U+0161 are upper and lower case of one letter in Unicode, so an ordinary
    // case-insensitive search would match them; here they are two different board glyphs.
    void lettersFoldButBoardGlyphsDoNot_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<int>("found");
        QTest::newRow("print finds PRINT") << "10 PRINT" << "print" << 3;
        QTest::newRow("a glyph finds only itself") << "\u0161\u0141" << "\u0141" << 1;
        QTest::newRow("no glyph is the case partner of another") << "\u0161" << "\u0160" << -1;
    }

    void lettersFoldButBoardGlyphsDoNot()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(int, found);
        EditWin* editor = mFixture->Make(1, text, mFixture->Path("g.txt"));
        FindWin* window = Open(editor);
        window->txtToFind()->setText(term);
        Select(editor, 0, 0);
        window->findNextWord(0);
        if (found < 0)
            QCOMPARE(mFixture->messages.beeps, 1);
        else
            QCOMPARE(Selection(editor), std::make_pair(found, int(term.size())));
    }

    void replaceIsEnabledWhileTheSelectionIsTheTerm()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("Print PRIN"), mFixture->Path("e.txt"));
        FindWin* window = Open(editor);
        window->txtToFind()->setText(QStringLiteral("PRINT"));
        Select(editor, 0, 5);
        // Calling the timer's action directly updates the buttons at once. "Print" counts as the
        // term "PRINT" because letter case is ignored.
        window->ReplaceTimer_Action();
        QVERIFY(window->btnReplace()->isEnabled());
        QVERIFY(window->btnReplaceAndFind()->isEnabled());
        Select(editor, 6, 4);
        // "PRIN" is only the beginning of the term, so it must not count. This time the running
        // timer has to notice the change, hence the check that retries until it holds.
        QTRY_VERIFY(!window->btnReplace()->isEnabled());
        window->txtToFind()->clear();
        QVERIFY(!window->btnNext()->isEnabled());
        QVERIFY(!window->btnReplaceAll()->isEnabled());
    }

    void replaceAndFindReplacesThenSearchesOnwards()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("A B A B"), mFixture->Path("rf.txt"));
        FindWin* window = Open(editor);
        window->txtToFind()->setText(QStringLiteral("A"));
        window->txtToReplace()->setText(QStringLiteral("XYZ"));
        Select(editor, 0, 1);
        window->ReplaceTimer_Action();
        window->btnReplaceAndFind()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("XYZ B A B\n"));
        // Replacing the A at 0 gives "XYZ B A B", in which the next A is at 6. The search has to
        // start after the inserted text and use offsets of the changed document.
        QCOMPARE(Selection(editor), std::make_pair(6, 1));
        // click() does nothing on a disabled button, so the state is brought up to date for the
        // new selection first.
        window->ReplaceTimer_Action();
        window->btnReplace()->click();
        QCOMPARE(editor->ProgramText(), QStringLiteral("XYZ B XYZ B\n"));
        QVERIFY(editor->SyntaxAnalizeTimer()->isActive());
        // Nothing selected (before the next tick disables it): Replace changes nothing.
        Select(editor, 0, 0);
        // Calls the action itself and not the button, so the action's own check of the selection
        // is tested whatever the button's state.
        window->btnReplace_Action();
        QCOMPARE(editor->ProgramText(), QStringLiteral("XYZ B XYZ B\n"));
    }

    // With "a" replaced by "aa", a search that looked at inserted text again would keep finding
    // new matches. Going on behind each replacement turns "aXa" into "aaXaa" and ends.
    void replaceAllReplacesEveryOccurrenceOnce_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("after");
        QTest::newRow("growth is not searched again") << "aXa" << "a" << "aa" << "aaXaa\n";
        QTest::newRow("letter case ignored") << "Abab" << "ab" << "AB" << "ABAB\n";
        QTest::newRow("no occurrence") << "CLS" << "LIST" << "RUN" << "CLS\n";
    }

    void replaceAllReplacesEveryOccurrenceOnce()
    {
        QFETCH(QString, text);
        QFETCH(QString, term);
        QFETCH(QString, replacement);
        QFETCH(QString, after);
        EditWin* editor = mFixture->Make(1, text, mFixture->Path("ra.txt"));
        FindWin* window = Open(editor);
        window->txtToFind()->setText(term);
        window->txtToReplace()->setText(replacement);
        window->btnReplaceAll()->click();
        QCOMPARE(editor->ProgramText(), after);
    }

    void findWorksOnTheAreaInView()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 CLS"), mFixture->Path("v.txt"));
        FindWin* window = Open(editor);
        // The find window was opened before this click makes the second area the current one. The
        // search must therefore look up ListEF when it runs, not keep the area it was opened with.
        editor->WrapBB()->click();
        window->txtToFind()->setText(QStringLiteral("CLS"));
        window->btnNext()->click();
        QCOMPARE(editor->ListEF, editor->ListEFw(1));
        QCOMPARE(Selection(editor), std::make_pair(3, 3));
    }

    void theCharacterPopupsTypeBoardGlyphs()
    {
        EditWin* editor = mFixture->Make(1);
        FindWin* window = Open(editor);
        QComboBox* findChars = window->CharPM(0);
        QCOMPARE(findChars->count(), FindWin::kCharRows);
        QCOMPARE(findChars->itemText(0), QString(QChar(0x100)));
        QCOMPARE(findChars->itemText(31), QString(QChar(0x11F)));
        // The rows cover two separate ranges: rows 0 to 31 are U+0100 to U+011F, and from row 32
        // on the character is U+0180 plus the row less 32. Row 159 thus gives U+0180 + 127 =
        // U+01FF.
        QCOMPARE(findChars->itemText(32), QString(QChar(0x180)));
        QCOMPARE(findChars->itemText(159), QString(QChar(0x1FF)));
        window->txtToFind()->setText(QStringLiteral("AB"));
        // With "A" selected the glyph replaces it and "B" stays, as if the glyph had been typed.
        window->txtToFind()->setSelection(0, 1);
        findChars->setCurrentIndex(32);
        QCOMPARE(window->txtToFind()->text(), QStringLiteral("\u0180B"));
        // The popup must fall back to no selection after each pick. A combo box reports no change
        // when its current row is set again, so otherwise the same glyph could not be typed twice
        // in a row.
        QCOMPARE(findChars->currentIndex(), -1);
        findChars->setCurrentIndex(32);
        QCOMPARE(window->txtToFind()->text(), QStringLiteral("\u0180\u0180B"));
        window->CharPM(1)->setCurrentIndex(0);
        QCOMPARE(window->txtToReplace()->text(), QString(QChar(0x100)));
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestFindWin)
#include "tst_findwin.moc"
