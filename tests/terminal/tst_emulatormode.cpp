// The emulator-application mode against a stand-in for the emulator (a
// small program of the tests that answers like the board simulator, and like
// the board's console build writes as it goes only to a terminal): the
// arguments it is started with, sends going to it or to the board as the
// mode says, its output shown as it comes, the view's word when it starts and
// ends, the return to idle when it ends, crashes or cannot start, the link
// relaying between it and the simulated board (a line end cut between two
// reads relayed as one, a program line the other side would not store as
// typed held back, read where the board reads one), and no echo bouncing
// between the two for ever.

#include "boardsim.h"
#include "buildpaths.h"
#include "recordingmessageservice.h"
#include "services/appmodule.h"
#include "terminal/emulatormode.h"
#include "terminal/relayechofilter.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 5000;
const QString kStandIn = BuildPaths::EmuStandIn();
// The last line of the stand-in's banner.
const QString kGreeting = u"stand-in\nOK\n"_qs;

// What the file holds now; empty while it is not there.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A terminal on the simulated board with the emulator mode beside it.
struct Bench {
    Bench()
    {
        if (!board.start())
            return;
        SerialSettings settings;
        settings.location = board.portPath();
        open = core.MySerial().open(settings);
    }
    ~Bench() { mode.end(); }
    QString view()
    {
        core.textView().flush();
        return core.textView().text();
    }
    // Starts the emulator and waits for its greeting, which the link would
    // otherwise hand the board as typed.
    bool launchGreeted()
    {
        mode.launch(kStandIn, {}, true);
        return QTest::qWaitFor([this] { return view().contains(kGreeting); }, kWaitMs);
    }
    // Starts cat in the emulator's place, linked to the board: it prints
    // what it is given (kept in catPrinted), so what it prints is what the
    // board said, and it says what it is told to.
    bool linkCat(bool modeOn)
    {
        QObject::connect(&mode.process(), &EmulatorProcess::output, &mode,
                         [this](const QByteArray& bytes) { catPrinted += bytes; });
        mode.launch(QStandardPaths::findExecutable(u"cat"_qs), {}, modeOn);
        if (!QTest::qWaitFor([this] { return view().contains(u"started.]"_qs); }, kWaitMs))
            return false;
        mode.setLink(true);
        return true;
    }
    BoardSim board;
    TerminalCore core;
    EmulatorMode mode{core};
    bool open = false;
    QByteArray catPrinted;
};

} // namespace

class TestEmulatorMode : public QObject {
    Q_OBJECT

private slots:
    void init() { AppModule::InitLineEnds(); }

    void argumentsFollowTheOptions_data()
    {
        QTest::addColumn<qint64>("keyMap");
        QTest::addColumn<qint64>("charMap");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("jp, jp") << qint64(0) << qint64(0) << QStringList();
        QTest::newRow("us, monglian") << qint64(1) << qint64(1)
                                      << QStringList{u"--keymapus"_qs, u"--monglian"_qs};
        QTest::newRow("us, vietnamese") << qint64(1) << qint64(2)
                                        << QStringList{u"--keymapus"_qs, u"--vietnamese"_qs};
        QTest::newRow("other values add nothing") << qint64(2) << qint64(3) << QStringList();
    }

    void argumentsFollowTheOptions()
    {
        QFETCH(qint64, keyMap);
        QFETCH(qint64, charMap);
        QFETCH(QStringList, arguments);
        QCOMPARE(EmulatorProcess::Arguments(keyMap, charMap), arguments);
    }

    void anEchoOfRelayedTextIsLeftOut_data()
    {
        QTest::addColumn<QByteArray>("relayed");
        QTest::addColumn<QList<QByteArray>>("incoming");
        QTest::addColumn<QByteArray>("passed");
        QTest::newRow("the echo, CR LF for LF") << QByteArray("10 ?1\n") << QList<QByteArray>{"10 ?1\r\n"}
                                                << QByteArray();
        QTest::newRow("the echo and an answer") << QByteArray("?1\n") << QList<QByteArray>{"?1\r\n1\r\nOK\r\n"}
                                                << QByteArray("1\r\nOK\r\n");
        QTest::newRow("a CR LF split between reads") << QByteArray("A\n") << QList<QByteArray>{"A\r", "\nB"}
                                                     << QByteArray("B");
        QTest::newRow("not an echo") << QByteArray("A\n") << QList<QByteArray>{"XA\n"} << QByteArray("XA\n");
        QTest::newRow("an echo that stops short") << QByteArray("ABC\n") << QList<QByteArray>{"AB", "Z"}
                                                  << QByteArray("ABZ");
        QTest::newRow("output that starts like the echo") << QByteArray("AB\n")
                                                          << QList<QByteArray>{"AX-board-output\n"}
                                                          << QByteArray("AX-board-output\n");
        QTest::newRow("a whole line of echo stays out when the next stops short")
            << QByteArray("A\nBC\n") << QList<QByteArray>{"A\r", "\nBX"} << QByteArray("BX");
        QTest::newRow("nothing relayed") << QByteArray() << QList<QByteArray>{"OK\r\n"} << QByteArray("OK\r\n");
    }

