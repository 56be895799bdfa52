// The monitor's character interpreter: bytes the board shows become cells and
// cursor moves as on the board's own screen, its echo of what it was sent
// drawn as typed keys, whatever the bytes and however the chunks are cut.
#include "monscreentext.h"
#include "monitor/moninterpreter.h"
#include "monitor/monscreensize.h"
#include "monitor/monvram.h"
#include "testmain.h"

#include <QPoint>
#include <QtTest>

#include <random>

using MonScreenText::Rows;

namespace {

// What the monitor is given: the board's output (with its echo of what it
// was sent among it), keys sent to the board that it has not echoed (yet),
// keys typed and echoed by the board one at a time, or keys sent with the
// terminal's local echo.
struct Chunk {
    enum Kind { Printed, Pressed, Typed, LocallyEchoed };
    // Decides in Give() which calls the bytes are passed to, and in what order.
    Kind kind = Printed;
    QByteArray bytes;
};

Chunk Printed(const QByteArray& bytes)
{
    // The enumerator needs its Chunk:: here, because the helper function has the same name.
    return {Chunk::Printed, bytes};
}

Chunk Pressed(const QByteArray& keys)
{
    return {Chunk::Pressed, keys};
}

Chunk Typed(const QByteArray& keys)
{
    return {Chunk::Typed, keys};
}

Chunk LocallyEchoed(const QByteArray& keys)
{
    return {Chunk::LocallyEchoed, keys};
}

// Gives the chunks to the interpreter as the terminal does.
void Give(MonInterpreter& interpreter, MonVram& vram, const QList<Chunk>& chunks)
{
    for (const Chunk& chunk : chunks) {
        switch (chunk.kind) {
        case Chunk::Printed:
            // Output alone. It may still hold the echo of keys from an earlier Pressed chunk,
            // which the interpreter has to recognise by itself.
            interpreter.MakeVramPic(vram, chunk.bytes);
            break;
        case Chunk::Pressed:
            // Nothing is drawn for these keys; if the board echoes them, the test adds a Printed
            // chunk with the same bytes.
            interpreter.Sent(chunk.bytes);
            break;
        case Chunk::Typed:
            // Each key is announced and echoed before the next one, so at most one of these keys
            // is awaited at a time.
            for (const char key : chunk.bytes) {
                interpreter.Sent(QByteArray(1, key));
                interpreter.MakeVramPic(vram, QByteArray(1, key));
            }
            break;
        case Chunk::LocallyEchoed:
            // The terminal draws the key itself before it is sent, so here the drawing comes
            // first.
            interpreter.DrawEcho(vram, chunk.bytes);
            interpreter.Sent(chunk.bytes);
            break;
        }
    }
}

// The bytes that put the cursor at (column, row).
QByteArray Locate(int column, int row)
{
    // For example, Locate(5, 3) gives the bytes 21, 37 and 35.
    return QByteArray(1, 21) + char(32 + column) + char(32 + row);
}

QByteArray Code(int code)
{
    // Takes the code in decimal and keeps it apart from the text around it; in a literal, a hex
    // escape would swallow hex digits that follow it.
    return QByteArray(1, char(code));
}

QPoint Cursor(const MonVram& vram)
{
    return {vram.Xcp(), vram.Ycp()};
}

// One row per visible row of the standard screen: "00", "01" ... "23".
QByteArray NumberedRows()
{
    // The last row gets no line end: one there would scroll "00" off the top. The cursor is left
    // at (2, 23), behind "23".
    QByteArray text;
    for (int row = 0; row < 24; ++row)
        text += QByteArray::number(row).rightJustified(2, '0') + (row < 23 ? "\n" : "");
    return text;
}

} // namespace

// Lets QtTest hold chunks in a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Chunk)

class TestMonInterpreter : public QObject {
    Q_OBJECT
private slots:
    // Each row feeds its bytes as one chunk to a new interpreter that knows of no sent keys, so
    // everything counts as the board's output: it overwrites cells and moves the cursor freely.
    void bytesGiveScreenAndCursor_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");

