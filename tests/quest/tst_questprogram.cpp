// An IchigonQuest program between its BASIC text, its hex pane and the
// board: statements into records line by line, the 512-byte image, the
// 63-command limit, the line edit menu's operations on the hex pane, and
// the taking in of a dump from the board.

#include "quest/questdumpcollector.h"
#include "quest/questlineedit.h"
#include "quest/questprogram.h"
#include "quest/questrecord.h"
#include "recordingmessageservice.h"
#include "testmain.h"

#include <QtTest>

namespace {

// Records stand in the hex pane without separators; each takes 16 digits, so record n starts at
// digit 16 * n.
QString Records(const QStringList& records)
{
    return records.join(QString());
}

// The index counts commands from 0, while BASIC counts from 1: GOTO 1 is Goto(0). Goto(2) gives
// 0500020000000000.
QString Goto(int index)
{
    return QStringLiteral("0500") + QuestModule::Int16toHex(index) + QStringLiteral("00000000");
}

// A conditional jump keeps its target in the same place as Goto does, in the first argument. The
// comparison is 0 and the number 5, so a test can see that both survive when the target is moved.
QString Goif(int index)
{
    return QStringLiteral("1000") + QuestModule::Int16toHex(index) + QStringLiteral("00000500");
}

const QString kCls = QStringLiteral("1200000000000000");
// This is the END command, a command like the others. It is not QuestModule::kEndRecord, which
// begins with FF and marks where the program stops.
const QString kEnd = QStringLiteral("1100000000000000");
const QString kTick = QStringLiteral("1900000000000000");
// An empty command: it takes up a place, so jumps count it, until "delete empty lines" removes it.
const QString kZero = QStringLiteral("0000000000000000");
const QString kLed = QStringLiteral("0100010000000000");

QString SixtyThree()
{
    return QStringList(QuestModule::kMaxCommands, kCls).join(QString());
}

} // namespace

// The tests follow a program through its forms: text to records (FromBasic), records to the pane
// text and image, edits on the pane (QuestLineEdit), and bytes from the board back into pane text.
// The pane and the image have the same size, 64 records of 8 bytes, which is 512 bytes or 1024 hex
// digits; one record must be left for the end, hence 63 commands.
class TestQuestProgram : public QObject {
    Q_OBJECT

private slots:
    void basicLinesBecomeRecords_data();
    void basicLinesBecomeRecords();
    void problemsNameTheirLines();
    void whatNoRecordHoldsAsWrittenIsReported_data();
    void whatNoRecordHoldsAsWrittenIsReported();
    void theImageIsFilledToItsSize();
    void imageBytesKeepLineEndValues();
    void moreThanSixtyThreeCommandsAreRefused();
    void recordsWithProblemsGoOnlyWhenTheUserSaysSo();
    void lineCommandsChangeTheHexPane_data();
    void lineCommandsChangeTheHexPane();
    void jumpsKeepTheirCommands_data();
    void jumpsKeepTheirCommands();
    void appendingPlacesTheRecordBeforeTheEnd_data();
    void appendingPlacesTheRecordBeforeTheEnd();
    void aFullProgramTakesNoMoreCommands();
    void onlyWholeRecordsAreRecords();
    void clicksBelowTheCommandsAppend();
    void aDumpIsTakenInWholeRecords_data();
    void aDumpIsTakenInWholeRecords();
    void aDumpWaitExpires();
};

