// Fetching a program from the board simulator through the terminal: the
// whole program whatever the local echo, never the terminal's history, the
// board's "File error", IchigoLatte's "cat", a board that never answers, a
// target that is gone, and fetches that wait their turn.

#include "boardsim.h"
#include "boardtext/boardbreak.h"
#include "ptypair.h"
#include "recordingmessageservice.h"
#include "recordingreceiver.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "terminal/boardsequence.h"
#include "app/commandpieces.h"
#include "terminal/listingacquisition.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

constexpr int kIchigoJam = 1;
constexpr int kIchigoLatte = 2;
constexpr int kIchigonQuest = 3;
// Long enough for a board that answers, short enough for a test of one that does not.
constexpr int kShortTimeoutMs = 300;
constexpr int kFetchWaitMs = 30000;

// A terminal connected to the board simulator.
struct Bench {
    explicit Bench(const BoardSim::Options& options = {}) : sim(options)
    {
        if (!sim.start()) {
            failure = sim.errorString();
            return;
        }
        SerialSettings settings;
        settings.location = sim.portPath();
        if (!core.MySerial().open(settings))
            failure = core.MySerial().errorString();
    }
    // Types the program and saves it into the slot, in a turn of the board.
    bool store(const QString& program, int slot)
    {
        return core.DoSendPlain(u"NEW\n"_qs + program + u"\nSAVE "_qs + QString::number(slot) + u'\n');
    }
    BoardSim sim;
    TerminalCore core;
    QString failure;
};

#define OPEN(bench) QVERIFY2((bench).failure.isEmpty(), qPrintable((bench).failure))

// A program with a line that a plain LIST hides and a board character in a string.
QString Program(int number)
{
    return u"10 PRINT \"PROGRAM %1\"\n20 ?\"\u01B1\"\n20000 REM LIBRARY"_qs.arg(number);
}

} // namespace

class TestListingAcquisition : public QObject {
    Q_OBJECT

private slots:
    void init() { AppModule::InitLineEnds(); }

    void theWholeProgramComesBack_data()
    {
        QTest::addColumn<bool>("localEcho");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<bool>("boardEcho");
        QTest::newRow("IchigoJam BASIC, local echo on") << true << kIchigoJam << true;
        QTest::newRow("IchigoJam BASIC, local echo off") << false << kIchigoJam << true;
        QTest::newRow("IchigonQuest, fetched the same way") << true << kIchigonQuest << true;
        QTest::newRow("a board that does not echo what is typed") << true << kIchigoJam << false;
    }

    // The view already holds an old listing and "OK"s of earlier commands:
    // only what the board sends after the request counts. A board that does
    // not echo answers the request all the same.
    void theWholeProgramComesBack()
    {
        QFETCH(bool, localEcho);
        QFETCH(int, boardType);
        QFETCH(bool, boardEcho);
        RecordingMessageService messages;
        Bench bench(BoardSim::Options{.echo = boardEcho});
        OPEN(bench);
        bench.core.setLocalEcho(localEcho);
        bench.sim.sendFromBoard("LOAD1\r\nOK\r\nLIST 0,32767\r\n10 OLD\r\nOK\r\n");
        QTRY_VERIFY(bench.core.textView().text().contains(u"10 OLD"_qs));
        RecordingReceiver receiver;
        QVERIFY(bench.store(Program(1), 1));
        QVERIFY(bench.core.DoAcquireList(u"1"_qs, boardType, &receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.answers(), 1, kFetchWaitMs);
        QCOMPARE(receiver.failures, QStringList());
        QCOMPARE(receiver.listings[0].text, Program(1));
        QCOMPARE(receiver.listings[0].slot, u"1"_qs);
        QCOMPARE(receiver.listings[0].boardType, boardType);
        QVERIFY(bench.sim.received().endsWith(BoardBreak::kBreakLines + "CLS\nLOAD1\nLIST 0,32767\n"));
        QCOMPARE(messages.messages.size(), 0);
    }

    void aSlotTheBoardCannotLoadSaysFileError()
    {
        RecordingMessageService messages;
        Bench bench;
        OPEN(bench);
        RecordingReceiver receiver;
        QVERIFY(bench.core.DoAcquireList(u"3"_qs, kIchigoJam, &receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.failures, QStringList{u"listing"_qs}, kFetchWaitMs);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, ListingAcquisition::FileErrorMessage());
        QVERIFY(!bench.sim.received().contains("LIST"));
        QVERIFY(!bench.core.sequences().isBusy());
    }

    void latteFilesComeBack_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("listing");
        QTest::newRow("a stored file") << u"3"_qs << QByteArray("cat @3\n") << u"LED 1\nWAIT 60"_qs;
        QTest::newRow("the program in memory") << u"."_qs << QByteArray("cat .\n") << u"print(\"lash\")"_qs;
        QTest::newRow("a file holding the prompt's word")
            << u"1"_qs << QByteArray("cat @1\n") << u"if(flash>0) led(1);\nprint(\"lash> \");"_qs;
        QTest::newRow("an empty file is a finished fetch") << u"0"_qs << QByteArray("cat @0\n") << QString();
    }

