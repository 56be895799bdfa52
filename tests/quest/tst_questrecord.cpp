// The command record's text builders: two hex digits of a byte, four of a
// 16-bit argument low byte first, a record merged from three partial texts,
// and the command words' codes.

#include "quest/questrecord.h"
#include "testmain.h"

#include <QtTest>

// Checks QuestModule's text builders against tables of expected values. Qt Test runs each test
// slot once per row that the slot of the same name ending in _data has added, and the body fetches
// the columns by name, so names and types must agree between the two. The rows pin down a layout
// of 16 hex digits: code byte, flags byte, then three 16-bit arguments. The functions are called
// directly with the row's values, so the rows do not depend on one another.
class TestQuestRecord : public QObject {
    Q_OBJECT

private slots:
    void hex2KeepsTheLowByte_data();
    void hex2KeepsTheLowByte();
    void int16IsWrittenLowByteFirst_data();
    void int16IsWrittenLowByteFirst();
    void margeTakesEachFieldFromItsOwner_data();
    void margeTakesEachFieldFromItsOwner();
    void commandWordsGiveTheirCodes_data();
    void commandWordsGiveTheirCodes();
    void recordsAreReadFromHexText_data();
    void recordsAreReadFromHexText();
};

void TestQuestRecord::hex2KeepsTheLowByte_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("digits");
    // The cast has to match the column's type: a plain 0 would be streamed as int and Qt Test
    // would stop on the mismatch.
    QTest::newRow("0") << qint64(0) << "00";
    QTest::newRow("5") << qint64(5) << "05";
    QTest::newRow("15") << qint64(15) << "0F";
    QTest::newRow("255") << qint64(255) << "FF";
    QTest::newRow("256") << qint64(256) << "00";
    // 523 is 0x20B, so cutting it to the low byte leaves 0B; negative values are cut the same way
    // from their two's complement, -2 giving FE.
    QTest::newRow("523") << qint64(523) << "0B";
    QTest::newRow("4096") << qint64(4096) << "00";
    QTest::newRow("-1") << qint64(-1) << "FF";
    QTest::newRow("-2") << qint64(-2) << "FE";
}

void TestQuestRecord::hex2KeepsTheLowByte()
{
    QFETCH(qint64, value);
    QFETCH(QString, digits);
    QCOMPARE(QuestModule::HEX2(value), digits);
}

void TestQuestRecord::int16IsWrittenLowByteFirst_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("digits");
    QTest::newRow("0") << qint64(0) << "0000";
    QTest::newRow("1") << qint64(1) << "0100";
    QTest::newRow("16") << qint64(16) << "1000";
    // 300 is 0x012C, so the low byte 2C comes first and 01 after it.
    QTest::newRow("300") << qint64(300) << "2C01";
    QTest::newRow("523") << qint64(523) << "0B02";
    QTest::newRow("1023") << qint64(1023) << "FF03";
    QTest::newRow("32767") << qint64(32767) << "FF7F";
    // The sign needs no special form: -32768 is 0x8000, written 00 then 80.
    QTest::newRow("-32768") << qint64(-32768) << "0080";
    QTest::newRow("-1") << qint64(-1) << "FFFF";
    QTest::newRow("65536 keeps the low bits") << qint64(65536) << "0000";
}

void TestQuestRecord::int16IsWrittenLowByteFirst()
{
    QFETCH(qint64, value);
    QFETCH(QString, digits);
    QCOMPARE(QuestModule::Int16toHex(value), digits);
}

void TestQuestRecord::margeTakesEachFieldFromItsOwner_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("record");
    // The code and argument 1 come from the first text, argument 2 from the second: 09 and 0100
    // joined with 0500.
    QTest::newRow("LET box A, value box 5") << "0900010000000000" << "0004000005000000" << ""
                                            << "0904010005000000";
    // Digits that a text does not own are dropped, here 1111 and 2222 of the first, and an empty
    // owner leaves zeros in its fields.
    QTest::newRow("second and third empty") << "1A01060011112222" << "" << "" << "1A01060000000000";
    QTest::newRow("OUTP port 6, box 2") << "1A00060000000000" << "1A04000002000000" << ""
                                        << "1A04060002000000";
    // The third text is taken from digit 12 to its end without a cut at 16, so its 18 digits make
    // a record text of 18.
    QTest::newRow("third runs to its end") << "0100010000000000" << "" << "000000000000123456"
                                           << "010001000000123456";
    // The flags are the one field with two owners: 01 from the first text and 04 from the second
    // give 05.
    QTest::newRow("flags are OR-ed") << "1401030000000000" << "0004000002000000" << "" << "1405030002000000";
}

void TestQuestRecord::margeTakesEachFieldFromItsOwner()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QFETCH(QString, record);
    QCOMPARE(QuestModule::MargeQCode(first, second, third), record);
}

void TestQuestRecord::commandWordsGiveTheirCodes_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("code");
    QTest::newRow("led in lower case") << "led" << 1;
    QTest::newRow("Rnd") << "Rnd" << 15;
    QTest::newRow("RANDOM") << "RANDOM" << 15;
    QTest::newRow("GOIF") << "GOIF" << 16;
    QTest::newRow("OUTP") << "OUTP" << 26;
    QTest::newRow("DRAW") << "DRAW" << 33;
    // 0 stands for a word without a code, so callers cannot tell LET from an empty word by the
    // result.
    QTest::newRow("LET has no code of its own") << "LET" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestQuestRecord::commandWordsGiveTheirCodes()
{
    QFETCH(QString, word);
    QFETCH(int, code);
    QCOMPARE(QuestModule::CmdToNum(word), code);
}

void TestQuestRecord::recordsAreReadFromHexText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<qsizetype>("index");
    QTest::addColumn<QString>("record");
    QTest::newRow("a whole record") << "17000B0203000000" << qsizetype(0) << "17000B0203000000";
    QTest::newRow("lower-case digits") << "ff00000000000000" << qsizetype(0) << "FF00000000000000";
    // The index counts hex digits, not records, so 16 is the start of the second record; the bytes
    // past the end of the text read as 0.
    QTest::newRow("a partial last record reads 0") << "1100000000000000" "01" << qsizetype(16) << "0100000000000000";
    QTest::newRow("a pair without a hex digit reads 0") << "ZZ01" << qsizetype(0) << "0001000000000000";
    // A pair is read up to its first bad digit, so A followed by Z is 0A and not A0.
    QTest::newRow("one leading hex digit") << "AZ" << qsizetype(0) << "0A00000000000000";
}

void TestQuestRecord::recordsAreReadFromHexText()
{
    QFETCH(QString, hex);
    QFETCH(qsizetype, index);
    QFETCH(QString, record);
    QCOMPARE(QuestModule::RecordText(QuestModule::RecordAt(hex, index)), record);
}

// The moc output included after this line holds the meta-object through which Qt Test finds the
// slots; it is needed here because the Q_OBJECT class is declared in a source file.
HALVICK_TEST_GUILESS_MAIN(TestQuestRecord)
#include "tst_questrecord.moc"
