// Recording the board's answers through the terminal: the slot list
// ("FILES0") and the character patterns from the board simulator, shown
// nowhere while they come and handed on with LF line ends; the user's program
// kept; and a terminal put back in order when the board does not answer or
// answers short.

#include "boardsim.h"
#include "boardtext/boardbreak.h"
#include "ptypair.h"
#include "recordingmessageservice.h"
#include "recordingreceiver.h"
#include "services/appmodule.h"
#include "terminal/boardrecording.h"
#include "terminal/boardsequence.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QtTest>

namespace {

constexpr int kShortTimeoutMs = 300;
constexpr int kRecordWaitMs = 30000;
constexpr int kSlowBoardMs = 1000;

// A terminal connected to the board simulator.
struct Bench {
    Bench()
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
    BoardSim sim;
    TerminalCore core;
    QString failure;
};

// A terminal connected to a board that says nothing unless the test makes it.
struct SilentBench {
    SilentBench()
    {
        if (!pty.start())
            return;
        core.sequences().setAnswerTimeoutMs(kShortTimeoutMs);
        SerialSettings settings;
        settings.location = pty.portPath();
        open = core.MySerial().open(settings);
    }
    PtyPair pty;
    TerminalCore core;
    bool open = false;
};

#define OPEN(bench) QVERIFY2((bench).failure.isEmpty(), qPrintable((bench).failure))

// The scripted board, which does not echo, ends a command typed to it.
bool Ends(PtyPair& board, const QByteArray& command)
{
    if (!QTest::qWaitFor([&] { return board.received().endsWith(command + '\n'); }, kRecordWaitMs))
        return false;
    board.sendFromBoard("OK\r\n");
    return true;
}

} // namespace

class TestBoardRecording : public QObject {
    Q_OBJECT

private slots:
    void init() { AppModule::InitLineEnds(); }

