// Command records back into BASIC: the statement of every command, the
// value renderers, and whole programs with their line numbers and progress.

#include "quest/questboxnames.h"
#include "quest/questtojam.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Checks the way from records to BASIC, first one statement at a time through QuestToJam, then
// whole programs through ConvHextoJam. The helper here turns a spaced row such as "01 00 0100 0000
// 0000" into a QuestMem, so the rows show code, flags and three low-byte-first arguments apart.
// The program tests pass plain hex text instead and also cover the progress callback, which can
// end the conversion early. Box 0 is written in a notation held in a global that is put back
// before each test.
QuestMem Record(const QString& text)
{
    // remove() changes the string it is called on, hence the copy. The spaces must go because
    // RecordAt takes digits in pairs, and a space would shift the ones after it.
    return QuestModule::RecordAt(QString(text).remove(u' '), 0);
}

} // namespace

class TestQuestToJam : public QObject {
    Q_OBJECT

private slots:
    void init();
    void recordsGiveTheirStatements_data();
    void recordsGiveTheirStatements();
    void boxZeroIsWrittenInTheChosenNotation();
    void programsAreNumberedFromOne_data();
    void programsAreNumberedFromOne();
    void progressFollowsTheRecords();
    void progressCanStopTheConversion();
};

void TestQuestToJam::init()
{
    // Runs before every test and data row, so the "#" set by the box-zero test does not reach the
    // expected "[0]" of the others.
    QuestModule::gQuestBoxZero = QStringLiteral("[0]");
}

