// The slot list without its window: the board's answer to "FILES0" as first
// lines, and the list files of a board and an EEPROM choice.
#include "editor/slotlist.h"
#include "testmain.h"

#include "filesizelimit.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using SlotList::Row;

// Checks the work behind the slot list on plain data, without a window or a board. AnswerText
// turns the board's bytes into display text, ParseAnswer picks the slot lines out of an answer,
// and Merge puts them into existing rows. Load and Save move rows between memory and the two files
// of a board and an EEPROM choice, with Contents dividing the rows between them.
Q_DECLARE_METATYPE(QList<Row>)

class TestSlotList : public QObject {
    Q_OBJECT
private slots:
    void theAnswerBecomesDisplayText_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("text");
        // Inside a string the byte moves up by 0x100: E0 becomes U+01E0. Outside it keeps its
        // value, as the next row shows.
        QTest::newRow("a byte above 127 in a string is its glyph")
            << QByteArray("\"\xE0\"") << QStringLiteral("\"\u01E0\"");
        QTest::newRow("the same byte outside is its own code") << QByteArray("A\xE0") << QStringLiteral("A\u00E0");
        QTest::newRow("127 stays everywhere") << QByteArray("\x7F\"\x7F") << QStringLiteral("\x7F\"\x7F");
        QTest::newRow("a control code after a closed string stays")
            << QByteArray("\"A\"\x01") << QStringLiteral("\"A\"\x01");
        QTest::newRow("a control code inside a string is its glyph")
            << QByteArray("\"\x01\"") << QStringLiteral("\"\u0101\"");
        QTest::newRow("REM starts a comment") << QByteArray("REM\x02") << QStringLiteral("REM\u0102");
        // The apostrophe opens a comment just as REM does. The line feed closes it, so the 03
        // after it stays as it is.
        QTest::newRow("a line end ends a comment") << QByteArray("'\n\x03") << QStringLiteral("'\n\x03");
        // A TAB separates the fields of a list file, so it is moved up even outside strings: 09
        // becomes U+0109.
        QTest::newRow("a TAB is its glyph, so it never splits a list line")
            << QByteArray("A\tB") << QStringLiteral("A\u0109B");
    }

    void theAnswerBecomesDisplayText()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, text);
        QCOMPARE(SlotList::AnswerText(answer), text);
    }

    void theListingFillsTheRowsItNames()
    {
        QList<Row> rows{{"0", "old", "n0"}, {"1", "keep", "n1"}, {"2", "was", "n2"}, {"3", "", ""}};
        // Slot 0 gets a new first line, and the bare "2" empties slot 2. The echoed command, "0x"
        // and "OK" do not begin with a slot number and a blank, so they change nothing. Slot 1 is
        // not named and keeps its line; notes stay throughout.
        const QByteArray answer("FILES0\n0 10 PRINT 1\n2\n0x  two blanks\nOK\n");
        SlotList::Merge(rows, SlotList::ParseAnswer(answer));
        const QList<Row> expected{{"0", "10 PRINT 1", "n0"}, {"1", "keep", "n1"}, {"2", "", "n2"}, {"3", "", ""}};
        QCOMPARE(rows, expected);
        // One blank ends the number; a second one belongs to the first line.
        const SlotList::Listing twoBlanks = SlotList::ParseAnswer("5  X\n");
        QCOMPARE(twoBlanks.lines.constFirst().second, QStringLiteral(" X"));
    }

    void listFiles()
    {
        QCOMPARE(SlotList::BoardFileName(0), QStringLiteral("OnBoard0.TXT"));
        QCOMPARE(SlotList::EepromFileName(-1), QStringLiteral("EepRom-1.TXT"));
        // Both ends are included: 0 to 3 gives four lines.
        QCOMPARE(SlotList::NewFileContent(0, 3), QByteArray("0\t\t\r\n1\t\t\r\n2\t\t\r\n3\t\t\r\n"));
        // LF, CRLF and a lone CR each end a line. The blank line is skipped, missing fields become
        // empty, and the fourth field "D" is dropped.
        const QList<Row> parsed = SlotList::ParseFile("0\tA\tnote\n\n5\r\n7\tB\tC\tD\r3\tX");
        const QList<Row> expected{{"0", "A", "note"}, {"5", "", ""}, {"7", "B", "C"}, {"3", "X", ""}};
        QCOMPARE(parsed, expected);
        // Numbers are written anew: "003" becomes 3, and "x", being no number, becomes 0. Slot 3
        // goes to the board's file, 5 and 100 to the EEPROM's, in row order.
        const QList<Row> rows{{"003", "H", "n"}, {"5", "", ""}, {"x", "", ""}, {"100", "E", ""}};
        const SlotList::FileContents contents = SlotList::Contents(rows);
        QCOMPARE(contents.board, QByteArray("3\tH\tn\r\n0\t\t\r\n"));
        QCOMPARE(contents.eeprom, QByteArray("5\t\t\r\n100\tE\t\r\n"));
    }

    void theFirstOpeningMakesBothFiles()
    {
        QTemporaryDir folder;
        const SlotList::Loaded loaded = SlotList::Load(folder.path(), 0, -1);
        QVERIFY(loaded.error.isEmpty());
        QCOMPARE(loaded.rows.size(), 132);
        // Board rows come first, so index 4 is the first EEPROM slot.
        QCOMPARE(loaded.rows.at(4).number, QStringLiteral("100"));
        QCOMPARE(loaded.rows.constLast().number, QStringLiteral("227"));
        QCOMPARE(TestFiles::ReadAll(QDir(folder.path()).filePath("OnBoard0.TXT")), SlotList::NewFileContent(0, 3));
        QCOMPARE(TestFiles::ReadAll(QDir(folder.path()).filePath("EepRom-1.TXT")),
                 SlotList::NewFileContent(100, 227));
    }

    void aFailedSaveKeepsTheOldFiles()
    {
        QTemporaryDir folder;
        QVERIFY(SlotList::Save(folder.path(), 2, 1, {{"0", "A", ""}, {"100", "B", ""}}, nullptr));
        const QString board = QDir(folder.path()).filePath("OnBoard2.TXT");
        const QByteArray before = TestFiles::ReadAll(board);
        QCOMPARE(before, QByteArray("0\tA\t\r\n"));
        QString error;
        {
            // The new line takes 45 bytes and cannot fit into 8; the 6 bytes of the old file must
            // survive whole.
            FileSizeLimit limit(8);
            QVERIFY(limit.isSet());
            QVERIFY(!SlotList::Save(folder.path(), 2, 1, {{"0", QString(40, u'Z'), ""}}, &error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(TestFiles::ReadAll(board), before);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestSlotList)
#include "tst_slotlist.moc"
