// The monitor's character interpreter: bytes the board shows become cells and
// cursor moves, whatever the bytes and however the chunks are cut.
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

// A chunk the monitor is given: the board's output, or the echo of keys
// typed at the board.
struct Chunk {
    bool typed = false;
    QByteArray bytes;
};

Chunk Printed(const QByteArray& bytes)
{
    return {false, bytes};
}

Chunk Typed(const QByteArray& keys)
{
    return {true, keys};
}

// The bytes that put the cursor at (column, row).
QByteArray Locate(int column, int row)
{
    return QByteArray(1, 21) + char(32 + column) + char(32 + row);
}

QByteArray Code(int code)
{
    return QByteArray(1, char(code));
}

QPoint Cursor(const MonVram& vram)
{
    return {vram.Xcp(), vram.Ycp()};
}

// One row per visible row of the standard screen: "00", "01" ... "23".
QByteArray NumberedRows()
{
    QByteArray text;
    for (int row = 0; row < 24; ++row)
        text += QByteArray::number(row).rightJustified(2, '0') + (row < 23 ? "\n" : "");
    return text;
}

} // namespace

Q_DECLARE_METATYPE(Chunk)

class TestMonInterpreter : public QObject {
    Q_OBJECT
private slots:
    void bytesGiveScreenAndCursor_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");