    void anEchoOfRelayedTextIsLeftOut()
    {
        QFETCH(QByteArray, relayed);
        QFETCH(QList<QByteArray>, incoming);
        QFETCH(QByteArray, passed);
        RelayEchoFilter filter;
        filter.expect(relayed);
        QByteArray out;
        for (const QByteArray& read : incoming)
            out += filter.filter(read);
        QCOMPARE(out, passed);
    }

    // The echo of an earlier relay stays out when output follows it in the
    // middle of a later relay's echo.
    void aWholeEchoStaysOutWhenTheNextStopsShort()
    {
        RelayEchoFilter filter;
        filter.expect("AB\n");
        filter.expect("CD\n");
        QCOMPARE(filter.filter("AB\r\nC"), QByteArray());
        QCOMPARE(filter.filter("X\n"), QByteArray("CX\n"));
    }

    void anEchoLongOverdueIsExpectedNoLonger()
    {
        RelayEchoFilter filter;
        filter.expect("A\n");
        QTest::qWait(RelayEchoFilter::kEchoWithinMs + 50);
        QCOMPARE(filter.filter("A\r\n"), QByteArray("A\r\n"));
    }

    void theEmulatorStartsWithItsArguments()
    {
        QTemporaryDir folder;
        const QString argsFile = folder.filePath(u"args"_qs);
        qputenv("HALVICK_STANDIN_ARGS", argsFile.toLocal8Bit());
        TerminalCore core;
        EmulatorMode mode(core);
        mode.launch(kStandIn, EmulatorProcess::Arguments(1, 2), true);
        QVERIFY(mode.isRunning());
        QVERIFY(mode.modeOn());
        QTRY_COMPARE_WITH_TIMEOUT(ReadAll(argsFile), QByteArray("--keymapus\n--vietnamese\n"), kWaitMs);
        qunsetenv("HALVICK_STANDIN_ARGS");
        mode.end();
        QVERIFY(!mode.isRunning());
    }