    // Twice, to show that the second fetch does not take the first's text.
    void latteFilesComeBack()
    {
        QFETCH(QString, slot);
        QFETCH(QByteArray, typed);
        QFETCH(QString, listing);
        BoardSim::Options latte;
        latte.latteShell = true;
        Bench bench(latte);
        OPEN(bench);
        if (bench.sim.isRelaying())
            QSKIP("IchigoLatte's shell and its files live in the simulator; a relayed board program answers BASIC");
        bench.sim.setLatteFile("@3", "LED 1\nWAIT 60");
        bench.sim.setLatteFile(".", "print(\"lash\")\n");
        bench.sim.setLatteFile("@0", "");
        bench.sim.setLatteFile("@1", "if(flash>0) led(1);\nprint(\"lash> \");\n");
        RecordingReceiver receiver;
        QVERIFY(bench.core.DoAcquireList(slot, kIchigoLatte, &receiver));
        QVERIFY(bench.core.DoAcquireList(slot, kIchigoLatte, &receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.answers(), 2, kFetchWaitMs);
        QCOMPARE(receiver.failures, QStringList());
        for (const AcquiredListing& fetched : receiver.listings) {
            QCOMPARE(fetched.text, listing);
            QCOMPARE(fetched.boardType, kIchigoLatte);
        }
        QCOMPARE(bench.sim.received(), typed + typed);
    }

    // A shell that prints its prompt right after a last line without its
    // line end: the prompt ends the file once the board says nothing more.
    void aPromptAfterALastLineWithoutItsLineEndEndsTheFile()
    {
        PtyPair board;
        QVERIFY(board.start());
        TerminalCore core;
        core.sequences().setAnswerTimeoutMs(kShortTimeoutMs);
        SerialSettings settings;
        settings.location = board.portPath();
        QVERIFY(core.MySerial().open(settings));
        RecordingReceiver receiver;
        QVERIFY(core.DoAcquireList(u"."_qs, kIchigoLatte, &receiver));
        QTRY_COMPARE_WITH_TIMEOUT(board.received(), QByteArray("cat .\n"), kFetchWaitMs);
        board.sendFromBoard("cat .\r\nlet on=flash>\r\n0;led(on);lash> ");
        QTRY_COMPARE_WITH_TIMEOUT(receiver.answers(), 1, kFetchWaitMs);
        QCOMPARE(receiver.failures, QStringList());
        QCOMPARE(receiver.listings[0].text, u"let on=flash>\n0;led(on);"_qs);
    }

    void aBoardThatNeverAnswersEndsTheFetch()
    {
        RecordingMessageService messages;
        PtyPair silent;
        QVERIFY(silent.start());
        TerminalCore core;
        core.sequences().setAnswerTimeoutMs(kShortTimeoutMs);
        SerialSettings settings;
        settings.location = silent.portPath();
        QVERIFY(core.MySerial().open(settings));
        RecordingReceiver receiver;
        QVERIFY(core.DoAcquireList(u"1"_qs, kIchigoJam, &receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.failures, QStringList{u"listing"_qs}, kFetchWaitMs);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, BoardSequence::NoAnswerMessage());
        // LOAD goes only once the board has answered CLS.
        QCOMPARE(silent.received(), BoardBreak::kBreakLines + "CLS\n");
        QVERIFY(!core.sequences().isBusy());
        QVERIFY(!core.receiver().isRecording());
    }

    // A board that does not echo and answers CLS late (a busy board, or a
    // board program on a loaded machine): LOAD waits for that OK, which is
    // never read as LOAD's, and the slot it cannot load says File Error.
    void aLateAnswerToClsIsNotLoadsAnswer()
    {
        RecordingMessageService messages;
        PtyPair board;
        QVERIFY(board.start());
        TerminalCore core;
        SerialSettings settings;
        settings.location = board.portPath();
        QVERIFY(core.MySerial().open(settings));
        RecordingReceiver receiver;
        QVERIFY(core.DoAcquireList(u"3"_qs, kIchigoJam, &receiver));
        QTRY_VERIFY_WITH_TIMEOUT(board.received().endsWith("CLS\n"), kFetchWaitMs);
        QTest::qWait(400);
        board.sendFromBoard("OK\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(board.received().endsWith("LOAD3\n"), kFetchWaitMs);
        board.sendFromBoard("File error\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(receiver.failures, QStringList{u"listing"_qs}, kFetchWaitMs);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, ListingAcquisition::FileErrorMessage());
        QVERIFY(!board.received().contains("LIST"));
    }

    // A port closed on purpose needs no word; whoever waited hears at once.
    void closingThePortEndsTheFetchAtOnce()
    {
        RecordingMessageService messages;
        PtyPair silent;
        QVERIFY(silent.start());
        TerminalCore core;
        SerialSettings settings;
        settings.location = silent.portPath();
        QVERIFY(core.MySerial().open(settings));
        RecordingReceiver receiver;
        QVERIFY(core.DoAcquireList(u"1"_qs, kIchigoJam, &receiver));
        core.MySerial().close();
        QCOMPARE(receiver.failures, QStringList{u"listing"_qs});
        QVERIFY(!core.sequences().isBusy());
        QCOMPARE(messages.messages.size(), 0);
    }

    void aTargetThatIsGoneReceivesNothing()
    {
        Bench bench;
        OPEN(bench);
        auto* gone = new RecordingReceiver;
        RecordingReceiver next;
        QVERIFY(bench.store(Program(1), 1));
        QVERIFY(bench.core.DoAcquireList(u"1"_qs, kIchigoJam, gone));
        QVERIFY(bench.core.DoAcquireList(u"1"_qs, kIchigoJam, &next));
        delete gone;
        QTRY_COMPARE_WITH_TIMEOUT(next.answers(), 1, kFetchWaitMs);
        QCOMPARE(next.listings.size(), 1);
        QCOMPARE(next.listings[0].text, Program(1));
    }

    // The second fetch types nothing before the first has its listing, a
    // panel's or the key pad's commands wait for both, and what the user
    // presses (a panel button, a character button) waits for them all.
    void sequencesWaitTheirTurn()
    {
        Bench bench;
        OPEN(bench);
        QSignalSpy busy(&bench.core.sequences(), &CommandSequencer::busyChanged);
        RecordingReceiver first;
        RecordingReceiver second;
        QVERIFY(bench.store(Program(1), 1));
        QVERIFY(bench.store(Program(2), 2));
        QVERIFY(bench.core.DoAcquireList(u"1"_qs, kIchigoJam, &first));
        QVERIFY(bench.core.DoAcquireList(u"2"_qs, kIchigoJam, &second));
        QVERIFY(bench.core.DoSendHide("VIDEO1\n"));
        QVERIFY(bench.core.DoSendPlain(u"?1\n"_qs));
        QVERIFY(bench.core.SendPieces(CommandPieces::Typed(u"?2\n"_qs, TerminalCore::kPlainPauseMs)));
        QVERIFY(bench.core.naviLink()->DoSendPlain(u"?3\n"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(first.answers() + second.answers(), 2, kFetchWaitMs);
        QCOMPARE(first.listings.size(), 1);
        QCOMPARE(first.listings[0].text, Program(1));
        QCOMPARE(second.listings.size(), 1);
        QCOMPARE(second.listings[0].text, Program(2));
        const QByteArray typed = bench.sim.received();
        QVERIFY(typed.indexOf("LIST 0,32767\n") < typed.indexOf("LOAD2"));
        QTRY_VERIFY(bench.sim.received().endsWith("LOAD2\nLIST 0,32767\nVIDEO1\n?1\n?2\n?3\n"));
        QTRY_COMPARE(busy.size(), 2);
        QCOMPARE(busy[0][0].toBool(), true);
        QCOMPARE(busy[1][0].toBool(), false);
    }

    void nothingIsAskedOfABoardThatIsNotThere()
    {
        RecordingMessageService messages;
        TerminalCore core;
        RecordingReceiver receiver;
        QVERIFY(!core.DoAcquireList(u"1"_qs, kIchigoJam, &receiver));
        QVERIFY(!core.sequences().isBusy());
        QTRY_COMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, Localize::kNotConnectedP());
        QCOMPARE(receiver.answers(), 0);
    }

    void onlySlotsAndKnownBoardsAreFetched_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("boardType");
        QTest::newRow("a slot with a second command") << u"1:NEW"_qs << kIchigoJam;
        QTest::newRow("an empty slot text") << QString() << kIchigoLatte;
        QTest::newRow("no board type chosen") << u"1"_qs << 0;
    }

    void onlySlotsAndKnownBoardsAreFetched()
    {
        QFETCH(QString, slot);
        QFETCH(int, boardType);
        Bench bench;
        OPEN(bench);
        RecordingReceiver receiver;
        QVERIFY(!bench.core.DoAcquireList(slot, boardType, &receiver));
        QVERIFY(!bench.core.sequences().isBusy());
        QVERIFY(!bench.core.IsTyping());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestListingAcquisition)
#include "tst_listingacquisition.moc"