    void theSlotListIsRecorded()
    {
        RecordingMessageService messages;
        Bench bench;
        OPEN(bench);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
        RecordingReceiver receiver;
        QVERIFY(bench.core.DoSendPlain(u"NEW\n10 PRINT \"FIRST\"\n20 END\nSAVE 2\n"_qs));
        QVERIFY(bench.core.GetRomList(&receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.answers(), 1, kRecordWaitMs);
        QCOMPARE(receiver.records, QList<QByteArray>{"0\n1\n2 10 PRINT \"FIRST\"\n3\n"});
        QVERIFY(bench.sim.received().endsWith(BoardBreak::kBreakLines + "VIDEO0\nCLS\nFILES0\nVIDEO1\n"));
        QVERIFY(!bench.core.receiver().isRecording());
        // The answer was shown nowhere; the board's answer to VIDEO1 is shown again.
        QTRY_VERIFY(bench.core.textView().text().endsWith(u"VIDEO1\nOK\n"_qs));
        QVERIFY(!bench.core.textView().text().contains(u"2 10 PRINT"_qs));
        QCOMPARE(messages.messages.size(), 0);
    }

    void theCharacterPatternsAreRecordedAndTheProgramStays()
    {
        RecordingMessageService messages;
        Bench bench;
        OPEN(bench);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
        RecordingReceiver receiver;
        QVERIFY(bench.core.DoSendPlain(u"NEW\n10 PRINT \"MINE\"\n"_qs));
        QVERIFY(bench.core.ExportCharData(&receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.answers(), 1, kRecordWaitMs);
        QByteArray expected;
        for (const char byte : bench.sim.characterPatterns())
            expected += QByteArray::number(quint8(byte)) + '\n';
        QCOMPARE(receiver.records, QList<QByteArray>{expected});
        QCOMPARE(bench.sim.programText(), QByteArray("10 PRINT \"MINE\"\n"));
        QVERIFY(bench.sim.received().endsWith(BoardBreak::kBreakLines + "VIDEO0\n" + BoardRecording::kExportCommand + "\nCLS\nVIDEO1\n"));
        QVERIFY(!bench.core.receiver().isRecording());
        QCOMPARE(messages.messages.size(), 0);
    }

    // Record-only mode is left, video is switched back on, and what the
    // board sends next is shown again.
    void aBoardThatNeverAnswersLeavesTheTerminalAsItWas_data()
    {
        QTest::addColumn<bool>("characters");
        QTest::addColumn<QByteArray>("typed");
        QTest::addColumn<QString>("failure");
        // Nothing goes after a command the board has not ended.
        QTest::newRow("slot list") << false << BoardBreak::kBreakLines + "VIDEO0\nVIDEO1\n" << u"slot list"_qs;
        QTest::newRow("character export") << true << BoardBreak::kBreakLines + "VIDEO0\nCLS\nVIDEO1\n"
                                          << u"character data"_qs;
    }

    void aBoardThatNeverAnswersLeavesTheTerminalAsItWas()
    {
        QFETCH(bool, characters);
        QFETCH(QByteArray, typed);
        QFETCH(QString, failure);
        RecordingMessageService messages;
        SilentBench bench;
        QVERIFY(bench.open);
        RecordingReceiver receiver;
        QVERIFY(characters ? bench.core.ExportCharData(&receiver) : bench.core.GetRomList(&receiver));
        QTRY_COMPARE_WITH_TIMEOUT(receiver.failures, QStringList{failure}, kRecordWaitMs);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, BoardSequence::NoAnswerMessage());
        QCOMPARE(bench.pty.received(), typed);
        QVERIFY(!bench.core.receiver().isRecording());
        QVERIFY(!bench.core.sequences().isBusy());
        bench.pty.sendFromBoard("HELLO\r\n");
        QTRY_VERIFY(bench.core.textView().text().endsWith(u"HELLO\n"_qs));
    }

    // A board that lost characters on the way is not taken for the patterns.
    void aShortExportIsRefused()
    {
        RecordingMessageService messages;
        SilentBench bench;
        QVERIFY(bench.open);
        RecordingReceiver receiver;
        QVERIFY(bench.core.ExportCharData(&receiver));
        QVERIFY(Ends(bench.pty, "VIDEO0"));
        QTRY_VERIFY(bench.pty.received().contains(BoardRecording::kExportCommand + '\n'));
        bench.pty.sendFromBoard(BoardRecording::kExportCommand + "\r\n1\r\n2\r\nOK\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(receiver.failures, QStringList{u"character data"_qs}, kRecordWaitMs);
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, BoardRecording::IncompleteCharDataMessage());
        QVERIFY(!bench.core.receiver().isRecording());
        QTRY_VERIFY(bench.pty.received().endsWith("CLS\nVIDEO1\n"));
    }

    // The board's CR LF, its clear-screen pair inside the answer, and an "OK"
    // split between two reads.
    void theRecordIsHandedOnWithLineFeeds()
    {
        RecordingMessageService messages;
        SilentBench bench;
        QVERIFY(bench.open);
        RecordingReceiver receiver;
        QVERIFY(bench.core.GetRomList(&receiver));
        QVERIFY(Ends(bench.pty, "VIDEO0"));
        QVERIFY(Ends(bench.pty, "CLS"));
        QTRY_VERIFY(bench.pty.received().endsWith("FILES0\n"));
        bench.pty.sendFromBoard("FILES0\r\n0 10 CLS\r\n1\x13\x0c\r\nO");
        QTest::qWait(50);
        bench.pty.sendFromBoard("K\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(receiver.records, QList<QByteArray>{"0 10 CLS\n1\n"}, kRecordWaitMs);
    }

    // A board that takes a while over VIDEO0 and CLS, and echoes nothing:
    // FILES0 goes once both have ended, so that their OK is never read as
    // the end of the list.
    void theListWaitsForTheCommandsBeforeIt()
    {
        RecordingMessageService messages;
        SilentBench bench;
        QVERIFY(bench.open);
        // Longer than the board takes: without an echo, each answer is
        // taken as such once this time has passed.
        bench.core.sequences().setAnswerTimeoutMs(kSlowBoardMs);
        RecordingReceiver receiver;
        QVERIFY(bench.core.GetRomList(&receiver));
        QTRY_VERIFY(bench.pty.received().endsWith("VIDEO0\n"));
        QTest::qWait(300);
        QVERIFY(!bench.pty.received().contains("FILES0"));
        QVERIFY(Ends(bench.pty, "VIDEO0"));
        QVERIFY(Ends(bench.pty, "CLS"));
        QTRY_VERIFY(bench.pty.received().endsWith("FILES0\n"));
        bench.pty.sendFromBoard("0\r\n1 10 REM\r\nOK\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(receiver.records, QList<QByteArray>{"0\n1 10 REM\n"}, kRecordWaitMs);
        QCOMPARE(messages.messages.size(), 0);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestBoardRecording)
#include "tst_boardrecording.moc"
