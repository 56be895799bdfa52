// The board's screen reads back the lines the board's firmware reads
// for the same keys and output (every expected line here is what the
// firmware's console build entered, stored or answered for the same bytes).
#include "terminal/boardscreen.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Types the keys at the prompt; each line end enters a line, which is collected.
QByteArrayList Type(BoardScreen& screen, const QByteArray& keys)
{
    QByteArrayList entered;
    // The loop goes by the array's size, not up to a zero byte, so code 0 reaches the screen as a
    // key like the others.
    for (const char key : keys) {
        // A line end goes to enterLine() instead of typeKey(). The placeholder keeps a line that
        // is not known apart from a known empty line, which is collected as "".
        if (key == '\n')
            entered << screen.enterLine().value_or("(not known)");
        else
            screen.typeKey(key);
    }
    // Keys after the last line end are not collected but stay on the screen, so a later call on
    // the same screen goes on from them.
    return entered;
}

} // namespace

// Qt Test runs a slot's _data function first, then the slot once for each row. Each run makes its
// own BoardScreen, so no row sees another's text or cursor.
class TestBoardScreen : public QObject {
    Q_OBJECT
private slots:
    void typedLinesAreReadBackAsTheFirmwareReadsThem_data();
    void typedLinesAreReadBackAsTheFirmwareReadsThem();
    void printedRowsAreReadBackAsTyped_data();
    void printedRowsAreReadBackAsTyped();
    void anAnswerIsReadFromWhereInputStarted_data();
    void anAnswerIsReadFromWhereInputStarted();
    void locateAndClearMoveTheCursor();
    void aScreenNotKnownReadsWhatKeysAndOutputMadeKnown_data();
    void aScreenNotKnownReadsWhatKeysAndOutputMadeKnown();
};