void TestQuestProgram::basicLinesBecomeRecords_data()
{
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("empty text") << "" << QStringList();
    QTest::newRow("numbered lines") << "1 CLS\n2 END\n" << QStringList{kCls, kEnd};
    // A number with nothing after it still becomes a command, the empty record, because dropping
    // it would shift every later command and the jumps to them. A blank line without a number, as
    // in the next row, gives no record.
    QTest::newRow("a numbered empty line keeps its place") << "1 \n2 GOTO1\n" << QStringList{kZero, Goto(0)};
    QTest::newRow("blank lines are no commands") << "CLS\n\n   \nEND" << QStringList{kCls, kEnd};
    QTest::newRow("a comment is no command") << "CLS 'clear\n'note\nEND\n" << QStringList{kCls, kEnd};
    // The IF record holds target 0 (command 1), comparison 0 for "=" and the number 1. RND
    // assigned to box 0 gives the same kind of record as a plain RND.
    QTest::newRow("THEN and brackets are left out") << "IF [0]=1 THEN GOTO 1\n[0]=RND(3)"
                                                    << QStringList{QStringLiteral("1000000000000100"),
                                                                   QStringLiteral("0F00030000000000")};
    QTest::newRow("the last line needs no line end") << "1 CLS\n2 END" << QStringList{kCls, kEnd};
    QTest::newRow("blanks between tokens") << "1  LED   1\n" << QStringList{kLed};
}

void TestQuestProgram::basicLinesBecomeRecords()
{
    QFETCH(QString, basic);
    QFETCH(QStringList, records);
    const QuestProgram::Conversion conversion = QuestProgram::FromBasic(basic);
    QCOMPARE(conversion.records, records);
    // The problems must be empty too: a record can come out as expected although the text held
    // something it doesn't express.
    QVERIFY2(conversion.problems.isEmpty(), qPrintable(QuestProgram::ProblemText(conversion.problems)));
}

void TestQuestProgram::problemsNameTheirLines()
{
    const QuestProgram::Conversion conversion =
        QuestProgram::FromBasic(QStringLiteral("10 CLS\n20 RND 9\n30 FOR I=1 TO 3\n40 IF A=5 GOTO 1"));
    QCOMPARE(conversion.records.size(), 4);
    QCOMPARE(conversion.problems.size(), 4);
    QCOMPARE(conversion.problems[0],
             (QuestProgram::Problem{1, "Line 10 is command 1 of the program: jumps go to commands, counted from 1."}));
    QCOMPARE(conversion.problems[1].line, 2);
    QCOMPARE(conversion.problems[2].line, 3);
    QCOMPARE(conversion.problems[3], (QuestProgram::Problem{4, "IF compares box 0 only, not A."}));
    QVERIFY(QuestProgram::ProblemText(conversion.problems).startsWith(QStringLiteral("Line 1: Line 10 is command 1")));
}

void TestQuestProgram::whatNoRecordHoldsAsWrittenIsReported_data()
{
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("problem");
    // Leaving out brackets and THEN must not make a line vanish silently: when nothing else is on
    // it, the problem quotes the line as written. With a number the line keeps its place as an
    // empty record; without one, as in the third case, it gives no record.
    QTest::newRow("brackets alone") << "1 (((((" << QStringList{kZero} << "\"(((((\" is no IchigonQuest command.";
    QTest::newRow("THEN alone") << "1 THEN" << QStringList{kZero} << "\"THEN\" is no IchigonQuest command.";
    QTest::newRow("brackets alone on a line without number")
        << "CLS\n()" << QStringList{kCls} << "\"()\" is no IchigonQuest command.";
    // The box number is limited to 255 (FF00) and not wrapped; 99999 cut to its low byte would
    // have pointed at another box.
    QTest::newRow("a box beyond a record's argument")
        << "1 [99999]=5" << QStringList{"0900FF0005000000"}
        << "[99999] lies beyond boxes 0 to 255: written as box 255.";
    // A missing argument is replaced by a value the command accepts, 1 for RND and port 2 for PWM,
    // so the record is well formed even though the problem is reported.
    QTest::newRow("RND without its argument") << "1 [0]=RND()" << QStringList{"0F00010000000000"}
                                              << "RND lacks an argument.";
    QTest::newRow("PWM without its arguments") << "1 PWM" << QStringList{"0300020000000000"}
                                               << "PWM lacks an argument.";
}