        QTest::newRow("letters in a row") << QByteArray("ABC") << QStringList{"ABC"} << QPoint(3, 0);
        QTest::newRow("32nd character wraps at once")
            << QByteArray(32, 'W') << QStringList{QString(32, 'W')} << QPoint(0, 1);
        QTest::newRow("LF starts the next row") << QByteArray("AB\nC") << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("locate") << Locate(5, 3) + "X" << QStringList{"", "", "", ".....X"} << QPoint(6, 3);
        QTest::newRow("locate clamped to the last cell")
            << QByteArray("\x15\x48\x3e") << QStringList{} << QPoint(31, 23);
        QTest::newRow("locate row below 32 is above the screen")
            << QByteArray("\x15\x28\x14") << QStringList{} << QPoint(8, MonVram::kAboveScreen);
        QTest::newRow("a line end above the screen shows nothing either")
            << QByteArray("\x15\x28\x1fHIDDEN\nMORE") << QStringList{} << QPoint(8, MonVram::kAboveScreen);
        QTest::newRow("text above the screen leaves the cursor where it is")
            << QByteArray("\x15\x3e\x1f" "ABC") << QStringList{} << QPoint(30, MonVram::kAboveScreen);
        QTest::newRow("cursor codes above the screen do nothing")
            << QByteArray("\x15\x28\x1f\x1e\x1f\x1c\x1d\x14\x12" "A") << QStringList{}
            << QPoint(8, MonVram::kAboveScreen);
        QTest::newRow("locate from the highest bytes") << QByteArray("\x15\xff\xff") << QStringList{} << QPoint(31, 23);
        QTest::newRow("21 with a byte below 32 takes that byte only")
            << QByteArray("AB\x15\x1f" "C") << QStringList{"..C", "AB"} << QPoint(3, 0);
        QTest::newRow("view scroll left") << QByteArray("AB\x15\x1c") << QStringList{"B"} << QPoint(2, 0);
        QTest::newRow("view scroll with an unknown direction")
            << QByteArray("AB\x15\x05") << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("backspace removes the code before the cursor")
            << QByteArray("ABC") + Locate(1, 0) + Code(8) << QStringList{"BC"} << QPoint(0, 0);
        QTest::newRow("backspace in column 0 changes nothing")
            << QByteArray("AB\x13\x08") << QStringList{"AB"} << QPoint(0, 0);
        QTest::newRow("delete in column 0 changes nothing")
            << QByteArray("AB\x13\x7f") << QStringList{"AB"} << QPoint(0, 0);
        QTest::newRow("delete in column 1") << QByteArray("ABC\x13\x1d\x7f") << QStringList{"AC"} << QPoint(1, 0);
        QTest::newRow("delete in the last column changes nothing")
            << QByteArray(32, 'D') + Locate(31, 0) + Code(127) << QStringList{QString(32, 'D')} << QPoint(31, 0);
        QTest::newRow("right over an empty cell") << QByteArray("\x1d") << QStringList{} << QPoint(1, 0);
        QTest::newRow("right over a code") << QByteArray("AB\x13\x1d") << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("right from the last column goes on to the next row")
            << QByteArray(32, 'R') + Locate(31, 0) + Code(29) << QStringList{QString(32, 'R')} << QPoint(0, 1);
        QTest::newRow("right stops on the screen's last cell") << Locate(31, 23) + Code(29) << QStringList{}
                                                               << QPoint(31, 23);
        QTest::newRow("left stops in column 0 of row 0") << QByteArray("A\x1c\x1c") << QStringList{"A"}
                                                         << QPoint(0, 0);
        QTest::newRow("left from column 0 goes to the end of the row above")
            << QByteArray("A\nB\x1c\x1c") << QStringList{"A", "B"} << QPoint(31, 0);
        QTest::newRow("end of text") << QByteArray("ABC\x13\x17") << QStringList{"ABC"} << QPoint(3, 0);
        QTest::newRow("end of text on a full row stops in the last column")
            << QByteArray(32, 'E') + Locate(0, 0) + Code(23) << QStringList{QString(32, 'E')} << QPoint(31, 0);
        QTest::newRow("up keeps the column") << QByteArray("AB") + Locate(10, 1) + Code(30) << QStringList{"AB"}
                                             << QPoint(10, 0);
        QTest::newRow("up from column 1 next to text stays")
            << QByteArray("AB") + Locate(1, 1) + Code(30) << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("up on row 0 keeps the row") << QByteArray("AB\x1e") << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("down on the last row keeps the row")
            << Locate(0, 23) + "AB" + Code(31) << QStringList(23, "") + QStringList{"AB"} << QPoint(2, 23);
        QTest::newRow("down keeps the column")
            << QByteArray("ABCD\nX") + Locate(3, 0) + Code(31) << QStringList{"ABCD", "X"} << QPoint(3, 1);
        QTest::newRow("start of row") << QByteArray("ABC\x12") << QStringList{"ABC"} << QPoint(0, 0);
        QTest::newRow("home") << QByteArray("A\nBC\x13") << QStringList{"A", "BC"} << QPoint(0, 0);
        QTest::newRow("start of the last row") << QByteArray("A\x14") << QStringList{"A"} << QPoint(0, 23);
        QTest::newRow("clear after the cursor")
            << QByteArray("ABC\nDEF") + Locate(1, 0) + Code(12) << QStringList{"A"} << QPoint(1, 0);
        QTest::newRow("clear the line") << QByteArray("A\nBC\x18") << QStringList{"A"} << QPoint(0, 1);
        QTest::newRow("open a space") << QByteArray("ABC\x13\x1d\x0e") << QStringList{"A BC"} << QPoint(1, 0);
        QTest::newRow("split the line") << QByteArray("ABCD") + Locate(2, 0) + Code(16)
                                        << QStringList{"AB", "CD"} << QPoint(0, 1);
        QTest::newRow("split the last row scrolls up first")
            << Locate(0, 23) + "ABCD" + Locate(2, 23) + Code(16)
            << QStringList(22, "") + QStringList{"AB", "CD"} << QPoint(0, 23);
        QTest::newRow("tab shows as two blanks") << QByteArray("A\tB") << QStringList{"A  B"} << QPoint(4, 0);
        QTest::newRow("escape, 15 and 17 change nothing")
            << QByteArray("A\x1b\x0f\x11") << QStringList{"A"} << QPoint(1, 0);
        QTest::newRow("code 0 is written like a character")
            << QByteArray("AB\x13\x00", 4) << QStringList{".B"} << QPoint(1, 0);
        QTest::newRow("codes without a control meaning are characters")
            << QByteArray("\x01\x16\x80\xff") << QStringList{"\x01\x16\u0080\u00ff"} << QPoint(4, 0);
    }
    void bytesGiveScreenAndCursor()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, bytes);
        QCOMPARE(Rows(vram), rows);
        QCOMPARE(Cursor(vram), cursor);
    }

    // Streams as a board at its prompt takes keys and answers, each with the
    // screen the board shows for it: the echo of keys typed at the board
    // (each key a chunk of its own, marked as typed) and the board's output
    // as it prints it (its lines end in LF; its LOCATE sends 21, column + 32,
    // row + 32). The monitor stands in insert mode, as a new one does.
    void theScreenIsTheBoards_data()
    {
        QTest::addColumn<QList<Chunk>>("chunks");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");

        const QByteArray line34 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("code 5 is a glyph") << QList{Printed("A\x05" "B")} << QStringList{"A\x05" "B"} << QPoint(3, 0);
        QTest::newRow("code 11 is a glyph") << QList{Printed("A\x0b" "B")} << QStringList{"A\x0b" "B"}
                                            << QPoint(3, 0);
        QTest::newRow("code 16 splits the line and goes on below")
            << QList{Printed("ABCDEF\x1c\x1c\x1c\x10Z\nOK\n")} << QStringList{"ABC", "ZEF", "OK"} << QPoint(0, 3);
        QTest::newRow("code 24 clears the row and goes to its start")
            << QList{Printed("ABCDEF\x1c\x1c\x18Z")} << QStringList{"Z"} << QPoint(1, 0);
        QTest::newRow("a command's output moves right over empty cells")
            << QList{Typed("PRINT CHR$(29,29,29);\"R\"\n"), Printed("\x1d\x1d\x1dR\nOK\n")}
            << QStringList{"PRINT CHR$(29,29,29);\"R\"", "...R", "OK"} << QPoint(0, 3);
        QTest::newRow("a program's output moves right over empty cells")
            << QList{Printed("\x1d\x1d\x1dR")} << QStringList{"...R"} << QPoint(4, 0);
        QTest::newRow("output moving up keeps the column")
            << QList{Printed("A\n\x15\x29\x21\x1e" "B")} << QStringList{"A........B"} << QPoint(10, 0);
        QTest::newRow("output moving down keeps the column")
            << QList{Printed("\x15\x29\x20\x1f" "B")} << QStringList{"", ".........B"} << QPoint(10, 1);
        QTest::newRow("a line end after a line that runs on goes below all of it")
            << QList{Printed("\x15\x20\x25" + line34 + "\n\x15\x20\x25X\nY\n")}
            << QStringList{"", "", "", "", "", "X" + QString(line34).mid(1, 31), "WX", "Y"} << QPoint(0, 8);
        QTest::newRow("a typed up onto a short row walks left to its end")
            << QList{Printed("AB" + Locate(10, 1)), Typed("\x1e")} << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("a typed up onto an empty row walks to column 0")
            << QList{Printed(Locate(10, 2)), Typed("\x1e")} << QStringList{} << QPoint(0, 1);
        QTest::newRow("a typed up from column 1 next to text stays")
            << QList{Printed("AB" + Locate(1, 1)), Typed("\x1e")} << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("a typed up onto a code stays in its column")
            << QList{Printed("A\x1d" "C" + Locate(2, 1)), Typed("\x1e")} << QStringList{"A.C"} << QPoint(2, 0);
        QTest::newRow("a typed down walks left too")
            << QList{Printed("ABCD\nX" + Locate(3, 0)), Typed("\x1f")} << QStringList{"ABCD", "X"} << QPoint(1, 1);
        QTest::newRow("a typed right stops at the end of the text")
            << QList{Printed("AB"), Typed("\x1d")} << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("a typed left stays in column 0 below a short row")
            << QList{Printed("A\nB" + Locate(0, 1)), Typed("\x1c")} << QStringList{"A", "B"} << QPoint(0, 1);
        QTest::newRow("a typed left goes back up a line that runs on")
            << QList{Printed(QByteArray(32, 'W') + "B" + Locate(0, 1)), Typed("\x1c")}
            << QStringList{QString(32, 'W'), "B"} << QPoint(31, 0);
        QTest::newRow("a digit typed after the arrows is inserted")
            << QList{Printed("PRINT 123\x1c\x1c"), Typed("9")} << QStringList{"PRINT 1923"} << QPoint(8, 0);
        QTest::newRow("a line edited after a program has ended")
            << QList{Typed("RUN\n"), Printed("OK\n"), Typed("PRINT 123\x1c\x1c" "9")}
            << QStringList{"RUN", "OK", "PRINT 1923"} << QPoint(8, 2);
        QTest::newRow("CR LF is one line end") << QList{Printed("AB\r\nC")} << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("CR LF split between two chunks is one line end")
            << QList{Printed("AB\r"), Printed("\nC")} << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("a lone CR does nothing")
            << QList{Typed("PRINT \"ABC\";CHR$(13);\"X\"\n"), Printed("ABC\rX\nOK\n")}
            << QStringList{"PRINT \"ABC\";CHR$(13);\"X\"", "ABCX", "OK"} << QPoint(0, 3);
        QTest::newRow("a lone CR on the last row does nothing")
            << QList{Printed("\x14" "ABC\rX")} << QStringList(23, "") + QStringList{"ABCX"} << QPoint(4, 23);
        QTest::newRow("locate with a negative row shows nothing")
            << QList{Printed("\x15\x23\x1fHIDDEN")} << QStringList{} << QPoint(3, MonVram::kAboveScreen);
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
    }
    void theScreenIsTheBoards()
    {
        QFETCH(QList<Chunk>, chunks);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.SetInsert(true);
        for (const Chunk& chunk : chunks) {
            if (!chunk.typed) {
                interpreter.MakeVramPic(vram, chunk.bytes);
                continue;
            }
            for (const char key : chunk.bytes) {
                interpreter.SetKeyDw(true);
                interpreter.MakeVramPic(vram, QByteArray(1, key));
            }
        }
        QCOMPARE(Rows(vram), rows);
        QCOMPARE(Cursor(vram), cursor);
        QVERIFY(interpreter.Insert());
    }

    void aLineEndOrAWrapOnTheLastRowScrollsUp_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("row22");
        QTest::addColumn<QString>("row23");
        QTest::newRow("LF") << QByteArray("\n") << "23" << "";
        QTest::newRow("CR LF") << QByteArray("\r\n") << "23" << "";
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
        interpreter.MakeVramPic(vram, NumberedRows());
        interpreter.MakeVramPic(vram, bytes);
        const QStringList rows = Rows(vram);
        QCOMPARE(rows.value(0), QString("01"));
        QCOMPARE(rows.value(21), QString("22"));
        QCOMPARE(rows.value(22), row22);
        QCOMPARE(rows.value(23), row23);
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
        QCOMPARE(Cursor(vram), QPoint(2, 0));
        QCOMPARE(Rows(vram), QStringList{"AB"});
        interpreter.MakeVramPic(vram, second + "X");
        QCOMPARE(Rows(vram), (QStringList{"AB", "", "", ".....X"}));
        QCOMPARE(Cursor(vram), QPoint(6, 3));
    }

    void aHeldCodeFollowedByAByteBelow32ScrollsTheView()
    {
        MonVram vram;
        MonInterpreter interpreter;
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
        interpreter.MakeVramPic(vram, "ABC\x13\x1d");
        interpreter.SetInsert(insert);
        interpreter.SetKeyDw(typed);
        interpreter.MakeVramPic(vram, "X");
        QCOMPARE(Rows(vram), QStringList{row});
        QCOMPARE(Cursor(vram), QPoint(2, 0));
        QVERIFY(!interpreter.KeyDw());
    }

    // The board's overwrite mode moves the cursor as freely for a typed key
    // as for its own output.
    void withInsertModeOffATypedUpKeepsTheColumn()
    {
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "AB" + Locate(10, 1));
        interpreter.SetKeyDw(true);
        interpreter.MakeVramPic(vram, "\x1e");
        QCOMPARE(Cursor(vram), QPoint(10, 0));
    }

    void everyChunkForgetsTheTypedKey()
    {
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.SetInsert(true);
        interpreter.SetKeyDw(true);
        interpreter.MakeVramPic(vram, QByteArray());
        QVERIFY(!interpreter.KeyDw());
        interpreter.MakeVramPic(vram, "AB\x13X");
        QCOMPARE(Rows(vram), QStringList{"XB"});
    }

    void code5IsAGlyphAndLeavesInsertModeAlone()
    {
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "AB\x13");
        interpreter.SetKeyDw(true);
        interpreter.MakeVramPic(vram, "\x05X");
        QVERIFY(!interpreter.Insert());
        QCOMPARE(Rows(vram), QStringList{"\x05X"});
    }

    void withoutScrollingTheCursorRunsIntoTheSpareRows()
    {
        MonVram vram(16, 2);
        vram.SetShift(false);
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "A\nB\n");
        QCOMPARE(Cursor(vram), QPoint(0, 2));
        interpreter.MakeVramPic(vram, "HIDDEN");
        QCOMPARE(Rows(vram), (QStringList{"A", "B"}));
        QCOMPARE(vram.Cell(0, 2), quint8('H'));
        interpreter.MakeVramPic(vram, "\x14");
        QCOMPARE(Cursor(vram), QPoint(0, 1));
    }

    void theCursorNeverLeavesTheGridBelowTheSpareRows()
    {
        MonVram vram(8, 2);
        vram.SetShift(false);
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, QByteArray(10, '\n') + QByteArray(40, 'S') + "\x10\x0e\x10");
        QCOMPARE(vram.Ycp(), 3);
        QCOMPARE(Rows(vram), QStringList{});
        interpreter.MakeVramPic(vram, "\x1e");
        QCOMPARE(vram.Ycp(), 2);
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
        const MonScreenSize& size = *MonScreenSize::At(row);
        MonVram vram(size.columns, size.rows);
        vram.SetShift(size.shift);
        MonInterpreter interpreter;
        // A full screen of "A", then one "B".
        interpreter.MakeVramPic(vram, QByteArray(size.columns * size.rows, 'A') + "B");
        if (size.shift) {
            QCOMPARE(Cursor(vram), QPoint(1, size.rows - 1));
            QCOMPARE(Rows(vram).last(), QString("B"));
            QCOMPARE(Rows(vram).size(), size.rows);
        } else {
            QCOMPARE(Cursor(vram), QPoint(1, size.rows));
            QCOMPARE(Rows(vram), QStringList(size.rows, QString(size.columns, 'A')));
        }
        interpreter.MakeVramPic(vram, "\x15\xff\xff");
        QCOMPARE(Cursor(vram), QPoint(size.columns - 1, size.rows - 1));
        interpreter.MakeVramPic(vram, "\x14");
        QCOMPARE(Cursor(vram), QPoint(0, size.rows - 1));
    }

    void randomBytesKeepTheCursorInTheGrid()
    {
        std::mt19937 random(20240501);
        std::uniform_int_distribution<int> byte(0, 255);
        for (const MonScreenSize& size : MonScreenSize::All()) {
            MonVram vram(size.columns, size.rows);
            vram.SetShift(size.shift);
            MonInterpreter interpreter;
            interpreter.SetInsert(true);
            for (int chunk = 0; chunk < 200; ++chunk) {
                QByteArray bytes;
                for (int i = 0; i < 1 + chunk % 17; ++i)
                    bytes.append(char(byte(random)));
                interpreter.SetKeyDw(chunk % 2 == 0);
                interpreter.MakeVramPic(vram, bytes);
                QVERIFY(vram.Xcp() >= 0 && vram.Xcp() < size.columns);
                QVERIFY(vram.Ycp() >= MonVram::kAboveScreen && vram.Ycp() < vram.GridRows());
                if (size.shift)
                    QVERIFY(vram.Ycp() < size.rows);
            }
        }
    }
};

HALVICK_TEST_GUILESS_MAIN(TestMonInterpreter)
#include "tst_moninterpreter.moc"
