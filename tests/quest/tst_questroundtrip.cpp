// Every record the pickers or the BASIC conversion can make comes back as
// itself through BASIC: record -> numbered BASIC line -> tokens -> record,
// with nothing reported on the way, in either box-0 notation; whole
// programs keep their records in their places, empty records included.

#include "quest/questboxnames.h"
#include "quest/questprogram.h"
#include "quest/questrecord.h"
#include "quest/questtojam.h"
#include "testmain.h"

#include <QtTest>

namespace {

using namespace QuestModule;

// Builds records for the commands over their argument ranges and sends them through ConvHextoJam
// and back through QuestProgram::FromBasic, expecting the same text again. EveryRecord makes the
// list, which is tried one record at a time and then cut into programs. Two more tests start
// outside that list, from statements without their arguments and from records with values out of
// range. The tests set the global box-0 notation before they convert, so none relies on what an
// earlier one left. Boxes are numbered 0 to 26, where 1 to 26 are written A to Z.
constexpr int kLastBox = 26;

QString Rec(int code, int flags, int a1, int a2 = 0, int a3 = 0)
{
    // Gives the 16 digits of one record, so Rec(40, 0, 5) is 2800050000000000.
    return HEX2(code) + HEX2(flags) + Int16toHex(a1) + Int16toHex(a2) + Int16toHex(a3);
}

// Numbers a field is tried with: its ends and a few between.
QList<int> Samples(int min, int max)
{
    QList<int> values{min, max};
    // The strict comparisons keep the two ends from being added twice: 1..4 gives 1, 4, 2, and
    // 0..32767 gives 18 values.
    for (int value : {1, 2, 5, 17, 18, 33, 34, 100, 150, 200, 300, 500, 1000, 1023, 2000, 12345})
        if (value > min && value < max)
            values << value;
    return values;
}

// The records of a command whose argument n takes a number of min..max
// or, when boxFlag is set, any box.
void Numbers(QStringList& records, int code, int n, int min, int max, int boxFlag, int a1 = 0)
{
    const auto make = [&](int flags, int value) {
        int args[3] = {a1, 0, 0};
        // n counts from 1 and must stay within 1..3. It is stored after a1, so a1 survives only
        // when n is not 1, as with the port of PWM.
        args[n - 1] = value;
        records << Rec(code, flags, args[0], args[1], args[2]);
    };
    for (int value : Samples(min, max))
        make(0, value);
    // The flag says which argument holds a box number instead of a value: 0x01 for the first, 0x04
    // for the second.
    if (boxFlag)
        for (int box = 0; box <= kLastBox; ++box)
            make(boxFlag, box);
}

QStringList EveryRecord()
{
    QStringList records;
    Numbers(records, kLED, 1, 0, 1, 0x01);
    Numbers(records, kOUT, 1, 0, 1024, 0x01);
    for (int port = 2; port <= 5; ++port)
        Numbers(records, kPWM, 2, 0, 32767, 0x04, port);
    Numbers(records, kWAIT, 1, 0, 32767, 0x01);
    // Numbers left the second argument at 0, which is written as WAIT with ",1000"; these records
    // carry unit 1, which is written without it.
    for (int value : Samples(0, 32767))
        records << Rec(kWAIT, 0, value, 1);
    for (int box = 0; box <= kLastBox; ++box)
        records << Rec(kWAIT, 0x01, box, 1);
    // The argument is a line index from 0, written one higher in BASIC, so index 0 is GOTO1.
    for (int line = 0; line < kImageRecords; ++line)
        records << Rec(kGOTO, 0, line);
    for (int port = 1; port <= 4; ++port)
        records << Rec(kIN, 0, port);
    for (int input = 0; input <= 2; ++input)
        records << Rec(kANA, 0, input);
    for (int button = 0; button <= 5; ++button)
        records << Rec(kBTN, 0, button);
    // Counts through the codes from kLET to kMOD, so these must stay consecutive. Each target box
    // gets 18 numbers and 27 boxes, 45 records.
    for (int code = kLET; code <= kMOD; ++code)
        for (int target = 0; target <= kLastBox; ++target)
            Numbers(records, code, 2, 0, 32767, 0x04, target);
    Numbers(records, kRND, 1, 1, 4, 0x01);
    // Lines at both ends of the range are enough here; with four comparisons and 18 values each
    // line gives 72 records.
    for (int line : {0, 2, 62, 63})
        for (int comparison = 0; comparison <= 3; ++comparison)
            for (int value : Samples(0, 32767))
                records << Rec(kGOIF, 0, line, comparison, value);
    // All 256 codes are tried, among them the double quote and the line feed, which could break
    // the quoted text or the numbered line.
    for (int code = 0; code <= 255; ++code)
        records << Rec(kPRINT, 0, code);
    for (int box = 0; box <= kLastBox; ++box)
        records << Rec(kPRINT, 0x01, box);
    for (int code : {kLC, kSCR}) {
        for (int x : {0, 3, 31})
            for (int y : {0, 4, 23})
                records << Rec(code, 0, x, y);
        // The two boxes run in opposite directions, so swapped arguments would show for every box
        // but 13. The flags then cover both arguments, x alone and y alone.
        for (int box = 0; box <= kLastBox; ++box)
            records << Rec(code, 0x05, box, kLastBox - box) << Rec(code, 0x01, box, 23) << Rec(code, 0x04, 31, box);
    }
    for (int program = 0; program <= 7; ++program)
        records << Rec(kLRUN, 0, program);
    for (int port = 0; port <= 6; ++port) {
        records << Rec(kOUTP, 0, port, 0) << Rec(kOUTP, 0, port, 1);
        for (int box = 0; box <= kLastBox; ++box)
            records << Rec(kOUTP, 0x04, port, box);
    }
    for (int axis = 0; axis <= 2; ++axis)
        records << Rec(kACCEL, 0, axis) << Rec(kMAGNET, 0, axis);
    Numbers(records, kRADIOT, 1, 0, 32767, 0x01);
    Numbers(records, kCH, 1, 0, 24, 0x01);
    for (int dot = 0; dot < 25; ++dot) {
        int words[3] = {0, 0, 0};
        // 25 dots are packed ten to a word: dot 17 is bit 7 of the second word, and dot 24 is bit
        // 4 of the third.
        words[dot / 10] = 1 << (dot % 10);
        records << Rec(kDRAW, 0, words[0], words[1], words[2]);
    }
    // No dots, then all of them (ten, ten and five bits), then a mixed pattern: 992 sets the upper
    // five bits of its word, while 341 and 21 set every other bit.
    records << Rec(kDRAW, 0, 0) << Rec(kDRAW, 0, 1023, 1023, 31) << Rec(kDRAW, 0, 992, 341, 21);
    // Commands written without arguments have one form that can come back. For BEEP it is the one
    // with 523 and 3 in its arguments, as others are lost in the text.
    records << QStringLiteral("1100000000000000") << QStringLiteral("1200000000000000")
            << QStringLiteral("17000B0203000000") << QStringLiteral("1800000000000000")
            << QStringLiteral("1900000000000000") << QStringLiteral("1D00000000000000")
            << QStringLiteral("1F00000000000000") << QString::fromUtf16(kZeroRecord);
    return records;
}

} // namespace

class TestQuestRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void everyRecordComesBackThroughBasic_data();
    void everyRecordComesBackThroughBasic();
    void programsKeepTheirRecordsInPlace();
    void statementsMissingArgumentsGiveRecordsThatComeBack_data();
    void statementsMissingArgumentsGiveRecordsThatComeBack();
    void recordsBeyondTheFormComeBackAsDocumented_data();
    void recordsBeyondTheFormComeBackAsDocumented();
};

void TestQuestRoundTrip::everyRecordComesBackThroughBasic_data()
{
    QTest::addColumn<QString>("boxZero");
    QTest::newRow("[0]") << "[0]";
    QTest::newRow("#") << "#";
}

void TestQuestRoundTrip::everyRecordComesBackThroughBasic()
{
    QFETCH(QString, boxZero);
    gQuestBoxZero = boxZero;
    // Failures are gathered rather than stopping at the first, so one run shows whether a single
    // command or many are affected; the message is held to ten.
    QStringList failures;
    const QStringList records = EveryRecord();
    for (const QString& record : records) {
        const QString basic = ConvHextoJam(record);
        const QuestProgram::Conversion back = QuestProgram::FromBasic(basic);
        // A right record is not enough: a second record or a reported problem also counts as a
        // failure.
        if (back.records != QStringList{record} || !back.problems.isEmpty())
            failures << record + u' ' + basic.trimmed() + QStringLiteral(" -> ") + back.records.join(u',') + u' '
                            + QuestProgram::ProblemText(back.problems);
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.mid(0, 10).join(u'\n')));
    // Guards against a list that has shrunk by mistake, since the loop above would pass on an
    // empty one.
    QVERIFY(records.size() > 1000);
}

