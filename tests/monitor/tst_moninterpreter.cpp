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
        QTest::newRow("a line end above the screen comes back to row 0")
            << QByteArray("\x15\x28\x1fHIDDEN\nOK") << QStringList{"OK"} << QPoint(2, 0);
        QTest::newRow("a wrap above the screen comes back to row 0")
            << QByteArray("\x15\x3e\x1f" "ABC") << QStringList{"C"} << QPoint(1, 0);
        QTest::newRow("up above the screen stays above it")
            << QByteArray("\x15\x28\x1f\x1e" "A") << QStringList{} << QPoint(1, MonVram::kAboveScreen);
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
        QTest::newRow("right over an empty cell stays") << QByteArray("\x1d") << QStringList{} << QPoint(0, 0);
        QTest::newRow("right over a code") << QByteArray("AB\x13\x1d") << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("right stops in the last column")
            << QByteArray(32, 'R') + Locate(31, 0) + Code(29) << QStringList{QString(32, 'R')} << QPoint(31, 0);
        QTest::newRow("left stops in column 0") << QByteArray("A\x1c\x1c") << QStringList{"A"} << QPoint(0, 0);
        QTest::newRow("end of text") << QByteArray("ABC\x13\x17") << QStringList{"ABC"} << QPoint(3, 0);
        QTest::newRow("end of text on a full row stops in the last column")
            << QByteArray(32, 'E') + Locate(0, 0) + Code(23) << QStringList{QString(32, 'E')} << QPoint(31, 0);
        QTest::newRow("up onto a short row walks left to its end")
            << QByteArray("AB") + Locate(10, 1) + Code(30) << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("up onto an empty row walks to column 0")
            << Locate(10, 2) + Code(30) << QStringList{} << QPoint(0, 1);
        QTest::newRow("up from column 1 next to text stays")
            << QByteArray("AB") + Locate(1, 1) + Code(30) << QStringList{"AB"} << QPoint(1, 0);
        QTest::newRow("up on row 0 keeps the row") << QByteArray("AB\x1e") << QStringList{"AB"} << QPoint(2, 0);
        QTest::newRow("down on the last row keeps the row")
            << Locate(0, 23) + "AB" + Code(31) << QStringList(23, "") + QStringList{"AB"} << QPoint(2, 23);
        QTest::newRow("down walks left too")
            << QByteArray("ABCD\nX") + Locate(3, 0) + Code(31) << QStringList{"ABCD", "X"} << QPoint(1, 1);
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

    // Streams as the board sends them (its lines end in LF), each with the
    // screen the board shows for it. The printed chunks come first, each as
    // one chunk; then, when there is one, the echo of a key typed at the
    // board. The monitor stands in insert mode, as a new one does, at the
    // prompt or while a program runs.
    void theScreenIsTheBoards_data()
    {
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QByteArrayList>("printed");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QPoint>("cursor");

        const QByteArray line34 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWX";
        QTest::newRow("code 5 is a glyph") << true << QByteArrayList{"A\x05" "B"} << QByteArray()
                                           << QStringList{"A\x05" "B"} << QPoint(3, 0);
        QTest::newRow("code 11 is a glyph") << true << QByteArrayList{"A\x0b" "B"} << QByteArray()
                                            << QStringList{"A\x0b" "B"} << QPoint(3, 0);
        QTest::newRow("code 16 splits the line and goes on below")
            << true << QByteArrayList{"ABCDEF\x1c\x1c\x1c\x10Z\nOK\n"} << QByteArray()
            << QStringList{"ABC", "ZEF", "OK"} << QPoint(0, 3);
        QTest::newRow("code 24 clears the row and goes to its start")
            << true << QByteArrayList{"ABCDEF\x1c\x1c\x18Z"} << QByteArray() << QStringList{"Z"} << QPoint(1, 0);
        QTest::newRow("right over empty cells while a program runs")
            << false << QByteArrayList{"\x1d\x1d\x1dR"} << QByteArray() << QStringList{"...R"} << QPoint(4, 0);
        QTest::newRow("up while a program runs keeps the column")
            << false << QByteArrayList{"A\n\x15\x29\x21\x1e" "B"} << QByteArray() << QStringList{"A........B"}
            << QPoint(10, 0);
        QTest::newRow("down while a program runs keeps the column")
            << false << QByteArrayList{"\x15\x29\x20\x1f" "B"} << QByteArray() << QStringList{"", ".........B"}
            << QPoint(10, 1);
        QTest::newRow("a line end after a line that runs on goes below all of it")
            << true << QByteArrayList{"\x15\x20\x25" + line34 + "\n\x15\x20\x25X\nY\n"} << QByteArray()
            << QStringList{"", "", "", "", "", "X" + QString(line34).mid(1, 31), "WX", "Y"} << QPoint(0, 8);
        QTest::newRow("locate with a negative row shows nothing")
            << true << QByteArrayList{"\x15\x23\x1fHIDDEN"} << QByteArray() << QStringList{}
            << QPoint(9, MonVram::kAboveScreen);
        QTest::newRow("a digit typed after the arrows is inserted")
            << true << QByteArrayList{"PRINT 123\x1c\x1c"} << QByteArray("9") << QStringList{"PRINT 1923"}
            << QPoint(8, 0);
        QTest::newRow("CR LF is one line end") << true << QByteArrayList{"AB\r\nC"} << QByteArray()
                                               << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("CR LF split between two chunks is one line end")
            << true << QByteArrayList{"AB\r", "\nC"} << QByteArray() << QStringList{"AB", "C"} << QPoint(1, 1);
        QTest::newRow("a lone CR goes back to column 0") << true << QByteArrayList{"ABC\rX"} << QByteArray()
                                                         << QStringList{"XBC"} << QPoint(1, 0);
        QTest::newRow("a lone CR on the last row does not scroll")
            << true << QByteArrayList{"\x14" "ABC\rX"} << QByteArray() << QStringList(23, "") + QStringList{"XBC"}
            << QPoint(1, 23);
    }
    void theScreenIsTheBoards()
    {
        QFETCH(bool, direct);
        QFETCH(QByteArrayList, printed);
        QFETCH(QByteArray, typed);
        QFETCH(QStringList, rows);
        QFETCH(QPoint, cursor);
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.SetInsert(true);
        interpreter.SetCursor(direct);
        for (const QByteArray& chunk : printed)
            interpreter.MakeVramPic(vram, chunk);
        if (!typed.isEmpty()) {
            interpreter.SetKeyDw(true);
            interpreter.MakeVramPic(vram, typed);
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

    void insertModeInsertsOnlyATypedKeyAtThePrompt_data()
    {
        QTest::addColumn<bool>("insert");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("row");
        QTest::newRow("typed key in insert mode at the prompt") << true << true << true << "AXBC";
        QTest::newRow("received byte overwrites") << true << true << false << "AXC";
        QTest::newRow("program running overwrites") << true << false << true << "AXC";
        QTest::newRow("insert mode off overwrites") << false << true << true << "AXC";
    }
    void insertModeInsertsOnlyATypedKeyAtThePrompt()
    {
        QFETCH(bool, insert);
        QFETCH(bool, direct);
        QFETCH(bool, typed);
        QFETCH(QString, row);
        MonVram vram;
        MonInterpreter interpreter;
        interpreter.MakeVramPic(vram, "ABC\x13\x1d");
        interpreter.SetInsert(insert);
        interpreter.SetCursor(direct);
        interpreter.SetKeyDw(typed);
        interpreter.MakeVramPic(vram, "X");
        QCOMPARE(Rows(vram), QStringList{row});
        QCOMPARE(Cursor(vram), QPoint(2, 0));
        QVERIFY(!interpreter.KeyDw());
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