    // With the mode on the emulator takes every send and needs no port; off,
    // sends go to the board again while the emulator keeps running.
    void sendsGoWhereTheModeSays()
    {
        RecordingMessageService messages;
        Bench bench;
        QVERIFY(bench.open);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        bench.mode.launch(kStandIn, {}, true);
        QVERIFY(bench.core.DoSendPlain(u"?6*7\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(bench.view().contains(u"42\nOK"_qs), kWaitMs);
        QVERIFY(bench.board.received().isEmpty());

        bench.mode.setMode(false);
        QVERIFY(bench.mode.isRunning());
        QVERIFY(bench.core.DoSendPlain(u"?1+1\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.sent().contains("?1+1\r\n2\r\nOK"), kWaitMs);
        QVERIFY(messages.messages.isEmpty());
    }

    void theEmulatorsEndReturnsToIdle_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("note");
        QTest::newRow("it ends") << u"QUIT\n"_qs << u"[The emulator application ended.]"_qs;
        QTest::newRow("it crashes") << u"CRASH\n"_qs << u"[The emulator application crashed.]"_qs;
    }

    // The view says, on lines of their own, that the emulator started and
    // that it ended, and how.
    void theEmulatorsEndReturnsToIdle()
    {
        QFETCH(QString, line);
        QFETCH(QString, note);
        TerminalCore core;
        EmulatorMode mode(core);
        QSignalSpy changed(&mode, &EmulatorMode::stateChanged);
        core.setLocalEcho(false);
        core.textView().append(u"BEFORE"_qs);
        mode.launch(kStandIn, {}, true);
        QVERIFY(core.DoSendPlain(line));
        QTRY_VERIFY_WITH_TIMEOUT(!mode.isRunning(), kWaitMs);
        QVERIFY(!mode.modeOn());
        QVERIFY(!core.sendPath().canDeliver());
        QCOMPARE(changed.size(), 2);
        const QString started = u"BEFORE\n[The emulator application "_qs + kStandIn + u" started.]\n"_qs;
        QVERIFY2(core.textView().text().startsWith(started + u"IchigoJam BASIC"_qs), qPrintable(core.textView().text()));
        QVERIFY2(core.textView().text().endsWith(line + note + u'\n'), qPrintable(core.textView().text()));
    }

    // Like the board's console build the stand-in keeps its output in a
    // buffer while it writes to a pipe: on its terminal it answers at once,
    // while it runs.
    void theEmulatorsAnswersComeWhileItRuns()
    {
        TerminalCore core;
        core.setLocalEcho(false);
        EmulatorMode mode(core);
        mode.launch(kStandIn, {}, true);
        QVERIFY(core.DoSendPlain(u"?6*7\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(core.textView().text().contains(u"?6*7\n42\nOK\n"_qs), kWaitMs);
        QVERIFY(mode.isRunning());
        mode.end();
    }

    void anEmulatorThatCannotStartLeavesTheTerminalIdle()
    {
        TerminalCore core;
        EmulatorMode mode(core);
        QSignalSpy failed(&mode, &EmulatorMode::launchFailed);
        mode.launch(u"/nonexistent/ichigojam-emulator"_qs, {}, true);
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, kWaitMs);
        QVERIFY(!mode.isRunning());
        QVERIFY(!mode.modeOn());
    }

    // Text for an emulator that does not run is dropped, never run.
    void aModeWithoutAnEmulatorStaysOff()
    {
        TerminalCore core;
        EmulatorMode mode(core);
        mode.setMode(true);
        QVERIFY(!mode.modeOn());
        QVERIFY(!core.sendPath().canDeliver());
    }

    // Program lines, which neither side answers: what one side prints the
    // other takes as typed.
    void theLinkRelaysBothWays()
    {
        Bench bench;
        QVERIFY(bench.open);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY(bench.launchGreeted());
        bench.mode.setLink(true);
        // The emulator echoes what is typed to it; its output reaches the board.
        QVERIFY(bench.core.DoSendPlain(u"10 ?7\n"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 ?7\n"), kWaitMs);
        // What the board prints reaches the emulator, whose echo shows beside
        // the board's own line.
        bench.board.sendFromBoard("30 ?5\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(bench.view().count(u"30 ?5\n"_qs), 2, kWaitMs);
        // The link off: the board's output stays with the terminal.
        bench.mode.setLink(false);
        bench.board.sendFromBoard("40 ?4\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(bench.view().count(u"40 ?4\n"_qs), 1, kWaitMs);
        QTest::qWait(100);
        QCOMPARE(bench.view().count(u"40 ?4\n"_qs), 1);
    }

    void aLineEndCutBetweenReadsIsRelayedAsOne_data()
    {
        QTest::addColumn<bool>("fromBoard");
        QTest::newRow("from the board to the emulator") << true;
        QTest::newRow("from the emulator to the board") << false;
    }

    // The side that takes the relay gets what one read would have given it:
    // a CR LF cut between two reads is one line end (the send line end, LF).
    // cat stands in for the emulator.
    void aLineEndCutBetweenReadsIsRelayedAsOne()
    {
        QFETCH(bool, fromBoard);
        Bench bench;
        QVERIFY(bench.open);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY(bench.linkCat(true));
        const auto say = [&](const QByteArray& bytes) {
            if (fromBoard)
                bench.board.sendFromBoard(bytes);
            else
                bench.core.SendData(bytes, SendRoute::Raw);
        };
        const auto taken = [&] { return fromBoard ? bench.catPrinted : bench.board.received(); };
        // Program lines, which the board stores without a word: an answer of
        // the board's would be relayed to the emulator too, and cat's echo of
        // it can come after the next line cat is told, where it is no echo.
        say("10 A\r");
        QTRY_COMPARE_WITH_TIMEOUT(taken(), QByteArray("10 A\n"), kWaitMs);
        say("\n20 B\r\n");
        QTRY_COMPARE_WITH_TIMEOUT(taken(), QByteArray("10 A\n20 B\n"), kWaitMs);
    }

    void aProgramLineTheOtherSideWouldNotStoreIsNotRelayed_data()
    {
        QTest::addColumn<bool>("fromBoard");
        QTest::addColumn<bool>("modeOn");
        QTest::newRow("from the board to the emulator") << true << true;
        QTest::newRow("from the emulator to the board") << false << true;
        QTest::newRow("from the board, the mode off: nothing typed, nothing told") << true << false;
    }

    // What one side lists the other takes as typed: a program line holding
    // a code the taking side's line editor acts on (16 splits the line and
    // runs the NEW after it) is not relayed, and the view says which line
    // and which code; the lines around it go. cat stands in for the emulator.
    void aProgramLineTheOtherSideWouldNotStoreIsNotRelayed()
    {
        QFETCH(bool, fromBoard);
        QFETCH(bool, modeOn);
        Bench bench;
        QVERIFY(bench.open);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY(bench.linkCat(modeOn));
        const QByteArray listing = "10 ?1\n20 'A\x10NEW\n30 ?3\n";
        if (fromBoard)
            bench.board.sendFromBoard(listing);
        else
            bench.core.SendData(listing, SendRoute::Raw);
        const RelayLineCheck::Refused line{"20", 16};
        const QString note = EmulatorMode::NotRelayedNote(line, !fromBoard);
        if (!modeOn) {
            QTRY_VERIFY_WITH_TIMEOUT(bench.view().contains(u"30 ?3"_qs), kWaitMs);
            QTest::qWait(300);
            QCOMPARE(bench.catPrinted, QByteArray());
            QVERIFY(!bench.view().contains(note));
            return;
        }
        const auto taken = [&] { return fromBoard ? bench.catPrinted : bench.board.received(); };
        QTRY_COMPARE_WITH_TIMEOUT(taken(), QByteArray("10 ?1\n30 ?3\n"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.view().contains(note), kWaitMs);
    }

    void aProgramLineIsReadWhereTheBoardReadsOne_data()
    {
        QTest::addColumn<bool>("fromBoard");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("goes");
        // As the board reads them: "\t10 ?\"AB<8>C\"" types two blanks and
        // stores 10 ?"AC"; "?1:10 ?\"AB<8>C\"" prints 1 and stores 10 ?"AC".
        for (const bool fromBoard : {true, false}) {
            const char* const way = fromBoard ? "from the board" : "from the emulator";
            QTest::addRow("%s, a tab before the number", way)
                << fromBoard << QByteArray("\t10 ?\"AB\x08" "C\"\n") << QByteArray();
            QTest::addRow("%s, a number after a statement and a colon", way)
                << fromBoard << QByteArray("?1:10 ?\"AB\x08" "C\"\n") << QByteArray("?1:\n");
            // The board skips a label statement to the next colon, and
            // "@L'A:10 ?\"AB<8>C\"" stores 10 ?"AC" too.
            QTest::addRow("%s, a number after a label statement with a comment in it", way)
                << fromBoard << QByteArray("@L'A:10 ?\"AB\x08" "C\"\n") << QByteArray("@L'A:\n");
            QTest::addRow("%s, a number after a label statement with a quote in it", way)
                << fromBoard << QByteArray("@L\"A:10 ?\"AB\x08" "C\"\n") << QByteArray("@L\"A:\n");
            QTest::addRow("%s, a number after a label statement with REM in it", way)
                << fromBoard << QByteArray("@L REM:10 ?\"AB\x08" "C\"\n") << QByteArray("@L REM:\n");
            // A false IF runs on after the ELSE behind a label statement
            // after THEN: "IF 0 THEN @A ELSE 10 ?\"AB<8>C\"" stores 10 ?"AC".
            QTest::addRow("%s, a number after the ELSE behind a label statement after THEN", way)
                << fromBoard << QByteArray("IF 0 THEN @A ELSE 10 ?\"AB\x08" "C\"\n")
                << QByteArray("IF 0 THEN @A ELSE\n");
        }
    }

    // A program line is one where the board reads one, also after a tab or
    // behind a statement and a colon: one holding a code the taking side's
    // line editor acts on (8 deletes the B) is not relayed, and the view
    // says which; what went before its number is closed by its line end,
    // and the line after it goes. cat stands in for the emulator.
    void aProgramLineIsReadWhereTheBoardReadsOne()
    {
        QFETCH(bool, fromBoard);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, goes);
        Bench bench;
        QVERIFY(bench.open);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY(bench.linkCat(true));
        const QByteArray listing = line + "20 ?2\n";
        if (fromBoard)
            bench.board.sendFromBoard(listing);
        else
            bench.core.SendData(listing, SendRoute::Raw);
        QTRY_VERIFY_WITH_TIMEOUT(bench.view().contains(EmulatorMode::NotRelayedNote({"10", 8}, !fromBoard)), kWaitMs);
        if (fromBoard) {
            QTRY_COMPARE_WITH_TIMEOUT(bench.catPrinted, goes + "20 ?2\n", kWaitMs);
            return;
        }
        // The board answers what went before the number; only line 20 is stored.
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("20 ?2\n"), kWaitMs);
        QVERIFY(bench.board.received().startsWith(goes + "20 ?2\n"));
    }

    // Both sides echo what they are given: the echo of relayed text is not
    // relayed back, so the traffic ends.
    void anEchoDoesNotBounceBetweenBoardAndEmulator()
    {
        Bench bench;
        QVERIFY(bench.open);
        BOARDSIM_SKIP_WHEN_RELAYING(bench.board);
        QVERIFY(bench.launchGreeted());
        bench.mode.setLink(true);
        QVERIFY(bench.core.DoSendPlain(u"20 ?9\n"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("20 ?9\n"), kWaitMs);
        QTest::qWait(500);
        const qsizetype boardTook = bench.board.received().size();
        const qsizetype shown = bench.view().size();
        QTest::qWait(500);
        QCOMPARE(bench.board.received().size(), boardTook);
        QCOMPARE(bench.view().size(), shown);
        QVERIFY2(boardTook < 20, bench.board.received().constData());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestEmulatorMode)
#include "tst_emulatormode.moc"