void TestQuestRoundTrip::programsKeepTheirRecordsInPlace()
{
    gQuestBoxZero = QStringLiteral("[0]");
    const QStringList records = EveryRecord();
    for (qsizetype first = 0; first < records.size(); first += kMaxCommands) {
        // mid() stops at the end of the list, so the last program may be shorter than
        // kMaxCommands.
        const QStringList program = records.mid(first, kMaxCommands);
        const QString basic = ConvHextoJam(QuestProgram::HexText(program));
        const QuestProgram::Conversion back = QuestProgram::FromBasic(basic);
        // Comparing whole lists also catches a record that was dropped or moved, which single
        // records cannot show.
        QCOMPARE(back.records, program);
        QVERIFY2(back.problems.isEmpty(), qPrintable(QuestProgram::ProblemText(back.problems)));
    }
}

// A statement without its argument gives a record within every field's
// range, so the record comes back as itself through BASIC.
void TestQuestRoundTrip::statementsMissingArgumentsGiveRecordsThatComeBack_data()
{
    QTest::addColumn<QString>("statement");
    for (const char* statement : {"RND", "[0]=RND()", "PWM", "PWM 3", "LED", "WAIT", "GOTO", "IF [0]>5", "ANA",
                                  "PRINT", "LC", "SCR", "LRUN", "Accel", "Magnet", "RadioT", "CHANNEL", "DRAW",
                                  "A+"}) {
        // The leading 1 is the line number, as FromBasic is given a numbered line.
        QTest::newRow(statement) << QStringLiteral("1 ") + QLatin1String(statement);
    }
}

void TestQuestRoundTrip::statementsMissingArgumentsGiveRecordsThatComeBack()
{
    QFETCH(QString, statement);
    gQuestBoxZero = QStringLiteral("[0]");
    const QuestProgram::Conversion first = QuestProgram::FromBasic(statement);
    // Must come before front() below: on a mismatch QCOMPARE leaves the function, so an empty list
    // is never read.
    QCOMPARE(first.records.size(), 1);
    QVERIFY2(!first.problems.isEmpty(), "a missing argument is reported");
    const QString basic = ConvHextoJam(first.records.front());
    const QuestProgram::Conversion back = QuestProgram::FromBasic(basic);
    QCOMPARE(back.records, first.records);
    // The first conversion has to report the missing argument and the second must not, because the
    // BASIC made from the record is complete.
    QVERIFY2(back.problems.isEmpty(), qPrintable(basic + QuestProgram::ProblemText(back.problems)));
}

void TestQuestRoundTrip::recordsBeyondTheFormComeBackAsDocumented_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("back");
    // ConvHextoJam still writes RND(6), as the statement tests in tst_questtojam show, so the
    // limit of 4 is applied on the way back.
    QTest::newRow("RND 6 comes back as 4") << Rec(kRND, 0, 6) << Rec(kRND, 0, 4);
    QTest::newRow("OUT 2000 as 1024") << Rec(kOUT, 0, 2000) << Rec(kOUT, 0, 1024);
    // The text is GOTOC, a box name where a line number belongs, and it is read as index 0.
    QTest::newRow("a GOTO to a box as line 1") << Rec(kGOTO, 1, 3) << Rec(kGOTO, 0, 0);
    // Units 1 and 7 are both written as plain WAIT60, so the 7 cannot be recovered.
    QTest::newRow("WAIT unit 7 as 1") << Rec(kWAIT, 0, 60, 7) << Rec(kWAIT, 0, 60, 1);
    QTest::newRow("BTN 6 as 0") << Rec(kBTN, 0, 6) << Rec(kBTN, 0, 0);
    // The text is the bare word BEEP, so reading it fills in the same arguments whatever the
    // record held.
    QTest::newRow("BEEP drops its arguments") << Rec(kBEEP, 0, 1, 2, 3) << QStringLiteral("17000B0203000000");
    // Such a record still takes up a line with an empty statement, so a record comes back in its
    // place.
    QTest::newRow("a code without a command as the zero record") << Rec(40, 0, 5) << Rec(0, 0, 0);
}

void TestQuestRoundTrip::recordsBeyondTheFormComeBackAsDocumented()
{
    QFETCH(QString, record);
    QFETCH(QString, back);
    gQuestBoxZero = QStringLiteral("[0]");
    // Only the records are compared; whether problems are reported for these values is left open.
    QCOMPARE(QuestProgram::FromBasic(ConvHextoJam(record)).records, QStringList{back});
}

HALVICK_TEST_GUILESS_MAIN(TestQuestRoundTrip)
#include "tst_questroundtrip.moc"
