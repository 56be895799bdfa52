// One BASIC statement, as its tokens, into one command record: the rewrite
// of assignments, the record of every command form, the readers of single
// tokens, and what is reported when a record cannot hold what is written.

#include "quest/questclass.h"
#include "quest/questjamtoquest.h"
#include "testmain.h"

#include <QtTest>

namespace {

// A statement's tokens written with blanks between them.
QStringList Tokens(const QString& statement)
{
    // Every token needs blanks around it, and brackets of a call are left out: RND(6) is written
    // "RND 6". A quoted string must not hold a blank, or it would fall apart into two tokens.
    return statement.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestQuestJamToQuest : public QObject {
    Q_OBJECT

private slots:
    // The tables use two routes: JamToQuest called directly on the tokens, and
    // QuestClass::ConvQuest, which first rewrites assignments.
    void statementsGiveTheirRecords_data();
    void statementsGiveTheirRecords();
    void assignmentsAreBroughtIntoCommandForm_data();
    void assignmentsAreBroughtIntoCommandForm();
    void whatARecordCannotHoldIsReported_data();
    void whatARecordCannotHoldIsReported();
    void tokenReaders();
    void stringsGiveTheirFirstCharacter_data();
    void stringsGiveTheirFirstCharacter();
};

// A record is eight bytes written as hex: the command, a flag byte and three two-byte arguments
// with the low byte first, so 300, which is 0x012C, shows as 2C01. In the flag byte 01 marks the
// first argument as a box and 04 the second; LC with two boxes has both and shows 05.
void TestQuestJamToQuest::statementsGiveTheirRecords_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("reported");
    // The blanks in the expected record only part its fields for the reader; RecordText writes
    // none, so they are removed here.
    const auto row = [](const char* name, const QString& statement, const QString& record, bool reported) {
        QTest::newRow(name) << statement << QString(record).remove(u' ') << reported;
    };
    row("LED 1", "LED 1", "01 00 0100 0000 0000", false);
    row("LED A", "LED A", "01 01 0100 0000 0000", false);
    // A number out of range is moved to the nearest end of the range and reported, and the record
    // is still written.
    row("LED 7 is held to 1", "LED 7", "01 00 0100 0000 0000", true);
    row("LED alone", "LED", "01 00 0000 0000 0000", true);
    // OUT has two commands: 1A for one port with its level, 02 for a single number covering the
    // outputs.
    row("OUT 1,0", "OUT 1 , 0", "1A 00 0100 0000 0000", false);
    row("OUT 300", "OUT 300", "02 00 2C01 0000 0000", false);
    row("OUT 1,A keeps the box level", "OUT 1 , A", "1A 04 0100 0100 0000", false);
    // A comma without a level fits neither form of OUT, so the record stays all zero, without even
    // a command byte.
    row("OUT with three tokens", "OUT 1 ,", "00 00 0000 0000 0000", true);
    row("OUT 2000 is held to 1024", "OUT 2000", "02 00 0004 0000 0000", true);
    row("PWM 2,150", "PWM 2 , 150", "03 00 0200 9600 0000", false);
    // Ports run from 2 to 5 here. A missing value leaves the port in place and counts as 0.
    row("PWM alone takes the lowest port", "PWM", "03 00 0200 0000 0000", true);
    row("PWM without its value keeps its port", "PWM 4 ,", "03 00 0400 0000 0000", true);
    row("PWM 9 without its value is held to port 5", "PWM 9", "03 00 0500 0000 0000", true);
    // The second argument is the unit: 1 for 60ths of a second, which plain WAIT uses, and 0 for
    // 1000ths, which WAITMS or a written 1000 gives.
    row("WAIT 60", "WAIT 60", "04 00 3C00 0100 0000", false);
    row("WAIT 500,1000", "WAIT 500 , 1000", "04 00 F401 0000 0000", false);
    row("WAITMS 500", "WAITMS 500", "04 00 F401 0000 0000", false);
    row("WAIT 60,60", "WAIT 60 , 60", "04 00 3C00 0100 0000", false);
    row("WAIT A,1000", "WAIT A , 1000", "04 01 0100 0000 0000", false);
    // Lines are stored counting from 0, so GOTO 3 holds 2. GOTO 0 and GOTO A also end up at 0, the
    // first line, which is why both must be reported.
    row("GOTO 3", "GOTO 3", "05 00 0200 0000 0000", false);
    row("GOTO 0", "GOTO 0", "05 00 0000 0000 0000", true);
    row("GOTO A", "GOTO A", "05 00 0000 0000 0000", true);
    // The arguments of IF are the target line counted from 0, the code of the comparison and the
    // number compared with. Box 0 is implied, as the record has no place for another box.
    row("IF [0]>5 GOTO 3", "IF [0] > 5 GOTO 3", "10 00 0200 0100 0500", false);
    row("IF #!=5 GOTO 3", "IF # != 5 GOTO 3", "10 00 0200 0300 0500", false);
    row("IF A=5 GOTO 3", "IF A = 5 GOTO 3", "10 00 0200 0000 0500", true);
    // An unknown comparison gets code 0, the same as "=", so only the report tells the two apart.
    row("IF with another comparison", "IF [0] >= 5 GOTO 3", "10 00 0200 0000 0500", true);
    // Without a target the comparison is not written either; just the command byte remains.
    row("IF without GOTO and line", "IF [0] > 5", "10 00 0000 0000 0000", true);
    row("RND 6 is held to 4", "RND 6", "0F 00 0400 0000 0000", true);
    row("RND B", "RND B", "0F 01 0200 0000 0000", false);
    row("RND alone takes the lowest range", "RND", "0F 00 0100 0000 0000", true);
    row("BTN UP", "BTN UP", "08 00 0100 0000 0000", false);
    row("BTN alone", "BTN", "08 00 0000 0000 0000", false);
    // Numbers may be written in hex: &h1F is 31, which gives button 2.
    row("BTN &h1F", "BTN &h1F", "08 00 0200 0000 0000", false);
    row("IN 2", "IN 2", "06 00 0200 0000 0000", false);
    // Unlike RND or PWM, IN has no lowest value to fall back on when alone, so nothing is written.
    row("IN alone", "IN", "00 00 0000 0000 0000", true);
    row("ANA 2", "ANA 2", "07 00 0200 0000 0000", false);
    row("PRINT \"A\"", "PRINT \"A\"", "13 00 4100 0000 0000", false);
    // One record holds one character: 0x41 for the A, while the B is lost and reported.
    row("? \"AB\" keeps the first", "? \"AB\"", "13 00 4100 0000 0000", true);
    row("PRINT B", "PRINT B", "13 01 0200 0000 0000", false);
    // Without quotes the token is read as a box name. 65 is none, so it becomes box 0 with the box
    // flag set.
    row("PRINT 65 is box 0", "PRINT 65", "13 01 0000 0000 0000", true);
    // Three quote marks are a string holding one double quote, 0x22.
    row("PRINT a double quote", "? \"\"\"", "13 00 2200 0000 0000", false);
    row("LC 3,4", "LC 3 , 4", "14 00 0300 0400 0000", false);
    // The column 40 is held to 31, or 1F, and B becomes box 2. Only the second argument is a box,
    // hence flag 04.
    row("LOCATE 40,B", "LOCATE 40 , B", "14 04 1F00 0200 0000", true);
    row("SCR 3,4", "SCR 3 , 4", "15 00 0300 0400 0000", false);
    row("LRUN 3", "LRUN 3", "16 00 0300 0000 0000", false);
    row("CLS", "CLS", "12 00 0000 0000 0000", false);
    // BEEP writes the same two arguments with or without a number, so the 5 is lost and has to be
    // reported.
    row("BEEP 5", "BEEP 5", "17 00 0B02 0300 0000", true);
    row("BEEP", "BEEP", "17 00 0B02 0300 0000", false);
    row("CLT", "CLT", "18 00 0000 0000 0000", false);
    row("TICK", "TICK", "19 00 0000 0000 0000", false);
    row("END", "END", "11 00 0000 0000 0000", false);
    row("AccelZ", "AccelZ", "1B 00 0200 0000 0000", false);
    row("Accel 1", "Accel 1", "1B 00 0100 0000 0000", false);
    row("Magnet 1", "Magnet 1", "1C 00 0100 0000 0000", false);
    row("TEMP", "TEMP", "1D 00 0000 0000 0000", false);
    row("RadioT A", "RadioT A", "1E 01 0100 0000 0000", false);
    row("RadioR", "RadioR", "1F 00 0000 0000 0000", false);
    row("CHANNEL 30 is held to 24", "CHANNEL 30", "20 00 1800 0000 0000", true);
    row("CH 5", "CH 5", "20 00 0500 0000 0000", false);
    // The ten digits are five rows of two digits, each row holding five dots. Two rows share an
    // argument, the earlier one in the low five bits: 1F and 1F shifted up by five give 0x3FF,
    // shown as FF03. The fifth row stands alone in the last argument.
    row("DRAW every dot", "DRAW \"1F1F1F1F1F\"", "21 00 FF03 FF03 1F00", false);
    row("DRAW two dots", "DRAW \"0100000001\"", "21 00 0100 0000 0100", false);
    // The first argument of an assignment or calculation is a box in every case, so it gets no
    // flag; 04 tells a box as the value from a plain number.
    row("A = 5", "A = 5", "09 00 0100 0500 0000", false);
    row("A = B", "A = B", "09 04 0100 0200 0000", false);
    row("A + 1", "A + 1", "0A 00 0100 0100 0000", false);
    row("B * 2", "B * 2", "0C 00 0200 0200 0000", false);
    // Letters go on past G, the last box with a name of its own: Z is box 26, or 1A.
    row("Z beyond G", "Z % 3", "0E 00 1A00 0300 0000", false);
    row("a numbered box to set", "[200] = 5", "09 00 C800 0500 0000", false);
    row("a numbered box as a value", "A = [300]", "09 04 0100 2C01 0000", false);
    // The two fields have different limits: the box to set must fit a byte, while a box used as a
    // value may fill both bytes.
    row("the highest boxes of either field", "[255] = [65535]", "09 04 FF00 FFFF 0000", false);
    row("a box to set beyond its byte", "[300] = 5", "09 00 FF00 0500 0000", true);
    row("a box beyond a record's argument", "[99999] = 5", "09 00 FF00 0500 0000", true);
    // Here the box is held to 65535 and not 255, though it stands in the first argument: the limit
    // depends on the command, not on the place.
    row("a box value beyond a record's argument", "RND [99999]", "0F 01 FFFF 0000 0000", true);
    // This number is too large for a 32-bit int. It must still end at the highest box and not turn
    // into box 0 or wrap round to some other box.
    row("a box of many digits beyond a record's argument", "LED [123456789012]", "01 01 FF00 0000 0000", true);
    row("a box to print beyond its byte", "? [256]", "13 01 FF00 0000 0000", true);
    row("a position beyond its byte", "LC [300] , [301]", "14 05 FF00 FF00 0000", true);
    // A statement that is no command gives an all-zero record.
    row("FOR", "FOR I = 1 TO 3", "00 00 0000 0000 0000", true);
}

void TestQuestJamToQuest::statementsGiveTheirRecords()
{
    QFETCH(QString, statement);
    QFETCH(QString, record);
    QFETCH(bool, reported);
    QStringList problems;
    QCOMPARE(QuestModule::RecordText(QuestModule::JamToQuest(Tokens(statement), &problems)), record);
    // The report must be there exactly when the row asks for it: a needless report fails as well
    // as a missing one.
    QVERIFY2(problems.isEmpty() != reported, qPrintable(problems.join(u'|')));
}

// ConvQuest drops the "[0] =" before commands that leave their result in box 0, and shortens "A =
// A + 1" to "A + 1". The expected records therefore equal those of the plain commands in the table
// above.
void TestQuestJamToQuest::assignmentsAreBroughtIntoCommandForm_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("reported");
    const auto row = [](const char* name, const QString& statement, const QString& record, bool reported) {
        QTest::newRow(name) << statement << QString(record).remove(u' ') << reported;
    };
    row("[0]=RND(6)", "[0] = RND 6", "0F 00 0400 0000 0000", true);
    row("[0]=RND(B)", "[0] = RND B", "0F 01 0200 0000 0000", false);
    row("[0]=RND()", "[0] = RND", "0F 00 0100 0000 0000", true);
    row("[0]=BTN(UP)", "[0] = BTN UP", "08 00 0100 0000 0000", false);
    row("[0]=BTN()", "[0] = BTN", "08 00 0000 0000 0000", false);
    // The record of IN has no place for a target box, so A is lost: the record is that of "IN 2",
    // and the loss is reported.
    row("A=IN(2) puts the value into box 0", "A = IN 2", "06 00 0200 0000 0000", true);
    // "#" names box 0 just as "[0]" does, so nothing is lost and nothing reported.
    row("#=TICK()", "# = TICK", "19 00 0000 0000 0000", false);
    row("[0]=SCR(3,4)", "[0] = SCR 3 , 4", "15 00 0300 0400 0000", false);
    row("[0]=AccelZ()", "[0] = AccelZ", "1B 00 0200 0000 0000", false);
    row("[0]=Magnet(1)", "[0] = Magnet 1", "1C 00 0100 0000 0000", false);
    row("[0]=TEMP()", "[0] = TEMP", "1D 00 0000 0000 0000", false);
    row("A=A+1", "A = A + 1", "0A 00 0100 0100 0000", false);
    // A calculation holds one box, which is both operand and target. With B kept, the result goes
    // to B instead of A, so this is reported while A=A+1 is not.
    row("A=B*2 changes B", "A = B * 2", "0C 00 0200 0200 0000", true);
    row("A=5 stays", "A = 5", "09 00 0100 0500 0000", false);
    // Only what stands before the ":" is converted.
    row("a second statement is left out", "A = 5 : B = 3", "09 00 0100 0500 0000", true);
}