void TestQuestProgram::whatNoRecordHoldsAsWrittenIsReported()
{
    QFETCH(QString, basic);
    QFETCH(QStringList, records);
    QFETCH(QString, problem);
    const QuestProgram::Conversion conversion = QuestProgram::FromBasic(basic);
    QCOMPARE(conversion.records, records);
    QCOMPARE(conversion.problems, (QList<QuestProgram::Problem>{{int(basic.count(u'\n')) + 1, problem}}));
}

void TestQuestProgram::theImageIsFilledToItsSize()
{
    // An empty program is the FF that begins the end record, followed by zeros: 2 + 1022 = 1024
    // digits.
    QCOMPARE(QuestProgram::HexText({}), QStringLiteral("FF") + QString(1022, u'0'));
    QCOMPARE(QuestProgram::HexText(QStringList(63, kCls)).size(), 1024);
    // HexText doesn't cut a program that is too long: 64 records take 1024 digits and the FF still
    // follows, giving 1026. Refusing such a program is up to CheckFits and AcceptRecords.
    QCOMPARE(QuestProgram::HexText(QStringList(64, kCls)).size(), 1026);
    const QByteArray empty = QuestProgram::ImageBytes({});
    QCOMPARE(empty.size(), 512);
    QCOMPARE(quint8(empty[0]), quint8(255));
    QCOMPARE(empty.count('\0'), 511);
}

// An argument of 0x0A or 0x0D is the same byte as a line feed or a carriage return. The image is
// binary, so these bytes must neither be dropped nor converted on the way.
void TestQuestProgram::imageBytesKeepLineEndValues()
{
    const QByteArray bytes = QuestProgram::ImageBytes({QStringLiteral("13000A0000000000"), QStringLiteral("13000D0000000000")});
    QCOMPARE(bytes.size(), 512);
    // The length is given because the data contains zero bytes; without it the array would end at
    // the first one. Two records of 8 bytes and the FF after them make 17.
    QCOMPARE(bytes.left(17), QByteArray("\x13\x00\x0A\x00\x00\x00\x00\x00\x13\x00\x0D\x00\x00\x00\x00\x00\xFF", 17));
}

void TestQuestProgram::moreThanSixtyThreeCommandsAreRefused()
{
    RecordingMessageService messages;
    QVERIFY(QuestProgram::CheckFits(63));
    // No message at 63: the limit itself still fits.
    QVERIFY(messages.messages.isEmpty());
    QVERIFY(!QuestProgram::CheckFits(64));
    QCOMPARE(messages.messages.size(), 1);
    QCOMPARE(messages.messages[0].message, QStringLiteral("An IchigonQuest program holds at most 63 commands."));
    // These records carry no problems, so the refusal is due to their number alone, and it is
    // reported by a message of its own.
    QVERIFY(!QuestProgram::AcceptRecords({QStringList(64, kCls), {}}));
    QCOMPARE(messages.messages.size(), 2);
}

void TestQuestProgram::recordsWithProblemsGoOnlyWhenTheUserSaysSo()
{
    RecordingMessageService messages;
    const QuestProgram::Conversion conversion = QuestProgram::FromBasic(QStringLiteral("1 RND 9"));
    // Without problems the user isn't asked. No answer is queued yet and no message may appear.
    QVERIFY(QuestProgram::AcceptRecords(QuestProgram::FromBasic(QStringLiteral("1 RND 3"))));
    QVERIFY(messages.messages.isEmpty());
    // Answers are queued before the call that asks for them. Cancel makes AcceptRecords refuse,
    // and Action accepts the very same conversion.
    messages.answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(!QuestProgram::AcceptRecords(conversion));
    QCOMPARE(messages.messages.size(), 1);
    // The question has to name what is wrong, so that the user can decide whether to go on.
    QVERIFY(messages.messages[0].explanation.contains(QStringLiteral("9 lies beyond 1 to 4")));
    messages.answers.enqueue(MessageAnswer::Action);
    QVERIFY(QuestProgram::AcceptRecords(conversion));
}

