// The free program memory an editor shows: the bytes a program takes on each
// board type, the label's text and the sizes a click switches between.
#include "editor/freememory.h"
#include "testmain.h"

#include <QtTest>

// Checks the arithmetic behind the free-memory label without any window. UsedBytes takes the board
// type, the program text and a hex string, and which of the two strings counts depends on the
// type: types 1 and 2 are measured by their text, type 3 by its hex records. Caption then
// subtracts the used bytes from the size of the area, and NextMaxMem gives the size a click
// changes to. The functions are called with plain values, so the rows can run in any order.
class TestFreeMemory : public QObject {
    Q_OBJECT
private slots:
    void usedBytes_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::addColumn<int>("used");

        QTest::newRow("empty IchigoJam program") << 1 << "" << "" << 0;
        // After the number and one blank, "PRINT 1" has 7 characters. One pad byte makes that even
        // and 4 more bytes go with each line: 7 + 1 + 4 = 12. "PRINT 12" has 8 characters, needs
        // no pad and also comes to 12.
        QTest::newRow("number, blank, 7 characters: 7 + 1 + 4") << 1 << "10 PRINT 1" << "" << 12;
        QTest::newRow("an even text takes no pad byte") << 1 << "10 PRINT 12" << "" << 12;
        QTest::newRow("a number alone counts nothing") << 1 << "10\n10 " << "" << 0;
        QTest::newRow("a line that begins with no number counts nothing") << 1 << "PRINT 1\nA=1 B\n#G ?1" << "" << 0;
        // The lines below count as the board stores them when they are typed.
        QTest::newRow("a number ends at its last digit: 1X PRINT is line 1") << 1 << "1X PRINT" << "" << 12;
        QTest::newRow("blanks before the number are skipped") << 1 << " 10 PRINT 1" << "" << 12;
        // The digits 1, 1 and 9 join to 119, leaving the four characters ?"X", so 4 + 4 = 8.
        QTest::newRow("blanks between digits are skipped: line 119 ?\"X\"") << 1 << "11 9?\"X\"" << "" << 8;
        QTest::newRow("1 0 PRINT 5 is line 10 PRINT 5") << 1 << "1 0 PRINT 5" << "" << 12;
        QTest::newRow("a hexadecimal number is a line number") << 1 << "#14 ?7" << "" << 6;
        QTest::newRow("a number the board keeps no line for counts nothing")
            << 1 << "0 ?1\n32768 ?1\n65536 ?1\n1 0 0 0 0 0 ?1" << "" << 0;
        // Only one blank after the number is dropped. The other belongs to the line, so " A" gives
        // 2 + 4 = 6.
        QTest::newRow("two blanks: the rest is a blank and A") << 1 << "10  A" << "" << 6;
        QTest::newRow("lines add up, empty lines count nothing") << 1 << "10 A\n\n20 BC\n" << "" << 12;
        QTest::newRow("CR LF and CR end lines too") << 1 << "10 A\r\n20 BC\r30 D" << "" << 18;
        QTest::newRow("IchigoLatte counts characters, a line end one") << 2 << "ab\nc" << "" << 4;
        QTest::newRow("IchigoLatte CR LF is one line end") << 2 << "ab\r\nc" << "" << 4;
        // Sixteen hex digits make a record of 8 bytes, so three records are 24. The end record
        // itself is not counted, and the text is ignored for this type.
        QTest::newRow("IchigonQuest: three records before the end record")
            << 3 << "ignored" << "0100000000000000" "0200000000000000" "0300000000000000" "FF00000000000000" << 24;
        QTest::newRow("IchigonQuest: the end record first") << 3 << "" << "FF00000000000000" << 0;
        QTest::newRow("IchigonQuest: no end record counts nothing") << 3 << "" << "0100000000000000" "0200000000000000" << 0;
        QTest::newRow("IchigonQuest: ff in lower case ends too") << 3 << "" << "0100000000000000" "ff00000000000000" << 8;
        // Only a record's first byte can mark the end. Here FF is the second byte, so no end is
        // found and the result is 0.
        QTest::newRow("IchigonQuest: FF inside a record does not end") << 3 << "" << "00FF000000000000" << 0;
        QTest::newRow("another board type takes nothing") << 0 << "10 PRINT 1" << "" << 0;
    }

    void usedBytes()
    {
        QFETCH(int, boardType);
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QFETCH(int, used);
        QCOMPARE(FreeMemory::UsedBytes(boardType, text, hex), used);
    }

    void theLabelShowsTheBytesLeft_data()
    {
        QTest::addColumn<int>("maxMem");
        QTest::addColumn<int>("used");
        QTest::addColumn<QString>("caption");
        QTest::newRow("empty") << 1024 << 0 << "Free: 1024bytes";
        QTest::newRow("one short line") << 1024 << 12 << "Free: 1012bytes";
        QTest::newRow("the larger area") << 4096 << 0 << "Free: 4096bytes";
        QTest::newRow("IchigonQuest") << 512 << 24 << "Free: 488bytes";
        // The result is not held at zero: 1024 - 1036 shows as -12, which tells the user how far
        // the program is over.
        QTest::newRow("too big a program") << 1024 << 1036 << "Free: -12bytes";
    }

    void theLabelShowsTheBytesLeft()
    {
        QFETCH(int, maxMem);
        QFETCH(int, used);
        QFETCH(QString, caption);
        QCOMPARE(FreeMemory::Caption(maxMem, used), caption);
    }

    void aClickSwitches1024To4096AndEveryOtherSizeTo1024()
    {
        QCOMPARE(FreeMemory::NextMaxMem(1024), 4096);
        QCOMPARE(FreeMemory::NextMaxMem(4096), 1024);
        QCOMPARE(FreeMemory::NextMaxMem(512), 1024);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestFreeMemory)
#include "tst_freememory.moc"
