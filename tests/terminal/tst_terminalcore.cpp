// The terminal's sends and receives on a pseudo-terminal standing in for the
// board: exact bytes, each after its pause (read on the board's side), the
// echo in the views, one "Not connected..." per action, text the board would
// cut at a line-end code refused on every road (on the board simulator), and
// the sends that stop when the port goes away.

#include "boardbench.h"
#include "app/pacedpieces.h"
#include "boardsim.h"
#include "services/appmodule.h"
#include "boardtext/rbtmodule.h"
#include "services/localize.h"
#include "ptypair.h"
#include "recordingmessageservice.h"
#include "boardtext/programimage.h"
#include "terminal/boardsequence.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// A terminal connected to a pseudo-terminal.
struct Bench {
    Bench()
    {
        if (!pty.start())
            return;
        SerialSettings settings;
        settings.location = pty.portPath();
        open = core.MySerial().open(settings);
    }
    // Notes the time a send starts.
    void startClock() { startUs = pty.nowUs(); }
    // The last byte was read no sooner than the pauses before it allow. A
    // read can come late after its write but never early, so the span from
    // the start is a sure measure: one pause missing shortens it.
    bool lastReadAfter(int pausesMs) const
    {
        const qint64 spanUs = pty.readTimesUs().last() - startUs;
        if (spanUs >= qint64(pausesMs) * 1000)
            return true;
        qWarning() << "the last byte came" << spanUs << "us after the start";
        return false;
    }
    PtyPair pty;
    TerminalCore core;
    bool open = false;
    qint64 startUs = 0;
};

} // namespace