// Lines count from 0, and kLed is the record given to each command; deletions make no use of it.
// "Delete empty lines" and "delete all" work on the whole program, whatever the line.
void TestQuestProgram::lineCommandsChangeTheHexPane_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("commands");
    const QString five = Records({kCls, kEnd, kTick, kZero, kLed}) + QString::fromUtf16(QuestModule::kEndRecord);
    QTest::newRow("modify") << five << 1 << int(QuestLineEdit::kModify) << QStringList{kCls, kLed, kTick, kZero, kLed};
    QTest::newRow("modify beyond appends") << five << 9 << int(QuestLineEdit::kModify)
                                           << QStringList{kCls, kEnd, kTick, kZero, kLed, kLed};
    QTest::newRow("insert first") << five << 0 << int(QuestLineEdit::kInsert)
                                  << QStringList{kLed, kCls, kEnd, kTick, kZero, kLed};
    QTest::newRow("delete") << five << 2 << int(QuestLineEdit::kDelete) << QStringList{kCls, kEnd, kZero, kLed};
    QTest::newRow("delete empty lines") << Records({kZero, kCls, kZero, kZero, kEnd}) << 0
                                        << int(QuestLineEdit::kDeleteEmptyLines) << QStringList{kCls, kEnd};
    QTest::newRow("delete all") << five << 3 << int(QuestLineEdit::kDeleteAll) << QStringList();
    QTest::newRow("an empty pane is an empty program") << QString() << 0 << int(QuestLineEdit::kModify) << QStringList{kLed};
    // The program ends at its first end record. The kEnd behind it isn't a command, and it must
    // not come back when the line before is deleted.
    QTest::newRow("records after the end are dropped") << kCls + QString::fromUtf16(QuestModule::kEndRecord) + kEnd << 0
                                                       << int(QuestLineEdit::kDelete) << QStringList();
}

void TestQuestProgram::lineCommandsChangeTheHexPane()
{
    QFETCH(QString, pane);
    QFETCH(int, line);
    QFETCH(int, command);
    QFETCH(QStringList, commands);
    const std::optional<QString> changed = QuestLineEdit::Apply(pane, line, command, kLed);
    QVERIFY(changed);
    QCOMPARE(changed->size(), 1024);
    QCOMPARE(QuestLineEdit::Commands(*changed), commands);
    // The rest of the pane is filled with whole end records: after five commands, from digit 80
    // on, 59 of them. The 64 - n never falls below 1, since a program holds at most 63 commands.
    QCOMPARE(changed->mid(commands.size() * 16), QString::fromUtf16(QuestModule::kEndRecord).repeated(64 - commands.size()));
}

// Inserting or deleting lines shifts the commands behind, so the jumps are rewritten to reach the
// same command as before. Each case gives the program before and after; the numbers in Goto and
// Goif are lines counted from 0.
void TestQuestProgram::jumpsKeepTheirCommands_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("record");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("insert before the target") << QStringList{Goto(2), kCls, kEnd} << 1 << int(QuestLineEdit::kInsert)
                                              << kTick << QStringList{Goto(3), kTick, kCls, kEnd};
    QTest::newRow("insert after the target") << QStringList{kCls, Goto(0), kEnd} << 2 << int(QuestLineEdit::kInsert)
                                             << kTick << QStringList{kCls, Goto(0), kTick, kEnd};
    QTest::newRow("the inserted jump follows too") << QStringList{kCls, kEnd} << 0 << int(QuestLineEdit::kInsert)
                                                   << Goif(1) << QStringList{Goif(2), kCls, kEnd};
    QTest::newRow("delete before the target") << QStringList{kCls, kTick, Goif(2)} << 0 << int(QuestLineEdit::kDelete)
                                              << QString() << QStringList{kTick, Goif(1)};
    // When the target itself goes, the number stays and the jump reaches the command that moved up
    // into its place, here kEnd.
    QTest::newRow("delete the target") << QStringList{Goto(1), kTick, kEnd} << 1 << int(QuestLineEdit::kDelete)
                                       << QString() << QStringList{Goto(1), kEnd};
    QTest::newRow("delete empty lines") << QStringList{kZero, Goto(4), kZero, kZero, kEnd} << 0
                                        << int(QuestLineEdit::kDeleteEmptyLines) << QString()
                                        << QStringList{Goto(1), kEnd};
    // Flag 01 means that the target is read from box 5 when the program runs. The 5 is no line
    // number and must not be shifted.
    QTest::newRow("a box target stays") << QStringList{kCls, QStringLiteral("0501050000000000")} << 0
                                        << int(QuestLineEdit::kInsert) << kTick
                                        << QStringList{kTick, kCls, QStringLiteral("0501050000000000")};
}