void TestBoardScreen::typedLinesAreReadBackAsTheFirmwareReadsThem_data()
{
    QTest::addColumn<int>("startRow");  // on an empty screen; -1 hides the cursor
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArrayList>("entered");
    // 3 + 37 = 40 characters on rows of 32 cells: 8 of them wrap onto the second row.
    const QByteArray over2Rows = "1 '" + QByteArray(37, 'X');
    // 3 + 29 = 32 characters, which fill the row to its last cell with nothing wrapped.
    const QByteArray wholeRow = "1 '" + QByteArray(29, 'X');
    QTest::newRow("a typed line") << 0 << QByteArray("?7\n") << QByteArrayList{"?7"};
    // Code 28 is Left: the two of them put the cursor on the 1 of 12, and the text from there on
    // is still entered.
    QTest::newRow("the line end enters the whole line wherever the cursor is")
        << 0 << QByteArray("10 ?12\x1c\x1c\n") << QByteArrayList{"10 ?12"};
    QTest::newRow("a line over two rows") << 0 << over2Rows + "\n?1\n" << QByteArrayList{over2Rows, "?1"};
    QTest::newRow("a line that fills its row whole") << 0 << wholeRow + "\n?1\n" << QByteArrayList{wholeRow, "?1"};
    QTest::newRow("Up to a typed row enters it again")
        << 0 << QByteArray("500 ?5\n600 ?6\n\x1e\x1e\n") << QByteArrayList{"500 ?5", "600 ?6", "500 ?5"};
    // The third line end leaves the cursor at the start of row 1, which holds "600 ?6". Keys
    // insert there, so the new line pushes that text right and is read together with it.
    QTest::newRow("a line typed onto a row that holds text joins it")
        << 0 << QByteArray("500 ?5\n600 ?6\n\x1e\x1e\n10 PRINT 1\n")
        << QByteArrayList{"500 ?5", "600 ?6", "500 ?5", "10 PRINT 1600 ?6"};
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // \x14 would swallow the 10. The same holds for the other split literals after an escape.
    QTest::newRow("page down types before what was left on the last row")
        << 23 << QByteArray("5\x14" "10 ?1\n") << QByteArrayList{"10 ?15"};
    QTest::newRow("the line delete takes what was typed before the cursor")
        << 0 << QByteArray("5\x18?7\n") << QByteArrayList{"?7"};
    // Up goes from the row of the 5 to "20 ?2", which is deleted. The 5 stays on its own row and
    // so is not part of the line read.
    QTest::newRow("the line delete after Up takes the row above")
        << 0 << QByteArray("20 ?2\n5\x1e\x18" "10 ?1\n") << QByteArrayList{"20 ?2", "10 ?1"};
    // 30 X put in before AAAA make 34 characters, two more than a row holds. BBBB has to move
    // down, or those two would run into it and the line would be read with BBBB at its end.
    QTest::newRow("a line grown into the next row's text gets a row of its own")
        << 0 << "AAAA\nBBBB\n\x1e\x1e" + QByteArray(30, 'X') + "\n"
        << QByteArrayList{"AAAA", "BBBB", QByteArray(30, 'X') + "AAAA"};
    // The grown line takes rows 0 and 1, so two Downs from row 0 reach BBBB on row 2.
    QTest::newRow("the row it pushed down keeps its text")
        << 0 << "AAAA\nBBBB\n\x1e\x1e" + QByteArray(30, 'X') + "\x1f\x1f\n"
        << QByteArrayList{"AAAA", "BBBB", "BBBB"};
    // Inserted, the same keys would give "?9?12345".
    QTest::newRow("code 17 types over the row")
        << 0 << QByteArray("?12345\n\x1e\x11?9\n") << QByteArrayList{"?12345", "?92345"};
    QTest::newRow("code 16 moves the rest of the line to the next row")
        << 0 << QByteArray("?12\x1c\x10\n") << QByteArrayList{"2"};
    QTest::newRow("code 16 leaves the start of the line on its row")
        << 0 << QByteArray("?12\x1c\x10\x1e\n") << QByteArrayList{"?1"};
    // The length is given because the constructor would otherwise stop at the zero byte and lose
    // both it and the line end.
    QTest::newRow("code 0 puts an empty cell, which ends the line read")
        << 0 << QByteArray("?1\x1c\x00\n", 5) << QByteArrayList{"?"};
    QTest::newRow("code 14 puts a blank in at the cursor")
        << 0 << QByteArray("?12\x1c\x0e\n") << QByteArrayList{"?1 2"};
    // The two bytes after code 21 are column and row, each with 32 added: 0x20 is column 0 and
    // 0x25 is row 5.
    QTest::newRow("code 21 and its arguments move the cursor")
        << 0 << QByteArray("\x15\x20\x25?7\n") << QByteArrayList{"?7"};
    // The first 0x1e belongs to code 21 and the second is Up. Without the scroll, Up from row 1
    // would enter "?7" again.
    QTest::newRow("code 21 then a code below 32 scrolls")
        << 0 << QByteArray("?7\n\x15\x1e\x1e\n") << QByteArrayList{"?7", ""};
    QTest::newRow("a tab types two blanks") << 0 << QByteArray("?\t7\n") << QByteArrayList{"?  7"};
    // 33 characters put one X on the second row. Twenty Lefts take the cursor from offset 33 back
    // to 13, across the row's edge, and Backspace there takes one X.
    QTest::newRow("Backspace goes back over a wrapped row")
        << 23 << "1 '" + QByteArray(30, 'X') + QByteArray(20, '\x1c') + "\b\n"
        << QByteArrayList{"1 '" + QByteArray(29, 'X')};
    // The 43 characters wrap, and Home goes to the start of the line, not of the cursor's row:
    // Delete takes the 1.
    QTest::newRow("Home then Delete") << 23 << "1 '" + QByteArray(40, 'X') + "\x12\x7f\n"
                                      << QByteArrayList{" '" + QByteArray(40, 'X')};
    // The board reads the line from the memory before its screen.
    QTest::newRow("a hidden cursor takes no keys, and its line end reads no line known")
        << -1 << QByteArray("?1\n?2\n") << QByteArrayList{"(not known)", "?2"};
    QTest::newRow("CR does nothing") << 23 << QByteArray("?1\r\n") << QByteArrayList{"?1"};
    QTest::newRow("ESC does nothing") << 23 << QByteArray("?1\x1b" "5\n") << QByteArrayList{"?15"};
}

void TestBoardScreen::typedLinesAreReadBackAsTheFirmwareReadsThem()
{
    QFETCH(int, startRow);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArrayList, entered);
    BoardScreen screen;
    screen.locate(0, startRow);
    QCOMPARE(Type(screen, keys), entered);
}