void TestQuestToJam::recordsGiveTheirStatements_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("statement");
    QTest::newRow("LED 1") << "01 00 0100 0000 0000" << "LED1";
    // Flag bit 0x01 turns argument 1 from a number into a box, so 3 is written as C; bit 0x04 does
    // the same for argument 2.
    QTest::newRow("LED box C") << "01 01 0300 0000 0000" << "LEDC";
    QTest::newRow("OUT 65535 unsigned") << "02 00 FFFF 0000 0000" << "OUT65535";
    // The space keeps OUT and box P from running together into OUTP, which is a command word of
    // its own.
    QTest::newRow("OUT box P stands apart") << "02 01 1000 0000 0000" << "OUT P";
    QTest::newRow("PWM") << "03 04 0500 0300 0000" << "PWM5,C";
    // 3C is 60. Unit 0 adds ",1000" to the statement, while the nonzero units below leave it out.
    QTest::newRow("WAIT in milliseconds") << "04 00 3C00 0000 0000" << "WAIT60,1000";
    QTest::newRow("WAIT in board units") << "04 00 3C00 0100 0000" << "WAIT60";
    QTest::newRow("WAIT unit 7") << "04 00 3C00 0700 0000" << "WAIT60";
    QTest::newRow("GOTO index 0") << "05 00 0000 0000 0000" << "GOTO1";
    QTest::newRow("GOTO a box") << "05 01 0100 0000 0000" << "GOTOA";
    QTest::newRow("IN") << "06 00 0200 0000 0000" << "[0]=IN(2)";
    QTest::newRow("ANA") << "07 00 0200 0000 0000" << "[0]=ANA(2)";
    QTest::newRow("BTN UP") << "08 00 0100 0000 0000" << "[0]=BTN(UP)";
    QTest::newRow("BTN 0") << "08 00 0000 0000 0000" << "[0]=BTN()";
    QTest::newRow("BTN 6") << "08 00 0600 0000 0000" << "[0]=BTN()";
    QTest::newRow("LET") << "09 04 0100 0200 0000" << "A=B";
    QTest::newRow("ADD box B plus A") << "0A 04 0200 0100 0000" << "B=B+A";
    // The target of an assignment is a box with or without bit 0x01, so setting it changes
    // nothing.
    QTest::newRow("ADD ignores bit 0") << "0A 05 0200 0100 0000" << "B=B+A";
    QTest::newRow("SUB") << "0B 00 0000 0300 0000" << "[0]=[0]-3";
    QTest::newRow("MUL") << "0C 00 0100 0200 0000" << "A=A*2";
    QTest::newRow("DIV") << "0D 00 0100 0200 0000" << "A=A/2";
    QTest::newRow("MOD") << "0E 00 1A00 0300 0000" << "Z=Z%3";
    QTest::newRow("RND 6 unchanged") << "0F 00 0600 0000 0000" << "[0]=RND(6)";
    QTest::newRow("GOIF") << "10 00 0200 0100 0500" << "IF[0]>5GOTO3";
    // Comparisons run from 0 to 3; a higher one leaves the sign out, and the rest of the statement
    // is still written.
    QTest::newRow("GOIF comparison 4") << "10 00 0200 0400 0500" << "IF[0]5GOTO3";
    QTest::newRow("END") << "11 00 0000 0000 0000" << "END";
    QTest::newRow("CLS") << "12 00 0000 0000 0000" << "CLS";
    QTest::newRow("PRINT A") << "13 00 4100 0000 0000" << "?\"A\"";
    // The quote is not doubled or escaped, so the text holds three quotes in a row.
    QTest::newRow("PRINT a double quote") << "13 00 2200 0000 0000" << "?\"\"\"";
    QTest::newRow("PRINT a box") << "13 01 0100 0000 0000" << "?A";
    QTest::newRow("PRINT kana") << "13 00 B100 0000 0000" << QStringLiteral(u"?\"\u01B1\"");
    // Code 0A is written as U+010A, which is 0x100 plus the code; a real line feed would split the
    // numbered line in two.
    QTest::newRow("PRINT a line feed as its glyph") << "13 00 0A00 0000 0000" << QStringLiteral(u"?\"\u010A\"");
    QTest::newRow("PRINT a carriage return as its glyph") << "13 00 0D00 0000 0000" << QStringLiteral(u"?\"\u010D\"");
    QTest::newRow("LC with a box Y") << "14 04 0300 0200 0000" << "LC3,B";
    QTest::newRow("SCR") << "15 00 0300 0400 0000" << "[0]=SCR(3,4)";
    QTest::newRow("LRUN") << "16 00 0300 0000 0000" << "LRUN3";
    QTest::newRow("BEEP") << "17 00 0B02 0300 0000" << "BEEP";
    QTest::newRow("CLT") << "18 00 0000 0000 0000" << "CLT";
    QTest::newRow("TICK") << "19 00 0000 0000 0000" << "[0]=TICK()";
    // Code 1A is also written with the word OUT; the second argument after the comma sets it apart
    // from code 02.
    QTest::newRow("OUTP") << "1A 04 0600 0200 0000" << "OUT6,B";
    QTest::newRow("ACCEL Z") << "1B 00 0200 0000 0000" << "[0]=AccelZ()";
    // An axis above 2 has no letter, and the brackets are left out with it.
    QTest::newRow("MAGNET axis 3") << "1C 00 0300 0000 0000" << "[0]=Magnet";
    QTest::newRow("TEMP") << "1D 00 0000 0000 0000" << "[0]=TEMP()";
    QTest::newRow("RADIOT") << "1E 00 0500 0000 0000" << "RadioT 5";
    QTest::newRow("RADIOR") << "1F 00 0000 0000 0000" << "[0]=RadioR()";
    QTest::newRow("CH") << "20 00 0500 0000 0000" << "CHANNEL 5";
    // Each pair of digits is one row of five dots, so 25 set bits give 1F five times.
    QTest::newRow("DRAW every dot") << "21 00 FF03 FF03 1F00" << "DRAW \"1F1F1F1F1F\"";
    // Bits beyond ten, ten and five are masked off, and the flags play no part.
    QTest::newRow("DRAW ignores high bits") << "21 01 FFFF FFFF FFFF" << "DRAW \"1F1F1F1F1F\"";
    QTest::newRow("code 0") << "00 00 0000 0000 0000" << "";
    QTest::newRow("code 34") << "22 00 0100 0000 0000" << "";
    // Box 27 has no letter, so it falls back to its number in square brackets.
    QTest::newRow("a box beyond Z") << "09 04 0100 1B00 0000" << "A=[27]";
}