void TestQuestProgram::jumpsKeepTheirCommands()
{
    QFETCH(QStringList, before);
    QFETCH(int, line);
    QFETCH(int, command);
    QFETCH(QString, record);
    QFETCH(QStringList, after);
    const std::optional<QString> changed = QuestLineEdit::Apply(QuestLineEdit::PaneText(before), line, command, record);
    QVERIFY(changed);
    QCOMPARE(QuestLineEdit::Commands(*changed), after);
}

// Append works on the commands before the first end record: whatever stood after it is dropped. A
// pane that is empty or has no end record is valid too and gets one.
void TestQuestProgram::appendingPlacesTheRecordBeforeTheEnd_data()
{
    QTest::addColumn<QString>("pane");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("after the commands") << kCls + QString::fromUtf16(QuestModule::kEndRecord) + kEnd
                                        << QStringList{kCls, kLed};
    QTest::newRow("an empty pane") << QString() << QStringList{kLed};
    QTest::newRow("a pane without an end record") << Records({kCls, kEnd}) << QStringList{kCls, kEnd, kLed};
}

void TestQuestProgram::appendingPlacesTheRecordBeforeTheEnd()
{
    QFETCH(QString, pane);
    QFETCH(QStringList, commands);
    const std::optional<QString> changed = QuestLineEdit::Append(pane, kLed);
    QVERIFY(changed);
    QCOMPARE(QuestLineEdit::Commands(*changed), commands);
    // The record right behind the new one must be an end record, or the board would run on into
    // what follows.
    QCOMPARE(changed->mid(commands.size() * 16, 16), QString::fromUtf16(QuestModule::kEndRecord));
}

// Three ways to a 64th command are refused, each with a message: appending, inserting, and
// modifying a line beyond the last, which would append. An empty optional means that the pane has
// to stay as it is.
void TestQuestProgram::aFullProgramTakesNoMoreCommands()
{
    RecordingMessageService messages;
    const QString full = QuestLineEdit::PaneText(QStringList(63, kCls));
    QVERIFY(!QuestLineEdit::Append(full, kLed));
    QVERIFY(!QuestLineEdit::Apply(full, 3, QuestLineEdit::kInsert, kLed));
    QVERIFY(!QuestLineEdit::Apply(full, 70, QuestLineEdit::kModify, kLed));
    QCOMPARE(messages.messages.size(), 3);
    // Replacing a command inside a full program adds none, so it is allowed.
    QVERIFY(QuestLineEdit::Apply(full, 3, QuestLineEdit::kModify, kLed));
    // Copy changes nothing in the pane and returns it as it was.
    QCOMPARE(*QuestLineEdit::Apply(full, 3, QuestLineEdit::kCopy), full);
}

// A record needs exactly 16 hex digits, in either case. This keeps out the empty string of a
// cancelled picker and the shorter text of an unfinished entry.
void TestQuestProgram::onlyWholeRecordsAreRecords()
{
    QVERIFY(QuestLineEdit::IsRecord(kLed));
    QVERIFY(QuestLineEdit::IsRecord(QStringLiteral("0a000b0000000000")));
    QVERIFY(!QuestLineEdit::IsRecord(QStringLiteral("050000000000")));
    QVERIFY(!QuestLineEdit::IsRecord(QString()));
    QVERIFY(!QuestLineEdit::IsRecord(QStringLiteral("05000000000000GG")));
}