// What the board printed before the keys; output goes in overwrite mode.
void TestBoardScreen::printedRowsAreReadBackAsTyped_data()
{
    QTest::addColumn<QByteArray>("typedBefore");
    QTest::addColumn<QByteArray>("printed");
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArrayList>("entered");
    // LIST is on row 0 and the output on rows 1 to 3, so three Ups from row 4 reach "500 ?5". Keys
    // insert again although the output before them overwrote.
    QTest::newRow("a listed row, and the next line typed onto the row below it")
        << QByteArray("LIST\n") << QByteArray("500 ?5\n600 ?6\nOK\n") << QByteArray("\x1e\x1e\x1e\n10 PRINT 1\n")
        << QByteArrayList{"500 ?5", "10 PRINT 1600 ?6"};
    QTest::newRow("a line typed after a listing joins the row of its OK")
        << QByteArray("LIST\n") << QByteArray("500 ?5\n600 ?6\nOK\n") << QByteArray("\x1e\x1e\n20 PRINT 2\n")
        << QByteArrayList{"600 ?6", "20 PRINT 2OK"};
    // 1 CLS:LC 0,5:?"SCORE";:LC 0,4 (page up and code 12 clear as CLS), then RUN's OK on row 4.
    QTest::newRow("a program left its cursor above its output")
        << QByteArray("RUN\n") << QByteArray("\x13\x0c\x15\x20\x25SCORE\x15\x20\x24OK\n") << QByteArray("10 PRINT 1\n")
        << QByteArrayList{"10 PRINT 1SCORE"};
    // Code 21 with 0x20 twice goes to column 0, row 0. "77OK" replaces the four cells of "1234"
    // and the rest of the row stays.
    QTest::newRow("output overwrites a row")
        << QByteArray() << QByteArray("1234 '56\n\x15\x20\x20" "77OK\n") << QByteArray("\x1e\n")
        << QByteArrayList{"77OK '56"};
}

void TestBoardScreen::printedRowsAreReadBackAsTyped()
{
    QFETCH(QByteArray, typedBefore);
    QFETCH(QByteArray, printed);
    QFETCH(QByteArray, keys);
    QFETCH(QByteArrayList, entered);
    BoardScreen screen;
    // The lines entered here are dropped: the call is made for what it leaves on the screen.
    Type(screen, typedBefore);
    screen.print(printed);
    QCOMPARE(Type(screen, keys), entered);
}

// 10 INPUT "N?",A: the firmware printed the answer's value.
void TestBoardScreen::anAnswerIsReadFromWhereInputStarted_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("typed") << QByteArray("21") << QByteArray("21");
    QTest::newRow("nothing") << QByteArray() << QByteArray();
    QTest::newRow("Backspace") << QByteArray("12\b3") << QByteArray("13");
    QTest::newRow("Backspace and Left do nothing at the answer's start") << QByteArray("\b\b\x1c" "5")
                                                                          << QByteArray("5");
    // The extra Lefts stop before the 5 and the Backspaces find nothing to take, so the 9 goes in
    // before it.
    QTest::newRow("Left stops at the answer's start") << QByteArray("5\x1c\x1c\x1c\x1c\b\b9") << QByteArray("95");
    QTest::newRow("Up, Down and ESC do nothing") << QByteArray("5\x1e\x1f\x1b" "7") << QByteArray("57");
    QTest::newRow("code 17 types over the answer") << QByteArray("12\x1c\x1c\x11" "69") << QByteArray("69");
    // Unlike Left, Home passes the answer's start and goes to column 0. Two Rights (code 29) cross
    // "N?" again, and the 3 goes in before the 7.
    QTest::newRow("Home goes back over the prompt") << QByteArray("7\x12\x1d\x1d" "3") << QByteArray("37");
    // The prompt takes two cells, so 30 zeros fit on the first row and the last three characters
    // wrap.
    QTest::newRow("an answer over two rows") << QByteArray(32, '0') + '7' << QByteArray(32, '0') + '7';
}

void TestBoardScreen::anAnswerIsReadFromWhereInputStarted()
{
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, answer);
    BoardScreen screen;
    screen.print("N?");
    // Must follow the prompt's output and come before the first key: the cursor's place now,
    // column 2, is where the answer is read from.
    screen.startAnswer();
    for (const char key : keys)
        screen.typeAnswerKey(key);
    QCOMPARE(screen.answer(), answer);
}