        QTest::newRow("letters in a row") << QByteArray("ABC") << QStringList{"ABC"} << QPoint(3, 0);
        // The cursor goes to the next row when column 31 is filled, not when a 33rd character
        // arrives.
        QTest::newRow("32nd character wraps at once")
            << QByteArray(32, 'W') << QStringList{QString(32, 'W')} << QPoint(0, 1);
        QTest::newRow("LF starts the next row") << QByteArray("AB\nC") << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("locate") << Locate(5, 3) + "X" << QStringList{"", "", "", ".....X"} << QPoint(6, 3);
        // 72 - 32 is column 40 and 62 - 32 is row 30; both are brought back to the last cell, (31,
        // 23).
        QTest::newRow("locate clamped to the last cell")
            << QByteArray("\x15\x48\x3e") << QStringList{} << QPoint(31, 23);
        // The column byte 40 gives column 8. Any row byte below 32 means above the screen: 20
        // here, 31 in the cases that follow.
        QTest::newRow("locate row below 32 is above the screen")
            << QByteArray("\x15\x28\x14") << QStringList{} << QPoint(8, MonVram::kAboveScreen);
        QTest::newRow("a line end above the screen shows nothing either")
            << QByteArray("\x15\x28\x1fHIDDEN\nMORE") << QStringList{} << QPoint(8, MonVram::kAboveScreen);
        // The literal is split because A, B and C are hex digits and would otherwise become part
        // of the escape \x1f.
        QTest::newRow("text above the screen leaves the cursor where it is")
            << QByteArray("\x15\x3e\x1f" "ABC") << QStringList{} << QPoint(30, MonVram::kAboveScreen);
        QTest::newRow("a code 19 alone above the screen does nothing")
            << QByteArray("\x15\x28\x1f\x13" "A") << QStringList{} << QPoint(8, MonVram::kAboveScreen);
        // Code 19 alone leaves the cursor hidden, as the case above shows; followed by code 12 it
        // brings the cursor back to (0, 0), and C is seen again.
        QTest::newRow("codes 19 and 12 above the screen clear it and come back")
            << QByteArray("AB\x15\x28\x1f\x13\x0c" "C") << QStringList{"C"} << QPoint(1, 0);
        QTest::newRow("cursor codes above the screen do nothing")
            << QByteArray("\x15\x28\x1f\x1e\x1f\x1c\x1d\x14\x12" "A") << QStringList{}
            << QPoint(8, MonVram::kAboveScreen);
        // 255 must be read as an unsigned byte. Taken as a signed char it would be -1, which is
        // below 32 and would count as a scroll code.
        QTest::newRow("locate from the highest bytes") << QByteArray("\x15\xff\xff") << QStringList{} << QPoint(31, 23);
        // The byte 31 scrolls the view down at once and no row byte is awaited. "AB" moves to row
        // 1 while the cursor stays at (2, 0), where C is written.
        QTest::newRow("21 with a byte below 32 takes that byte only")
            << QByteArray("AB\x15\x1f" "C") << QStringList{"..C", "AB"} << QPoint(3, 0);
        QTest::newRow("view scroll left") << QByteArray("AB\x15\x1c") << QStringList{"B"} << QPoint(2, 0);
        // The length is given because the text ends in a zero byte, which would otherwise end the
        // literal early. The short codes are 0 up, 1 right, 2 down and 3 left.
        QTest::newRow("view scroll up by its short code 0") << QByteArray("A\nB\x15\x00", 5) << QStringList{"B"}
                                                           << QPoint(1, 1);
        QTest::newRow("view scroll right by its short code 1") << QByteArray("AB\x15\x01") << QStringList{".AB"}
                                                              << QPoint(2, 0);
        QTest::newRow("view scroll down by its short code 2") << QByteArray("AB\x15\x02") << QStringList{"", "AB"}
                                                             << QPoint(2, 0);
        QTest::newRow("view scroll left by its short code 3") << QByteArray("AB\x15\x03") << QStringList{"B"}
                                                             << QPoint(2, 0);
        QTest::newRow("view scroll with an unknown direction")
            << QByteArray("AB\x15\x05") << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("backspace removes the code before the cursor")
            << QByteArray("ABC") + Locate(1, 0) + Code(8) << QStringList{"BC"} << QPoint(0, 0);
        QTest::newRow("backspace in column 0 changes nothing")
            << QByteArray("AB\x13\x08") << QStringList{"AB"} << QPoint(0, 0);
        // Row 0 is full, so the line runs on. The code before the cursor is the W in column 31; it
        // goes, X comes up into its cell and the cursor follows to (31, 0).
        QTest::newRow("backspace from column 0 of a row a line runs on in joins it to the row above")
            << QByteArray(32, 'W') + "XY" + Locate(0, 1) + Code(8) << QStringList{QString(31, 'W') + "X", "Y"}
            << QPoint(31, 0);
        QTest::newRow("backspace from column 0 below a line that ends there changes nothing")
            << QByteArray("AB\nCD") + Locate(0, 1) + Code(8) << QStringList{"AB", "CD"} << QPoint(0, 1);
        // Code 29 leaves column 2 empty between B and C. Removing A moves B to column 0 and stops
        // there, so "CD" keeps its columns 3 and 4.
        QTest::newRow("backspace closes up only to the first empty cell")
            << QByteArray("AB\x1d" "CD") + Locate(1, 0) + Code(8) << QStringList{"B..CD"} << QPoint(0, 0);
        QTest::newRow("delete in column 0 closes the text up")
            << QByteArray("AB\x13\x7f") << QStringList{"B"} << QPoint(0, 0);
        QTest::newRow("delete in column 1") << QByteArray("ABC\x13\x1d\x7f") << QStringList{"AC"} << QPoint(1, 0);
        QTest::newRow("delete in the last column empties it")
            << QByteArray(32, 'D') + Locate(31, 0) + Code(127) << QStringList{QString(31, 'D')} << QPoint(31, 0);
        // The row is full and "EF" continues it, so E fills the emptied column 31 and F moves to
        // column 0.
        QTest::newRow("delete in the last column pulls up the text of the row the line runs on in")
            << QByteArray(32, 'D') + "EF" + Locate(31, 0) + Code(127) << QStringList{QString(31, 'D') + "E", "F"}
            << QPoint(31, 0);
        QTest::newRow("delete closes up only to the first empty cell")
            << QByteArray("AB\x1d" "CD") + Locate(0, 0) + Code(127) << QStringList{"B..CD"} << QPoint(0, 0);
        QTest::newRow("right over an empty cell") << QByteArray("\x1d") << QStringList{} << QPoint(1, 0);
        QTest::newRow("right over a code") << QByteArray("AB\x13\x1d") << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("right from the last column goes on to the next row")
            << QByteArray(32, 'R') + Locate(31, 0) + Code(29) << QStringList{QString(32, 'R')} << QPoint(0, 1);
        QTest::newRow("right stops on the screen's last cell") << Locate(31, 23) + Code(29) << QStringList{}
                                                               << QPoint(31, 23);
        QTest::newRow("left stops in column 0 of row 0") << QByteArray("A\x1c\x1c") << QStringList{"A"}
                                                         << QPoint(0, 0);
        // The first code 28 takes the cursor from column 1 to column 0, the second to column 31
        // above, although row 0 holds just one code.
        QTest::newRow("left from column 0 goes to the end of the row above")
            << QByteArray("A\nB\x1c\x1c") << QStringList{"A", "B"} << QPoint(31, 0);
        QTest::newRow("end of text") << QByteArray("ABC\x13\x17") << QStringList{"ABC"} << QPoint(3, 0);
        // The end of the text is the cell after the last code, and after a full row that cell is
        // column 0 of the next.
        QTest::newRow("end of text on a full row goes on to the next row")
            << QByteArray(32, 'E') + Locate(0, 0) + Code(23) << QStringList{QString(32, 'E')} << QPoint(0, 1);
        QTest::newRow("end of text goes on over the rows a line runs on in")
            << QByteArray(34, 'T') + Locate(0, 0) + Code(23) << QStringList{QString(32, 'T'), "TT"} << QPoint(2, 1);
        QTest::newRow("up keeps the column") << QByteArray("AB") + Locate(10, 1) + Code(30) << QStringList{"AB"}
                                             << QPoint(10, 0);
        QTest::newRow("up from column 1 next to text stays")
            << QByteArray("AB") + Locate(1, 1) + Code(30) << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("up on row 0 keeps the row") << QByteArray("AB\x1e") << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("down on the last row keeps the row")
            << Locate(0, 23) + "AB" + Code(31) << QStringList(23, "") + QStringList{"AB"} << QPoint(2, 23);
        QTest::newRow("down keeps the column")
            << QByteArray("ABCD\nX") + Locate(3, 0) + Code(31) << QStringList{"ABCD", "X"} << QPoint(3, 1);
        QTest::newRow("start of the text") << QByteArray("ABC\x12") << QStringList{"ABC"} << QPoint(0, 0);
        // The text begins at column 5, not at column 0: empty cells end the search to the left. Z
        // then overwrites A.
        QTest::newRow("code 18 in the middle of a row goes to the start of the text")
            << Locate(5, 3) + "AB" + Code(18) + "Z" << QStringList{"", "", "", ".....ZB"} << QPoint(6, 3);
        // A and B fill columns 30 and 31 of row 1, C and D go on in row 2. The way back crosses
        // the row border because column 31 is in use.
        QTest::newRow("code 18 goes back over the rows a line runs on in")
            << Locate(30, 1) + "ABCD" + Code(18) + "Z" << QStringList{"", QString(30, '.') + "ZB", "CD"}
            << QPoint(31, 1);
        // The cell to the left of the cursor is empty, so there is no text to go back over and Z
        // is written where the cursor stands.
        QTest::newRow("code 18 after empty cells stays")
            << QByteArray("ABC\x1d\x1d\x12Z") << QStringList{"ABC..Z"} << QPoint(6, 0);
        QTest::newRow("home") << QByteArray("A\nBC\x13") << QStringList{"A", "BC"} << QPoint(0, 0);
        QTest::newRow("start of the last row") << QByteArray("A\x14") << QStringList{"A"} << QPoint(0, 23);
        QTest::newRow("clear after the cursor")
            << QByteArray("ABC\nDEF") + Locate(1, 0) + Code(12) << QStringList{"A"} << QPoint(1, 0);
        QTest::newRow("clear the line") << QByteArray("A\nBC\x18") << QStringList{"A"} << QPoint(0, 1);
        // The 34 codes cover rows 1 and 2. Both are emptied although the cursor is in the first of
        // them, and it goes to that row's start.
        QTest::newRow("clearing a line clears every row it runs over")
            << "X\n" + QByteArray(34, 'L') + Locate(5, 1) + Code(24) << QStringList{"X"} << QPoint(0, 1);
        QTest::newRow("open a space") << QByteArray("ABC\x13\x1d\x0e") << QStringList{"A BC"} << QPoint(1, 0);
        QTest::newRow("split the line") << QByteArray("ABCD") + Locate(2, 0) + Code(16)
                                        << QStringList{"AB", "CD"} << QPoint(0, 1);
        // Cutting 34 codes after the second leaves 32, which fill row 1 exactly: 28 S and "ABCD".
        QTest::newRow("split a line that runs on into the next row")
            << QByteArray(30, 'S') + "ABCD" + Locate(2, 0) + Code(16) << QStringList{"SS", QString(28, 'S') + "ABCD"}
            << QPoint(0, 1);
        // There is no row below row 23, so "AB" moves up to row 22 and "CD" takes its place.
        QTest::newRow("split the last row scrolls up first")
            << Locate(0, 23) + "ABCD" + Locate(2, 23) + Code(16)
            << QStringList(22, "") + QStringList{"AB", "CD"} << QPoint(0, 23);
        QTest::newRow("tab shows as two blanks") << QByteArray("A\tB") << QStringList{"A  B"} << QPoint(4, 0);
        QTest::newRow("a printed escape is a glyph; 15 and 17 change nothing")
            << QByteArray("A\x1b\x0f\x11") << QStringList{"A\x1b"} << QPoint(2, 0);
        // The text has 32 codes and fills the row. The blank at column 2 pushes the last code, 5,
        // into row 1.
        QTest::newRow("open a space in a full row carries its last code down")
            << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345") + Locate(2, 0) + Code(14)
            << QStringList{"AB CDEFGHIJKLMNOPQRSTUVWXYZ01234", "5"} << QPoint(2, 0);
        // The view scroll puts the 32 L on row 23. That full row runs on past the screen, so its
        // line ends one row further down: one scroll makes room for that row and one for the new
        // line. The L row goes from 23 to 21, and A and the empty row above it leave at the top.
        QTest::newRow("a line end on the last row of a line running on past it scrolls up twice")
            << "A\nB" + Locate(0, 22) + QByteArray(32, 'L') + "\x15\x02" + Locate(4, 23) + "\n"
            << QStringList{"B"} + QStringList(20, "") + QStringList{QString(32, 'L')} << QPoint(0, 23);
        // The zero byte needs the explicit length. It empties the cell that held A and moves the
        // cursor on like any character.
        QTest::newRow("code 0 is written like a character")
            << QByteArray("AB\x13\x00", 4) << QStringList{".B"} << QPoint(1, 0);
        // The bytes 128 and 255 are compared as the characters with those numbers, the way Rows()
        // turns cells into text.
        QTest::newRow("codes without a control meaning are characters")
            << QByteArray("\x01\x16\x80\xff") << QStringList{"\x01\x16\u0080\u00ff"} << QPoint(4, 0);
    }
    void bytesGiveScreenAndCursor()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        // A grid made without a size is the standard 32 x 24 screen, as the expected cursor
        // positions assume.
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, bytes);
        QCOMPARE(Rows(vram), rows);
        QCOMPARE(Cursor(vram), cursor);
    }

    // Streams as a board takes keys and answers, each with the screen the
    // board's firmware shows for it: keys sent to the board, its echo of
    // them, which it sends at its prompt only, and its output as it prints it
    // (its lines end in LF; its LOCATE sends 21, column + 32, row + 32). The
    // monitor stands in insert mode, as a new one does.
    void theScreenIsTheBoards_data()
    {
        QTest::addColumn<QList<Chunk>>("chunks");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");

        // 34 codes are two more than a row holds: "WX" ends up in the second row.
        const QByteArray line34 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("code 5 is a glyph") << QList{Printed("A\x05" "B")} << QStringList{"A\x05" "B"} << QPoint(3, 0);
        QTest::newRow("code 11 is a glyph") << QList{Printed("A\x0b" "B")} << QStringList{"A\x0b" "B"}
                                            << QPoint(3, 0);
        // Three moves left put the cursor on D, and the split takes "DEF" to the next row. Z
        // overwrites D even in insert mode, because it was printed and not typed.
        QTest::newRow("code 16 splits the line and goes on below")
            << QList{Printed("ABCDEF\x1c\x1c\x1c\x10Z\nOK\n")} << QStringList{"ABC", "ZEF", "OK"} << QPoint(0, 3);
        QTest::newRow("code 24 clears the row and goes to its start")
            << QList{Printed("ABCDEF\x1c\x1c\x18Z")} << QStringList{"Z"} << QPoint(1, 0);
        // Printed moves pass over empty cells freely; the same code as a typed key stops at the
        // end of the text, as a case further down shows.
        QTest::newRow("a command's output moves right over empty cells")
            << QList{Typed("PRINT CHR$(29,29,29);\"R\"\n"), Printed("\x1d\x1d\x1dR\nOK\n")}
            << QStringList{"PRINT CHR$(29,29,29);\"R\"", "...R", "OK"} << QPoint(0, 3);
        QTest::newRow("a program's output moves right over empty cells")
            << QList{Printed("\x1d\x1d\x1dR")} << QStringList{"...R"} << QPoint(4, 0);
        QTest::newRow("output moving up keeps the column")
            << QList{Printed("A\n\x15\x29\x21\x1e" "B")} << QStringList{"A........B"} << QPoint(10, 0);
        QTest::newRow("output moving down keeps the column")
            << QList{Printed("\x15\x29\x20\x1f" "B")} << QStringList{"", ".........B"} << QPoint(10, 1);
        // The bytes 32 and 37 put the cursor at (0, 5), and the line covers rows 5 and 6. The
        // second line end is given on row 5 after X, yet Y goes to row 7, below the whole line and
        // not onto "WX".
        QTest::newRow("a line end after a line that runs on goes below all of it")
            << QList{Printed("\x15\x20\x25" + line34 + "\n\x15\x20\x25X\nY\n")}
            << QStringList{"", "", "", "", "", "X" + QString(line34).mid(1, 31), "WX", "Y"} << QPoint(0, 8);
        // The cursor arrives at (10, 0) and moves left past the empty cells until a code stands
        // before it, so it ends in column 2.
        QTest::newRow("a typed up onto a short row walks left to its end")
            << QList{Printed("AB" + Locate(10, 1)), Typed("\x1e")} << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("a typed up onto an empty row walks to column 0")
            << QList{Printed(Locate(10, 2)), Typed("\x1e")} << QStringList{} << QPoint(0, 1);
        QTest::newRow("a typed up from column 1 next to text stays")
            << QList{Printed("AB" + Locate(1, 1)), Typed("\x1e")} << QStringList{"AB"} << QPoint(1, 0);
        // The cell arrived at holds C, so there is nothing to walk over, even though column 1 to
        // its left is empty.
        QTest::newRow("a typed up onto a code stays in its column")
            << QList{Printed("A\x1d" "C" + Locate(2, 1)), Typed("\x1e")} << QStringList{"A.C"} << QPoint(2, 0);
        QTest::newRow("a typed down walks left too")
            << QList{Printed("ABCD\nX" + Locate(3, 0)), Typed("\x1f")} << QStringList{"ABCD", "X"} << QPoint(1, 1);
        QTest::newRow("a typed right stops at the end of the text")
            << QList{Printed("AB"), Typed("\x1d")} << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("a typed left stays in column 0 below a short row")
            << QList{Printed("A\nB" + Locate(0, 1)), Typed("\x1c")} << QStringList{"A", "B"} << QPoint(0, 1);
        // Row 0 is full, so row 1 belongs to the same line and the key may go back to column 31.
        // In the case above, row 0 is short and the key stays.
        QTest::newRow("a typed left goes back up a line that runs on")
            << QList{Printed(QByteArray(32, 'W') + "B" + Locate(0, 1)), Typed("\x1c")}
            << QStringList{QString(32, 'W'), "B"} << QPoint(31, 0);
        // Two moves left from the end put the cursor on the 2 in column 7. The echo of the 9 is
        // matched with the sent key and therefore pushes "23" on.
        QTest::newRow("a digit typed after the arrows is inserted")
            << QList{Printed("PRINT 123\x1c\x1c"), Typed("9")} << QStringList{"PRINT 1923"} << QPoint(8, 0);
        QTest::newRow("a line edited after a program has ended")
            << QList{Typed("RUN\n"), Printed("OK\n"), Typed("PRINT 123\x1c\x1c" "9")}
            << QStringList{"RUN", "OK", "PRINT 1923"} << QPoint(8, 2);
        // The output starts with code 21 and not with Q, so Q is no echo. X then overwrites A at
        // (0, 0), and the % byte, 37, puts OK on row 5.
        QTest::newRow("a key a running program reads is not echoed: its output goes over the cells")
            << QList{Printed("\x13\x0c" "ABCDEFGH"), Pressed("Q"), Printed("\x15  X\x15 %OK\n")}
            << QStringList{u"XBCDEFGH"_qs, QString(), QString(), QString(), QString(), u"OK"_qs} << QPoint(0, 6);
        // Two keys are awaited at once, and the echo of the first must not end the wait for the
        // second. The next case gives both echoes in one chunk.
        QTest::newRow("keys typed quickly, each echoed in a chunk of its own, are all inserted")
            << QList{Printed("ABCDEFGH\nOK\n"), Typed("\x1e\x1e"), Pressed("XY"), Printed("X"), Printed("Y")}
            << QStringList{u"XYABCDEFGH"_qs, u"OK"_qs} << QPoint(2, 0);
        QTest::newRow("keys typed quickly, echoed in one chunk, are all inserted")
            << QList{Printed("ABCDEFGH\nOK\n"), Typed("\x1e\x1e"), Pressed("XY"), Printed("XY")}
            << QStringList{u"XYABCDEFGH"_qs, u"OK"_qs} << QPoint(2, 0);
        // The same byte has two results: as the echo of a sent key it is skipped, as output it is
        // written into a cell.
        QTest::newRow("a typed ESC draws nothing, a printed one its glyph")
            << QList{Typed("A\x1b"), Printed("\x1b" "B")}
            << QStringList{u"A\x1b" "B"_qs} << QPoint(3, 0);
        // Code 28 leaves the cursor on B when the line end comes. The row is not split there, and
        // the CR, the LF and their echo make one step down.
        QTest::newRow("a line end typed as CR LF and echoed so is one")
            << QList{Pressed("AB\x1c\r\n"), Printed("AB\x1c\r\nOK\r\n")}
            << QStringList{u"AB"_qs, u"OK"_qs} << QPoint(0, 2);
        QTest::newRow("CR LF is one line end") << QList{Printed("AB\r\nC")} << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("CR LF split between two chunks is one line end")
            << QList{Printed("AB\r"), Printed("\nC")} << QStringList{"AB", "C"} << QPoint(1, 1);
        // The CR does not bring the cursor back to column 0, so X follows directly after "ABC".
        QTest::newRow("a lone CR does nothing")
            << QList{Typed("PRINT \"ABC\";CHR$(13);\"X\"\n"), Printed("ABC\rX\nOK\n")}
            << QStringList{"PRINT \"ABC\";CHR$(13);\"X\"", "ABCX", "OK"} << QPoint(0, 3);
        QTest::newRow("a lone CR on the last row does nothing")
            << QList{Printed("\x14" "ABC\rX")} << QStringList(23, "") + QStringList{"ABCX"} << QPoint(4, 23);
        QTest::newRow("locate with a negative row shows nothing")
            << QList{Printed("\x15\x23\x1fHIDDEN")} << QStringList{} << QPoint(3, MonVram::kAboveScreen);
        // HIDDEN is dropped, but the column 3 from the LOCATE is kept. The board's closing OK is
        // written over the typed command at that column: "LOCATE" becomes "LOCOKE".
        QTest::newRow("the OK after a command above the screen shows on row 0 in its column")
            << QList{Typed("LOCATE 3,-1:PRINT \"HIDDEN\"\n"), Printed("\x15\x23\x1fHIDDEN\nOK\n")}
            << QStringList{"LOCOKE 3,-1:PRINT \"HIDDEN\""} << QPoint(0, 1);
        QTest::newRow("a program above the screen shows nothing until its OK")
            << QList{Typed("10 LOCATE 3,-1:PRINT \"A\":PRINT \"B\"\n"), Typed("RUN\n"),
                     Printed("\x15\x23\x1f" "A\nB\nOK\n")}
            << QStringList{"10 OKCATE 3,-1:PRINT \"A\":PRINT \"", "B\"", "RUN"} << QPoint(0, 2);
        QTest::newRow("an OK ended by CR LF above the screen")
            << QList{Printed("\x15\x23\x1f" "A\r\nB\r\nOK\r\n")} << QStringList{"...OK"} << QPoint(0, 1);
        QTest::newRow("a clear screen above the screen comes back to it")
            << QList{Printed("\x15\x23\x1f" "A\n\x13\x0c" "B\nOK\n")} << QStringList{"B", "OK"} << QPoint(0, 2);
        // The message has 11 characters and covers "LOCATE 0,-1" exactly, leaving ":?1/0" of the
        // command behind it.
        QTest::newRow("an error above the screen shows on row 0")
            << QList{Typed("LOCATE 0,-1:?1/0\n"), Printed("\x15 \x1f" "Divide by 0\n")}
            << QStringList{u"Divide by 0:?1/0"_qs} << QPoint(0, 1);
        // The message goes to row 0 from column 3. The listed line follows on row 1 from column 0
        // and covers RUN.
        QTest::newRow("an error in a program above the screen shows on row 0 with its line listed")
            << QList{Typed("10 LOCATE 3,-1:?1/0\nRUN\n"), Printed("\x15#\x1f" "Divide by 0 in 10\n10 LOCATE 3,-1:?1/0\n")}
            << QStringList{u"10 Divide by 0 in 10"_qs, u"10 LOCATE 3,-1:?1/0"_qs} << QPoint(0, 2);
        // The message follows "AB" without a line end, so it has to be found inside the hidden
        // line. Hidden text moves no column, hence it starts at column 3.
        QTest::newRow("an error after output above the screen shows in the column the output left")
            << QList{Typed("LOCATE 3,-1:?\"AB\";:?1/0\n"), Printed("\x15#\x1f" "ABDivide by 0\n")}
            << QStringList{u"LOCDivide by 0AB\";:?1/0"_qs} << QPoint(0, 1);
        // The question mark of the INPUT is hidden output in front of the message and is not shown
        // with it.
        QTest::newRow("an INPUT above the screen ends in an error on row 0")
            << QList{Typed("10 LOCATE 0,-1\n20 INPUT A\nRUN\n"), Printed("\x15 \x1f?Not match in 20\n20 INPUT A\n")}
            << QStringList{u"Not match in 20"_qs, u"20 INPUT A"_qs, u"RUN"_qs} << QPoint(0, 2);
        // More output follows this OK, so it came from the program and is not the board's answer.
        // Z appears because its own LOCATE, with row byte 35, goes to row 3.
        QTest::newRow("a program's own OK above the screen shows nothing")
            << QList{Typed("10 LOCATE 0,-1:?\"OK\":LOCATE 0,3:?\"Z\"\nRUN\n"), Printed("\x15 \x1fOK\n\x15 #Z\nOK\n")}
            << QStringList{u"10 LOCATE 0,-1:?\"OK\":LOCATE 0,3:"_qs, u"?\"Z\""_qs, u"RUN"_qs, u"Z"_qs, u"OK"_qs} << QPoint(0, 5);
        QTest::newRow("a program's own error and listed line above the screen show nothing")
            << QList{Typed("10 LOCATE 3,-1:?\"Break in 10\":?\"10 X\":LOCATE 5,5:?\"Y\"\nRUN\n"), Printed("\x15#\x1f" "Break in 10\n10 X\n\x15%%Y\nOK\n")}
            << QStringList{u"10 LOCATE 3,-1:?\"Break in 10\":?\""_qs, u"10 X\":LOCATE 5,5:?\"Y\""_qs, u"RUN"_qs, QString(), QString(), u".....Y"_qs, u"OK"_qs} << QPoint(0, 7);
        // Of two equal lines the last one is the board's. One OK is drawn and one line end carried
        // out, so the cursor ends on row 1.
        QTest::newRow("a program's own OK above the screen, then the board's")
            << QList{Typed("10 LOCATE 3,-1:?\"OK\"\nRUN\n"), Printed("\x15#\x1fOK\nOK\n")}
            << QStringList{u"10 OKCATE 3,-1:?\"OK\""_qs, u"RUN"_qs} << QPoint(0, 1);
        // Without a code 12 after it, code 19 does not bring the cursor back, so "OK" appears in
        // column 2. The first typed line fills all 32 columns and so runs on into the empty row 1;
        // the line end after OK therefore goes to row 2.
        QTest::newRow("a code 19 printed above the screen stays there")
            << QList{Typed("10 LOCATE 2,-1:?\"OX\";:?CHR$(19);\nRUN\n"), Printed("\x15\"\x1fOX\x13OK\n")}
            << QStringList{u"10OKOCATE 2,-1:?\"OX\";:?CHR$(19);"_qs, QString(), u"RUN"_qs} << QPoint(0, 2);
        // OK2 turns the board's answers off: the command ends without a word.
        QTest::newRow("the echo after a command that left the cursor above the screen unsaid shows on row 0")
            << QList{Typed("OK2:LOCATE 12,-1\n"), Printed("\x15,\x1f"), Typed("AB")}
            << QStringList{u"OK2:LOCATE 1AB2,-1"_qs} << QPoint(14, 0);
        // The typed line is 32 characters long, so the line ending after the message skips row 1
        // and the listing starts on row 2. The listing fills its row as well, which takes the
        // cursor to row 4.
        QTest::newRow("a Break above the screen shows on row 0 with its line listed")
            << QList{Typed("10 LOCATE 3,-1:?\"HIDDEN\":GOTO 10\nRUN\n"), Printed("\x15#\x1fHIDDEN\n\x15#\x1fHIDDEN\n"), Pressed("\x1b"), Printed("Break in 10\n10 LOCATE 3,-1:?\"HIDDEN\":GOTO 10\n")}
            << QStringList{u"10 Break in 10:?\"HIDDEN\":GOTO 10"_qs, QString(), u"10 LOCATE 3,-1:?\"HIDDEN\":GOTO 10"_qs} << QPoint(0, 4);
        // Once the OK has brought the cursor back, later local echo must go on from row 1 and not
        // count as a reason to hide the cursor again.
        QTest::newRow("the local echo after an OK above the screen keeps it there")
            << QList{LocallyEchoed("LOCATE 3,-1:?\"OK\"\n"), Printed("\x15#\x1fOK\nOK\n"), LocallyEchoed("?5\n"), Printed("5\nOK\n")}
            << QStringList{u"LOCOKE 3,-1:?\"OK\""_qs, u"?5"_qs, u"5"_qs, u"OK"_qs} << QPoint(0, 4);
    }
    void theScreenIsTheBoards()
    {
        QFETCH(QList<Chunk>, chunks);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        MonVram vram;
        MonInterpreter interpreter;
        // Has to be set here, since a new MonInterpreter starts with insert mode off.
        interpreter.SetInsert(true);
        Give(interpreter, vram, chunks);
        QCOMPARE(Rows(vram), rows);
        QCOMPARE(Cursor(vram), cursor);
        // None of the streams may switch insert mode off, whatever control codes they hold.
        QVERIFY(interpreter.Insert());
    }

    void aLineEndOrAWrapOnTheLastRowScrollsUp_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("row22");
        QTest::addColumn<QString>("row23");
        QTest::newRow("LF") << QByteArray("\n") << "23" << "";
        QTest::newRow("CR LF") << QByteArray("\r\n") << "23" << "";
        // The character fills the last cell, and the wrap that follows at once scrolls the screen:
        // "23", 29 empty cells and Z make the 32 columns of row 22.
        QTest::newRow("character in the last column")
            << Locate(31, 23) + "Z" << "23" + QString(29, '.') + "Z" << "";
        QTest::newRow("text after the scroll lands on the new last row") << QByteArray("\nXY") << "23" << "XY";
    }
    void aLineEndOrAWrapOnTheLastRowScrollsUp()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, row22);
        QFETCH(QString, row23);
        MonVram vram;
        MonInterpreter interpreter;
        // Fills all rows and leaves the cursor behind "23" on the last one, so the next line end
        // has to scroll.
        interpreter.MakeVramPic(vram, NumberedRows());
        interpreter.MakeVramPic(vram, bytes);
        const QStringList rows = Rows(vram);
        // Rows() leaves empty rows at the end out of the list; value() then gives an empty string
        // where an index would fail.
        QCOMPARE(rows.value(0), QString("01"));
        QCOMPARE(rows.value(21), QString("22"));
        QCOMPARE(rows.value(22), row22);
        QCOMPARE(rows.value(23), row23);
        // The text of the last row begins at column 0 after the scroll, so its length is also the
        // cursor's column.
        QCOMPARE(Cursor(vram), QPoint(int(row23.size()), 23));
    }

    void aHeldLocateSequenceCompletesWithTheNextChunk_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::newRow("21 held") << QByteArray("\x15") << QByteArray("\x25\x23");
        QTest::newRow("21 and the column held") << QByteArray("\x15\x25") << QByteArray("\x23");
    }
    void aHeldLocateSequenceCompletesWithTheNextChunk()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "AB" + first);
        // While the sequence is incomplete, its bytes must neither be drawn nor move the cursor.
        QCOMPARE(Cursor(vram), QPoint(2, 0));
        QCOMPARE(Rows(vram), QStringList{"AB"});
        // The missing bytes complete (5, 3), and the X after them must be read as text again.
        interpreter.MakeVramPic(vram, second + "X");
        QCOMPARE(Rows(vram), (QStringList{"AB", "", "", ".....X"}));
        QCOMPARE(Cursor(vram), QPoint(6, 3));
    }

    void aHeldCodeFollowedByAByteBelow32ScrollsTheView()
    {
        MonVram vram;
        MonInterpreter interpreter;
        // Code 21 alone can still become a LOCATE or a view scroll; the byte 31 of the next chunk
        // decides for a scroll down, and no third byte is awaited.
        interpreter.MakeVramPic(vram, "AB\x15");
        interpreter.MakeVramPic(vram, "\x1f");
        QCOMPARE(Rows(vram), (QStringList{"", "AB"}));
    }

    void insertModeInsertsOnlyATypedKey_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("row");
        QTest::newRow("typed key in insert mode") << true << true << "AXBC";
        QTest::newRow("received byte overwrites") << true << false << "AXC";
        QTest::newRow("insert mode off overwrites") << false << true << "AXC";
    }
    void insertModeInsertsOnlyATypedKey()
    {
        QFETCH(bool, insert);
        QFETCH(bool, typed);
        QFETCH(QString, row);
        MonVram vram;
        MonInterpreter interpreter;
        // Codes 19 and 29 leave the cursor on B in column 1.
        interpreter.MakeVramPic(vram, "ABC\x13\x1d");
        interpreter.SetInsert(insert);
        // This announcement is the one difference between a typed key and output: the byte drawn
        // below is the same in all three cases.
        if (typed)
            interpreter.Sent("X");
        interpreter.MakeVramPic(vram, "X");
        QCOMPARE(Rows(vram), QStringList{row});
        QCOMPARE(Cursor(vram), QPoint(2, 0));
    }

    // The board's overwrite mode moves the cursor as freely for a typed key
    // as for its own output.
    void withInsertModeOffATypedUpKeepsTheColumn()
    {
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "AB" + Locate(10, 1));
        // Insert mode is off in a new interpreter. With it on, the same key would walk left to
        // column 2, the end of "AB".
        interpreter.Sent("\x1e");
        interpreter.MakeVramPic(vram, "\x1e");
        QCOMPARE(Cursor(vram), QPoint(10, 0));
    }

    // A key the board did not echo before its own output (a program took
    // it) is not awaited any more: the same byte printed later is output.
    void outputThatIsNoEchoEndsTheWaitForIt()
    {
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.SetInsert(true);
        interpreter.MakeVramPic(vram, "ABC\x13");
        interpreter.Sent("X");
        interpreter.MakeVramPic(vram, QByteArray());
        // This byte is not the awaited X, so the wait ends here and the cursor moves to column 1.
        interpreter.MakeVramPic(vram, "\x1d");
        interpreter.MakeVramPic(vram, "X");
        // If X were still taken for an echo, insert mode would give "AXBC".
        QCOMPARE(Rows(vram), QStringList{"AXC"});
    }

    void code5IsAGlyphAndLeavesInsertModeAlone()
    {
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "AB\x13");
        interpreter.Sent("\x05X");
        interpreter.MakeVramPic(vram, "\x05X");
        // Insert mode is off from the start, so code 5 must not switch it on, even as the echo of
        // a typed key. Both bytes then overwrite "AB".
        QVERIFY(!interpreter.Insert());
        QCOMPARE(Rows(vram), QStringList{"\x05X"});
    }

    void withoutScrollingTheCursorRunsIntoTheSpareRows()
    {
        MonVram vram(16, 2);
        vram.SetShift(false);
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "A\nB\n");
        // With scrolling off, the second line end takes the cursor to row 2, the first spare row,
        // and the two visible rows stay as they are.
        QCOMPARE(Cursor(vram), QPoint(0, 2));
        interpreter.MakeVramPic(vram, "HIDDEN");
        QCOMPARE(Rows(vram), (QStringList{"A", "B"}));
        QCOMPARE(vram.Cell(0, 2), quint8('H'));
        // Code 20 goes to the last visible row, not to the last row of the grid, and so brings the
        // cursor back into view.
        interpreter.MakeVramPic(vram, "\x14");
        QCOMPARE(Cursor(vram), QPoint(0, 1));
    }

    void theCursorNeverLeavesTheGridBelowTheSpareRows()
    {
        MonVram vram(8, 2);
        vram.SetShift(false);
        MonInterpreter interpreter;
        // Ten line ends, 40 characters in rows of 8, and the codes that split a line or open a
        // space would all go past the grid; the cursor has to stop on row 3, its last spare row.
        interpreter.MakeVramPic(vram, QByteArray(10, '\n') + QByteArray(40, 'S') + "\x10\x0e\x10");
        QCOMPARE(vram.Ycp(), 3);
        QCOMPARE(Rows(vram), QStringList{});
        interpreter.MakeVramPic(vram, "\x1e");
        QCOMPARE(vram.Ycp(), 2);
        // Moving down is limited to the visible rows, so from spare row 2 the cursor lands on row
        // 1, the last visible one.
        interpreter.MakeVramPic(vram, "\x1f");
        QCOMPARE(vram.Ycp(), 1);
    }

    void everyScreenSizeWrapsScrollsAndClampsToItsOwnGrid_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(MonScreenSize::All().size()); ++row)
            QTest::newRow(qPrintable(MonScreenSize::All()[size_t(row)].caption)) << row;
    }
    void everyScreenSizeWrapsScrollsAndClampsToItsOwnGrid()
    {
        QFETCH(int, row);
        // The test has the row's number and not the entry itself, which it looks up again here;
        // the data function takes its captions from the same table.
        const MonScreenSize& size = *MonScreenSize::At(row);
        MonVram vram(size.columns, size.rows);
        vram.SetShift(size.shift);
        MonInterpreter interpreter;
        // A full screen of "A", then one "B".
        interpreter.MakeVramPic(vram, QByteArray(size.columns * size.rows, 'A') + "B");
        if (size.shift) {
            // The last A wraps and scrolls at once, so B stands alone on the last row with rows of
            // A above it.
            QCOMPARE(Cursor(vram), QPoint(1, size.rows - 1));
            QCOMPARE(Rows(vram).last(), QString("B"));
            QCOMPARE(Rows(vram).size(), size.rows);
        } else {
            // Nothing scrolls: B goes to the first spare row and every visible row keeps its A
            // codes.
            QCOMPARE(Cursor(vram), QPoint(1, size.rows));
            QCOMPARE(Rows(vram), QStringList(size.rows, QString(size.columns, 'A')));
        }
        // 255 - 32 is beyond every grid, so the cursor must stop at this size's own last cell.
        interpreter.MakeVramPic(vram, "\x15\xff\xff");
        QCOMPARE(Cursor(vram), QPoint(size.columns - 1, size.rows - 1));
        interpreter.MakeVramPic(vram, "\x14");
        QCOMPARE(Cursor(vram), QPoint(0, size.rows - 1));
    }

    void randomBytesKeepTheCursorInTheGrid()
    {
        // The fixed seed repeats the same bytes in each run with the same standard library, so a
        // failure can be reproduced.
        std::mt19937 random(20240501);
        std::uniform_int_distribution<int> byte(0, 255);
        for (const MonScreenSize& size : MonScreenSize::All()) {
            MonVram vram(size.columns, size.rows);
            vram.SetShift(size.shift);
            MonInterpreter interpreter;
            interpreter.SetInsert(true);
            // The grid and the interpreter are kept through all 200 chunks, so sequences cut
            // between chunks and a cursor left above the screen carry over. The chunks are 1 to 17
            // bytes long.
            for (int chunk = 0; chunk < 200; ++chunk) {
                QByteArray bytes;
                for (int i = 0; i < 1 + chunk % 17; ++i)
                    bytes.append(char(byte(random)));
                // Every second chunk has its first one to three bytes announced as sent keys, so
                // typed editing is mixed with output; left() gives the whole chunk if it is
                // shorter.
                if (chunk % 2 == 0)
                    interpreter.Sent(bytes.left(1 + chunk % 3));
                interpreter.MakeVramPic(vram, bytes);
                QVERIFY(vram.Xcp() >= 0 && vram.Xcp() < size.columns);
                // The range reaches from above the screen to the last spare row; screens that
                // scroll have the narrower limit checked next.
                QVERIFY(vram.Ycp() >= MonVram::kAboveScreen && vram.Ycp() < vram.GridRows());
                if (size.shift)
                    QVERIFY(vram.Ycp() < size.rows);
            }
        }
    }
};

// As with the other tests, the moc file must come after the class.
HALVICK_TEST_GUILESS_MAIN(TestMonInterpreter)
#include "tst_moninterpreter.moc"