// Only lines with text count, and a line holding just a carriage return has none. A click on a
// line at or beyond this count is below the commands.
void TestQuestProgram::clicksBelowTheCommandsAppend()
{
    QCOMPARE(QuestLineEdit::CommandLines(QStringLiteral("a\nb\nc\n\n")), 3);
    QCOMPARE(QuestLineEdit::CommandLines(QStringLiteral("\n")), 0);
    QCOMPARE(QuestLineEdit::CommandLines(QString()), 0);
    QCOMPARE(QuestLineEdit::CommandLines(QStringLiteral("a\r\nb\r\n\r\n")), 2);
}

// Hex text grows by whole records of 8 bytes: 5 bytes show nothing, and 11 show the first 8. The
// dump is complete at an end record or at 512 bytes, whichever comes first, and later bytes are
// ignored: of 600 bytes, 512 are kept.
void TestQuestProgram::aDumpIsTakenInWholeRecords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QString>("hex");
    const QByteArray cls = QByteArray::fromHex("1200000000000000");
    const QByteArray end = QByteArray::fromHex("FF00000000000000");
    QTest::newRow("part of a record") << cls.left(5) << false << "";
    QTest::newRow("a record and a part") << cls + cls.left(3) << false << "1200000000000000";
    QTest::newRow("up to the end record") << cls + end + cls << true << "1200000000000000FF00000000000000";
    // FF marks the end only as the first byte of a record; as part of an argument it is an
    // ordinary value. Looking for it at any position would cut programs short.
    QTest::newRow("FF inside a record is no end") << QByteArray::fromHex("0100FF0000000000") << false << "0100FF0000000000";
    QTest::newRow("the whole image") << QByteArray(600, '\x12') << true << QStringLiteral("12").repeated(512);
}

void TestQuestProgram::aDumpIsTakenInWholeRecords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    QFETCH(QString, hex);
    QuestDumpCollector collector;
    for (char byte : bytes)
        collector.Take(QByteArray(1, byte));
    QCOMPARE(collector.Complete(), complete);
    QCOMPARE(collector.Hex(), hex);
    // The pane text has its full size even for a partial dump, with the received records at its
    // beginning.
    QCOMPARE(collector.PaneHex().size(), 1024);
    QVERIFY(collector.PaneHex().startsWith(hex));
}

// Two waits apply in turn. Until the first byte comes, the first time is compared with
// kFirstByteWaitMs; after that only the pause, the second time, counts. Both expire on reaching
// their limit, not one millisecond later.
void TestQuestProgram::aDumpWaitExpires()
{
    QuestDumpCollector collector;
    QVERIFY(!collector.Expired(QuestDumpCollector::kFirstByteWaitMs - 1, 0));
    QVERIFY(collector.Expired(QuestDumpCollector::kFirstByteWaitMs, 0));
    // Two bytes are no whole record yet, but they are enough to end the wait for the first byte:
    // twice that time no longer matters.
    collector.Take(QByteArray::fromHex("1200"));
    QVERIFY(!collector.Expired(QuestDumpCollector::kFirstByteWaitMs * 2, QuestDumpCollector::kPauseWaitMs - 1));
    QVERIFY(collector.Expired(10, QuestDumpCollector::kPauseWaitMs));
    // The 2 bytes from before and these 14 make 16: the first record is finished and an end record
    // follows. Once the dump is complete nothing is waited for, so no length of time can expire
    // it.
    collector.Take(QByteArray::fromHex("000000000000FF00000000000000"));
    QVERIFY(collector.Complete());
    QVERIFY(!collector.Expired(QuestDumpCollector::kFirstByteWaitMs * 2, QuestDumpCollector::kPauseWaitMs * 2));
}

// As the Q_OBJECT class is defined in this .cpp, its moc output is included after it.
HALVICK_TEST_GUILESS_MAIN(TestQuestProgram)
#include "tst_questprogram.moc"