void TestBoardScreen::locateAndClearMoveTheCursor()
{
    BoardScreen screen;
    screen.print("ABC\nDEF");
    // A position past the right or bottom edge is held to the last column and row; a negative one
    // hides the cursor instead.
    screen.locate(40, 30);
    QCOMPARE(screen.cursorColumn(), BoardScreen::kColumns - 1);
    QCOMPARE(screen.cursorRow(), BoardScreen::kRows - 1);
    screen.locate(-3, -1);
    QVERIFY(screen.isCursorHidden());
    // With the cursor hidden neither output nor keys change the rows, as the two row checks below
    // show.
    screen.print("XYZ");
    screen.typeKey('Q');
    QCOMPARE(screen.rowText(0), QByteArray("ABC"));
    QCOMPARE(screen.rowText(1), QByteArray("DEF"));
    // The cursor comes back at the top left, not at the last cell where it stood before it was
    // hidden.
    screen.revealCursor();
    QCOMPARE(screen.cursorColumn(), 0);
    QCOMPARE(screen.cursorRow(), 0);
    screen.clear();
    QVERIFY(screen.isBlank());
    QCOMPARE(screen.cursorColumn(), 0);
    QCOMPARE(screen.cursorRow(), 0);
}

// A screen seen over the serial line, whose cells and cursor were not known
// at first: what the board reads at a line end is known where the keys and
// the output since then decide it, whatever the cells not known held.
void TestBoardScreen::aScreenNotKnownReadsWhatKeysAndOutputMadeKnown_data()
{
    QTest::addColumn<QByteArray>("keys");    // typed after the screen was forgotten
    QTest::addColumn<QByteArray>("printed");  // then printed
    QTest::addColumn<QByteArray>("edit");     // then typed: the last line end is read
    QTest::addColumn<QByteArray>("entered");  // "(not known)" where the screen does not tell
    // Page down goes to the start of the last row and code 12 clears from the cursor on. Left and
    // the second code 12 clear the end of the row above where it runs on into this one, so its
    // text cannot join the prompt's line. The last page down returns.
    const QByteArray promptRow("\x14\x0c\x1c\x0c\x14");
    QTest::newRow("nothing puts the cursor anywhere") << QByteArray("?1") << QByteArray() << QByteArray("\n")
                                                      << QByteArray("(not known)");
    // Page down makes the cursor's place known but not the row's cells, and whatever they hold
    // would be read with the keys.
    QTest::newRow("page down, then keys on a row not known")
        << QByteArray("\x14?1") << QByteArray() << QByteArray("\n") << QByteArray("(not known)");
    QTest::newRow("the prompt's row, whatever the row above held")
        << promptRow << QByteArray() << QByteArray("?1\n") << QByteArray("?1");
    QTest::newRow("a listed line edited at its end")
        << promptRow + "LIST\n" << QByteArray("10 PRINT 1\nOK\n") << QByteArray("\x1e\x1e\x17" "0\n")
        << QByteArray("10 PRINT 10");
    QTest::newRow("a command entered again")
        << promptRow + "?7\n" << QByteArray("7\nOK\n") << QByteArray("\x1e\x1e\x1e\n") << QByteArray("?7");
    // Two lines are entered here. The first is the listed line, which leaves the cursor on the OK
    // that LIST is then inserted before.
    QTest::newRow("a line typed after an edit joins the row of its OK")
        << promptRow + "LIST\n" << QByteArray("10 PRINT 1\nOK\n") << QByteArray("\x1e\x1e\n" "LIST\n")
        << QByteArray("LISTOK");
    QTest::newRow("Up onto a row never seen") << promptRow << QByteArray() << QByteArray("\x1e\x1e\n")
                                              << QByteArray("(not known)");
    QTest::newRow("keys after the cursor went over, the line deleted")
        << promptRow + "?1\n" << QByteArray("1\nOK\n") << QByteArray("\x11\x1d\x1d\x1d\x1d?1\x18?1\n")
        << QByteArray();
    // OK lands on row 0 and the cursor on row 1, so the second Up has no row left to go to and
    // stays on OK.
    QTest::newRow("CLS's codes clear the whole screen")
        << QByteArray() << QByteArray("\x13\x0cOK\n") << QByteArray("\x1e\x1e\n") << QByteArray("OK");
}

void TestBoardScreen::aScreenNotKnownReadsWhatKeysAndOutputMadeKnown()
{
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, printed);
    QFETCH(QByteArray, edit);
    QFETCH(QByteArray, entered);
    BoardScreen screen;
    // Must come before the keys and output: what they make known afterwards is what the row tests.
    screen.forget();
    Type(screen, keys);
    screen.print(printed);
    const QByteArrayList lines = Type(screen, edit);
    // back() needs at least one entry, so every row's edit has to hold a line end. Lines entered
    // before the last are not compared.
    QCOMPARE(lines.back(), entered);
}

HALVICK_TEST_APPLESS_MAIN(TestBoardScreen)
#include "tst_boardscreen.moc"