class TestTerminalCore : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        AppModule::InitLineEnds();
        RbtModule::gSSize = RbtModule::kDefaultSendChunkLength;
    }

    void cleanup() { AppModule::InitLineEnds(); }

    void rawBytesGoUnchanged()
    {
        AppModule::gRTR = AppModule::gEOW;
        Bench bench;
        QVERIFY(bench.open);
        bench.core.SendData("\n\r\x0a\x0d", SendRoute::Raw);
        bench.core.SendData("\n");
        QTRY_COMPARE(bench.pty.received(), QByteArray("\n\r\n\r\r\n"));
    }

    // One piece: the monitor's copy, the port and one datagram, each with the
    // line ends replaced once (in the monitor's copy by LF, one new line each,
    // as the board takes them); the monitor also hears what goes to the port,
    // as it goes; without a port, the monitor and the datagram still get
    // theirs.
    void onePieceReachesEveryTargetOnce()
    {
        AppModule::gRTR = AppModule::gEOW;
        Bench bench;
        QVERIFY(bench.open);
        QStringList events;
        bench.core.setMonitor([&events](MonitorBytes kind, const QByteArray& bytes) {
            const QString name = kind == MonitorBytes::LocalEcho ? u"echo "_qs
                                 : kind == MonitorBytes::Sent    ? u"sent "_qs
                                                                 : u"received "_qs;
            events << name + bytes.toHex();
        });
        bench.core.sendPath().setDatagramSink(
            [&events](const QByteArray& bytes) { events << u"datagram "_qs + bytes.toHex(); });
        bench.core.SendData("A\nB\r\n");
        QCOMPARE(events, (QStringList{u"echo 410a420a"_qs, u"sent 410d0a420d0a"_qs, u"datagram 410d0a420d0a"_qs}));
        QTRY_COMPARE(bench.pty.received(), QByteArray("A\r\nB\r\n"));
        events.clear();
        bench.core.setLocalEcho(false);  // the monitor's copy is an echo
        bench.core.SendData("D");
        QCOMPARE(events, (QStringList{u"sent 44"_qs, u"datagram 44"_qs}));
        bench.core.MySerial().close();
        events.clear();
        bench.core.setLocalEcho(true);
        bench.core.SendData("C");
        QCOMPARE(events, (QStringList{u"echo 43"_qs, u"datagram 43"_qs}));
    }

    void plainSendGoesCharacterByCharacter()
    {
        Bench bench;
        QVERIFY(bench.open);
        QSignalSpy drained(&bench.core.pieceQueue(), &SendQueue::drained);
        bench.startClock();
        QVERIFY(bench.core.DoSendPlain(u"LIST\n"_qs));
        QVERIFY(drained.wait(5000));
        QTRY_COMPARE(bench.pty.received(), QByteArray("LIST\n"));
        QVERIFY(bench.lastReadAfter(4 * TerminalCore::kPlainPauseMs));
        bench.core.textView().flush();
        QCOMPARE(bench.core.textView().text(), u"LIST\n"_qs);
        QCOMPARE(bench.core.hexView().text(), u"4C4953540A"_qs);
    }

    void aChosenCRLFGoesOnceForEachLineEnd()
    {
        AppModule::gRTR = AppModule::gEOW;
        Bench bench;
        QVERIFY(bench.open);
        QSignalSpy drained(&bench.core.pieceQueue(), &SendQueue::drained);
        bench.startClock();
        QVERIFY(bench.core.DoSendHide("\x1b\n\x14\r\n"));
        QVERIFY(bench.core.DoSendPlain(u"UART1\r\n"_qs));
        QVERIFY(drained.wait(5000));
        QTRY_COMPARE(bench.pty.received(), QByteArray("\x1b\r\n\x14\r\nUART1\r\n"));
        // Four hidden pieces, each with its pause, then six plain ones.
        QVERIFY(bench.lastReadAfter(4 * TerminalCore::kHidePauseMs + 5 * TerminalCore::kPlainPauseMs));
    }

    void hiddenSendPausesAndShowsNothing()
    {
        Bench bench;
        QVERIFY(bench.open);
        QSignalSpy drained(&bench.core.pieceQueue(), &SendQueue::drained);
        bench.startClock();
        QVERIFY(bench.core.DoSendHide("\x1b\x14"));
        QVERIFY(drained.wait(5000));
        QTRY_COMPARE(bench.pty.received(), QByteArray("\x1b\x14"));
        QVERIFY(bench.lastReadAfter(TerminalCore::kHidePauseMs));
        bench.core.textView().flush();
        QVERIFY(bench.core.textView().text().isEmpty());
        QVERIFY(bench.core.hexView().text().isEmpty());
    }

    void pacedSendGoesLineByLine()
    {
        AppModule::gRTR = AppModule::gEOW;
        Bench bench;
        QVERIFY(bench.open);
        bench.startClock();
        QVERIFY(bench.core.DoSend(u"10 PRINT 1\r\n\r\n20 GOTO 10"_qs, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!bench.core.IsTyping(), 5000);
        // The board's screen editor is brought to an empty row first, a few
        // bytes at a time (whether it waits at its prompt or in INPUT is not
        // known on a port just opened); the program lines only store, so
        // none comes between them.
        const QByteArray emptyRow = BoardBench::EmptyRow();
        QTRY_COMPARE(bench.pty.received(), emptyRow + "10 PRINT 1\r\n20 GOTO 10\r\n");
        // Chunks of 9 bytes or up to a line end, a period after each.
        QList<QByteArray> reads;
        for (qsizetype at = 0; at < emptyRow.size(); at += BoardBench::kEmptyingPieceBytes)
            reads << emptyRow.mid(at, BoardBench::kEmptyingPieceBytes);
        reads << "10 PRINT " << "1\r\n" << "20 GOTO 1" << "0\r\n";
        QCOMPARE(bench.pty.reads(), reads);
        // The hidden send's pause after each piece of the emptying but the
        // last, which the first chunk follows at once.
        const int emptyingPieces = int(emptyRow.size() + BoardBench::kEmptyingPieceBytes - 1)
                                   / BoardBench::kEmptyingPieceBytes;
        QVERIFY(bench.lastReadAfter((emptyingPieces - 1) * TerminalCore::kHidePauseMs
                                    + 3 * TerminalCore::kProgramPeriodMs));
        bench.core.textView().flush();
        QCOMPARE(bench.core.textView().text(), PacedPieces::EchoOf("10 PRINT 1\n20 GOTO 10\n"));
    }

    void aLineTooLongToTypeIsWarnedAboutAndStillSent()
    {
        RecordingMessageService messages;
        Bench bench;
        QVERIFY(bench.open);
        const QString longLine = u"20 ?\""_qs + QString(200, u'A') + u'"';
        QVERIFY(bench.core.DoSend(u"10 ?1\n\n"_qs + longLine, 1));
        // Then, on a port just opened, the question whether to type lines.
        QTRY_COMPARE(messages.messages.size(), 2);
        QCOMPARE(messages.messages[0].message, IJPKModule::TooLongToTypeWarning(3));
        QCOMPARE(messages.messages[1].message, BoardSequence::UnsureQuestion());
        QTRY_VERIFY_WITH_TIMEOUT(!bench.core.IsTyping(), 10000);
        QTRY_VERIFY(bench.pty.received().contains(longLine.toLatin1()));
    }

    void hexFieldBytesGoAsTheyAre()
    {
        Bench bench;
        QVERIFY(bench.open);
        QSignalSpy drained(&bench.core.pieceQueue(), &SendQueue::drained);
        bench.startClock();
        QVERIFY(bench.core.SendHexField(u"0x41 a0 &hDF 0d"_qs));
        QVERIFY(drained.wait(5000));
        QTRY_COMPARE(bench.pty.received(), QByteArray("\x41\xa0\xdf\n"));
        QVERIFY(bench.lastReadAfter(3 * TerminalCore::kHexBytePauseMs));
        bench.core.textView().flush();
        QCOMPARE(bench.core.textView().text(),
                 u"A"_qs + RbtModule::HexToZenKana(0xA0) + RbtModule::HexToZenKana(0xDF) + u"\n"_qs);
        QVERIFY(!bench.core.SendHexField(u" "_qs));
    }

    void keysGoAsBoardCodesWithTheirEcho()
    {
        AppModule::gRTR = AppModule::gEOW;
        Bench bench;
        QVERIFY(bench.open);
        QVERIFY(bench.core.TermKeyDown(Qt::Key_A, Qt::NoModifier, u"a"_qs));
        QVERIFY(bench.core.TermKeyDown(Qt::Key_Return, Qt::NoModifier, u"\r"_qs));
        QVERIFY(bench.core.TermKeyDown(Qt::Key_Left, Qt::NoModifier, QString()));
        QVERIFY(bench.core.TermKeyDown(Qt::Key_1, Qt::AltModifier, QString()));
        QVERIFY(!bench.core.TermKeyDown(Qt::Key_F1, Qt::NoModifier, QString()));
        QTRY_COMPARE(bench.pty.received(), QByteArray("a\r\n\x1c\xe1"));
        bench.core.textView().flush();
        QCOMPARE(bench.core.textView().text(), u"a\n"_qs);
        QCOMPARE(bench.core.hexView().text(), u"610D0A1C"_qs);

        bench.core.setLocalEcho(false);
        QVERIFY(bench.core.TermKeyDown(Qt::Key_B, Qt::NoModifier, u"b"_qs));
        QTRY_COMPARE(bench.pty.received(), QByteArray("a\r\n\x1c\xe1" "b"));
        QCOMPARE(bench.core.textView().text(), u"a\n"_qs);
    }

    void escapeTellsTheOpenMonitorFirst()
    {
        Bench bench;
        QVERIFY(bench.open);
        QStringList events;
        connect(&bench.core, &TerminalCore::escapeTyped, this, [&events] { events << u"escape"_qs; });
        bench.core.TermKeyDown(Qt::Key_Escape, Qt::NoModifier, u"\x1b"_qs);
        QVERIFY(events.isEmpty());  // no monitor open
        // The monitor's copy of what is sent is drawn as it is sent.
        bench.core.setMonitor([&events](MonitorBytes kind, const QByteArray& bytes) {
            if (kind == MonitorBytes::LocalEcho)
                events << u"echo "_qs + bytes.toHex();
        });
        bench.core.TermKeyDown(Qt::Key_Escape, Qt::NoModifier, u"\x1b"_qs);
        QCOMPARE(events, (QStringList{u"escape"_qs, u"echo 1b"_qs}));
        QTRY_COMPARE(bench.pty.received(), QByteArray("\x1b\x1b"));
    }

    void boardOutputReachesTheViewsAndTheLinkedEmulator()
    {
        Bench bench;
        QVERIFY(bench.open);
        QList<QByteArray> relayed;
        bench.core.sendPath().setEmulatorSink([&relayed](const QByteArray& bytes) { relayed << bytes; });
        bench.core.setAppLink(true);
        bench.pty.sendFromBoard("OK\r\n");
        QTRY_COMPARE(bench.core.textView().text(), u"OK\n"_qs);
        QCOMPARE(bench.core.hexView().text(), u"4F4B0D0A"_qs);
        QCOMPARE(relayed, QList<QByteArray>{"OK\n"});
    }

    void withoutAConnectionEachActionSaysSoOnce()
    {
        RecordingMessageService messages;
        TerminalCore core;
        // A UART button: a break sequence and a command, one action.
        QVERIFY(!core.DoSendHide("\x1b\x14"));
        QVERIFY(!core.DoSendPlain(u"UART1\n"_qs));
        QTRY_COMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, Localize::kNotConnectedP());
        QVERIFY(!core.DoSend(u"10 ?1"_qs, 1));
        QTRY_COMPARE(messages.messages.size(), 2);
        QVERIFY(core.TermKeyDown(Qt::Key_A, Qt::NoModifier, u"a"_qs));
        QTRY_COMPARE(messages.messages.size(), 3);
        QTest::qWait(20);
        QCOMPARE(messages.messages.size(), 3);
        QVERIFY(!core.IsTyping());
        core.textView().flush();
        QVERIFY(core.textView().text().isEmpty());
    }

    void theEmulatorStandingInNeedsNoConnection()
    {
        RecordingMessageService messages;
        TerminalCore core;
        QByteArray toEmulator;
        core.sendPath().setEmulatorSink([&toEmulator](const QByteArray& bytes) { toEmulator += bytes; });
        QSignalSpy drained(&core.pieceQueue(), &SendQueue::drained);
        QVERIFY(core.DoSendPlain(u"RUN\n"_qs));
        QVERIFY(drained.wait(5000));
        QCOMPARE(toEmulator, QByteArray("RUN\n"));
        QTest::qWait(20);
        QVERIFY(messages.messages.isEmpty());
    }

    // With only the UDP peer at the other end, whose answers never come
    // back here, no command line of a text waits for the board's answer.
    void aTextForTheUdpPeerAloneWaitsForNoAnswer()
    {
        RecordingMessageService messages;
        TerminalCore core;
        QByteArray datagrams;
        core.sendPath().setDatagramSink([&datagrams](const QByteArray& bytes) { datagrams += bytes; });
        QVERIFY(core.DoSend(u"CLS\n?1\n?2"_qs, 1));
        QTRY_VERIFY_WITH_TIMEOUT(!core.IsTyping(), 10000);
        QVERIFY(datagrams.endsWith("?2\n"));
        QVERIFY(messages.messages.isEmpty());
    }

    // The glyph of code 10 or 13 in a string or comment would end the line
    // the board is typing, and the rest would run as a command: every road
    // that types text refuses it, naming the line, and nothing goes.
    void aLineTheBoardWouldCutIsRefused_data()
    {
        QTest::addColumn<int>("road");  // 0 typed (DoSendPlain), 1 paced (DoSend), 2 a key
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("typed, code 13 in a string")
            << 0 << u"10 PRINT \"A\u010D?123:REM \"\n"_qs << RbtModule::UntypableLineRefusal({1, 13});
        QTest::newRow("paced, code 10 in a comment of the second line")
            << 1 << u"10 CLS\r\n20 '\u010A?123"_qs << RbtModule::UntypableLineRefusal({2, 10});
        QTest::newRow("paced, after a blank line") << 1 << u"10 CLS\n\n30 ?\"\u010D?123"_qs
                                                   << RbtModule::UntypableLineRefusal({3, 13});
        QTest::newRow("a key that gives code 13") << 2 << u"\u010D"_qs << RbtModule::LineEndKeyRefusal(13);
    }

    void aLineTheBoardWouldCutIsRefused()
    {
        QFETCH(int, road);
        QFETCH(QString, text);
        QFETCH(QString, message);
        RecordingMessageService messages;
        BoardSim board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        TerminalCore core;
        SerialSettings settings;
        settings.location = board.portPath();
        QVERIFY(core.MySerial().open(settings));
        switch (road) {
        case 0: QVERIFY(!core.DoSendPlain(text)); break;
        case 1: QVERIFY(!core.DoSend(text, 1)); break;
        default: QVERIFY(core.TermKeyDown(Qt::Key_unknown, Qt::NoModifier, text)); break;
        }
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].message, message);
        QVERIFY(!core.IsTyping());
        QTest::qWait(20);
        QCOMPARE(board.received(), QByteArray());
    }

    void sendsStopWhenThePortGoesAway()
    {
        Bench bench;
        QVERIFY(bench.open);
        QSignalSpy lost(&bench.core.MySerial(), &SerialLink::connectionLost);
        QVERIFY(bench.core.DoSend(u"10 ?1\n20 ?2\n30 ?3\n40 ?4"_qs, 1));
        QVERIFY(bench.core.DoSendPlain(u"a long command that takes a while\n"_qs));
        QTRY_VERIFY(bench.pty.received().contains("10 ?1"));
        bench.pty.unplug();
        QTRY_COMPARE(bench.core.MySerial().state(), SerialLink::State::Closed);
        QVERIFY(!bench.core.IsTyping());
        QCOMPARE(lost.size(), 1);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestTerminalCore)
#include "tst_terminalcore.moc"