void TestQuestJamToQuest::assignmentsAreBroughtIntoCommandForm()
{
    QFETCH(QString, statement);
    QFETCH(QString, record);
    QFETCH(bool, reported);
    QuestClass quest;
    // ConvQuest takes its tokens from mData and leaves its results in mHex and mProblems, so the
    // tokens must be set before the call.
    quest.mData = Tokens(statement);
    quest.ConvQuest();
    QCOMPARE(quest.mHex, record);
    // Byte 0 read from the memory of the record must agree with the first two digits of its text,
    // the command.
    QCOMPARE(quest.MemUint8ToHex(0), record.left(2));
    QVERIFY2(quest.mProblems.isEmpty() != reported, qPrintable(quest.mProblems.join(u'|')));
}

// The texts are compared word for word, so a change of wording in the converter needs the same
// change here.
void TestQuestJamToQuest::whatARecordCannotHoldIsReported_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("problem");
    QTest::newRow("a value beyond its range") << "RND 6" << "6 lies beyond 1 to 4: written as 4.";
    QTest::newRow("a negative value") << "A = -5" << "-5 lies beyond 0 to 32767: written as 0.";
    QTest::newRow("a fraction") << "WAIT 2.5" << "2.5 is no whole number: written as 2.";
    QTest::newRow("a box where only a number fits") << "IN A" << "IN takes a number here, not the box A: written as 1.";
    // A missing argument has its own text, as there is no written value to quote.
    QTest::newRow("a missing argument") << "RND" << "RND lacks an argument.";
    QTest::newRow("a box to set beyond its byte") << "[300] = 5" << "[300] lies beyond boxes 0 to 255: written as box 255.";
    QTest::newRow("a box to set beyond a record's argument")
        << "[99999] = 5" << "[99999] lies beyond boxes 0 to 255: written as box 255.";
    QTest::newRow("a box beyond a record's argument as the value")
        << "A = [70000]" << "[70000] lies beyond boxes 0 to 65535: written as box 65535.";
    QTest::newRow("a box to print beyond its byte")
        << "PRINT [70000]" << "[70000] lies beyond boxes 0 to 255: written as box 255.";
    QTest::newRow("a LED box beyond its byte") << "LED [256]" << "[256] lies beyond boxes 0 to 255: written as box 255.";
    QTest::newRow("a column box beyond its byte")
        << "LC [300] , [3]" << "[300] lies beyond boxes 0 to 255: written as box 255.";
    QTest::newRow("a row box beyond its byte")
        << "LC [3] , [301]" << "[301] lies beyond boxes 0 to 255: written as box 255.";
    QTest::newRow("a level box beyond its byte")
        << "OUT 1 , [256]" << "[256] lies beyond boxes 0 to 255: written as box 255.";
    // A word that is no box is read by its first letter: O is the 15th letter, so ON becomes box
    // 15.
    QTest::newRow("neither number nor box") << "LED ON" << "\"ON\" is neither a number nor a box: read as box 15.";
    QTest::newRow("a compared box other than box 0") << "IF A = 5 GOTO 3" << "IF compares box 0 only, not A.";
    QTest::newRow("a jump beyond the program") << "GOTO 70" << "Line 70 lies beyond the program's 64 lines.";
    // Only 60 and 1000 are known units; any other falls back to 1000ths, the unit stored as 0.
    QTest::newRow("an unknown WAIT unit") << "WAIT 5 , 30"
                                         << "WAIT counts in 60ths or 1000ths of a second, not in 30ths: counted in 1000ths.";
    QTest::newRow("no command") << "FOR I = 1 TO 3" << "\"FOR I = 1 TO 3\" is no IchigonQuest command.";
    QTest::newRow("a malformed picture") << "DRAW \"1F\"" << "DRAW takes ten hex digits in quotes, not \"1F\".";
}