void TestQuestToJam::recordsGiveTheirStatements()
{
    QFETCH(QString, record);
    QFETCH(QString, statement);
    QCOMPARE(QuestModule::QuestToJam(Record(record)), statement);
}

void TestQuestToJam::boxZeroIsWrittenInTheChosenNotation()
{
    QuestModule::gQuestBoxZero = QStringLiteral("#");
    QCOMPARE(QuestModule::QuestToJam(Record("10 00 0200 0100 0500")), QStringLiteral("IF#>5GOTO3"));
    // The notation is used for the target as well as for the operand.
    QCOMPARE(QuestModule::QuestToJam(Record("0B 00 0000 0300 0000")), QStringLiteral("#=#-3"));
}

void TestQuestToJam::programsAreNumberedFromOne_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("program");
    // The FF record ends the program and gets no line; each line before it ends in a line feed,
    // the last one too.
    QTest::newRow("three commands") << "0100010000000000" "04003C0000000000" "0500000000000000" "FF00000000000000"
                                    << "1 LED1\n2 WAIT60,1000\n3 GOTO1\n";
    QTest::newRow("empty text") << "" << "";
    QTest::newRow("end record first") << "FF00000000000000" "0100010000000000" << "";
    QTest::newRow("records after the end give nothing") << "1200000000000000" "FF00000000000000" "1100000000000000"
                                                        << "1 CLS\n";
    // The missing digits read as 0, so a lone 01 becomes LED with argument 0.
    QTest::newRow("a partial last record") << "1200000000000000" "01" << "1 CLS\n2 LED0\n";
    // The number is written even without a statement, otherwise later lines would move up and GOTO
    // targets would no longer fit.
    QTest::newRow("an empty record keeps its line") << "0000000000000000" "0500000000000000" << "1 \n2 GOTO1\n";
    QTest::newRow("a line feed stays inside its line") << "13000A0000000000" "1100000000000000"
                                                       << QStringLiteral(u"1 ?\"\u010A\"\n2 END\n");
}

void TestQuestToJam::programsAreNumberedFromOne()
{
    QFETCH(QString, hex);
    QFETCH(QString, program);
    QCOMPARE(QuestModule::ConvHextoJam(hex), program);
}

void TestQuestToJam::progressFollowsTheRecords()
{
    const QString hex = QStringLiteral("1200000000000000" "1100000000000000" "1900000000000000" "FF00000000000000");
    QList<qsizetype> values;
    // -1 is no possible text length, so a callback that is never called fails the comparison
    // below.
    qsizetype maximum = -1;
    QuestModule::ConvHextoJam(hex, [&](qsizetype max, qsizetype value) {
        maximum = max;
        values << value;
        return true;
    });
    QCOMPARE(maximum, hex.size());
    // One call with 0 comes first, then one per record with the position of its first digit
    // counted from 1: 1, 17, 33. The end record at 49 is not reported.
    QCOMPARE(values, (QList<qsizetype>{0, 1, 17, 33}));
}

void TestQuestToJam::progressCanStopTheConversion()
{
    const QString hex = QStringLiteral("1200000000000000" "1100000000000000" "1900000000000000");
    int calls = 0;
    // The first call, for the start, returns true; the second, for the first record, returns
    // false. That record is still written, so the stop takes effect before the next one.
    const QString program = QuestModule::ConvHextoJam(hex, [&](qsizetype, qsizetype) { return ++calls < 2; });
    QCOMPARE(calls, 2);
    QCOMPARE(program, QStringLiteral("1 CLS\n"));
}

HALVICK_TEST_GUILESS_MAIN(TestQuestToJam)
#include "tst_questtojam.moc"