void TestQuestJamToQuest::whatARecordCannotHoldIsReported()
{
    QFETCH(QString, statement);
    QFETCH(QString, problem);
    QuestClass quest;
    quest.mData = Tokens(statement);
    quest.ConvQuest();
    // A statement may raise several problems, so the expected one only has to be among them.
    QVERIFY2(quest.mProblems.contains(problem), qPrintable(quest.mProblems.join(u'|')));
}

void TestQuestJamToQuest::tokenReaders()
{
    using namespace QuestModule;
    // Fractions are cut off towards zero, not rounded: -7.9 gives -7, not -8.
    QCOMPARE(QuestNumRange(QStringLiteral("7.9"), 0, 10), 7);
    QCOMPARE(QuestNumRange(QStringLiteral("-7.9"), -10, 10), -7);
    QCOMPARE(QuestNumRange(QStringLiteral("1e3"), 0, 32767), 1000);
    // Text that is no number gives the low end of the range.
    QCOMPARE(QuestNumRange(QStringLiteral("abc"), 3, 10), 3);
    bool isBox = false;
    // The range holds for numbers only: c is box 3 although the range ends at 1.
    QCOMPARE(QuestNumRange(QStringLiteral("c"), 0, 1, isBox), 3);
    QVERIFY(isBox);
    // isBox is still true from the call before, so this also checks that the reader sets it back
    // to false.
    QCOMPARE(QuestNumRange(QStringLiteral("99"), 0, 1, isBox), 1);
    QVERIFY(!isBox);
    QCOMPARE(ConvHakoToNum(QStringLiteral("[0]")), 0);
    QCOMPARE(ConvHakoToNum(QStringLiteral("#")), 0);
    QCOMPARE(ConvHakoToNum(QStringLiteral("z")), 26);
    // Text that names no box gives 0, which the caller cannot tell from box 0 by the value alone.
    QCOMPARE(ConvHakoToNum(QStringLiteral("?")), 0);
    QCOMPARE(ConvHakoToNum(QStringLiteral("5x")), 0);
    // The reader itself sets no limit of 255; that depends on the field the box is written to.
    QCOMPARE(ConvHakoToNum(QStringLiteral("[300]")), 300);
    QCOMPARE(QuestLineRange(QStringLiteral("1")), 0);
    QCOMPARE(QuestLineRange(QStringLiteral("0")), 0);
    // Line numbers become counts from 0. The limit of 64 lines is not applied by this reader, so
    // 100 gives 99.
    QCOMPARE(QuestLineRange(QStringLiteral("100")), 99);
    QCOMPARE(QuestCompRange(QStringLiteral("!=")), 3);
    // 0 is also the code of "=", so an unknown sign reads as equal.
    QCOMPARE(QuestCompRange(QStringLiteral("<>")), 0);
    QCOMPARE(QuestBtnRange(QStringLiteral("ENTER")), 5);
    QCOMPARE(QuestBtnRange(QStringLiteral("return")), 5);
    QCOMPARE(QuestBtnRange(QStringLiteral("29")), 4);
    // An unknown button gives 0, the same value as BTN without a button.
    QCOMPARE(QuestBtnRange(QStringLiteral("SPACE")), 0);
    QuestMem record{};
    // Argument 3 has the flag 10, after 01 and 04 for the first two. The value -1 fills its two
    // bytes as FFFF.
    QuestSetBoxValue(record, -1, true, 3);
    QCOMPARE(RecordText(record), QStringLiteral("001000000000FFFF"));
}

void TestQuestJamToQuest::stringsGiveTheirFirstCharacter_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("isBox");
    QTest::newRow("a letter") << "\"A\"" << 65 << false;
    // Strings without a character, closed or not, give 0 and must not be read past their end.
    QTest::newRow("the empty string") << "\"\"" << 0 << false;
    QTest::newRow("a lone quote") << "\"" << 0 << false;
    QTest::newRow("the double quote") << "\"\"\"" << 34 << false;
    // Glyphs at U+0100 and above stand for the character code in their low byte: U+01B1 gives
    // 0xB1, or 177, and U+010A below gives 10.
    QTest::newRow("a kana glyph") << QStringLiteral(u"\"\u01B1\"") << 177 << false;
    QTest::newRow("the glyph of a line feed") << QStringLiteral(u"\"\u010A\"") << 10 << false;
    QTest::newRow("a box") << "B" << 2 << true;
}

void TestQuestJamToQuest::stringsGiveTheirFirstCharacter()
{
    QFETCH(QString, token);
    QFETCH(int, value);
    QFETCH(bool, isBox);
    // Starts as the opposite of what is expected, so the test fails if the reader leaves the flag
    // untouched.
    bool box = !isBox;
    QCOMPARE(QuestModule::QuestStrRange(token, box), value);
    QCOMPARE(box, isBox);
}

HALVICK_TEST_GUILESS_MAIN(TestQuestJamToQuest)
#include "tst_questjamtoquest.moc"
