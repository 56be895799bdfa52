// The MixJuice simulator: what each command line asks (a table), and the
// answers it gets from a web server on 127.0.0.1 typed back to the board:
// GET, POST with its body and content type, the key service, MAC replies,
// unknown commands, lines split between reads, a line that never ends, and a
// server that never answers or answers too much (the board told with a
// comment line). At the end a program on the simulated board prints a
// command and gets the answer typed back on the serial line, and posts its
// whole listing under a key.

#include "boardsim.h"
#include "loopbackhttpserver.h"
#include "services/appmodule.h"
#include "terminal/mixjuicesim.h"
#include "terminal/terminalcore.h"
#include "testmain.h"

#include <QNetworkInterface>
#include <QSignalSpy>
#include <QtTest>

using MixJuiceCommand::Kind;

// QTest keeps the values of a data column in QVariant, so the enum must be known to Qt's meta-type
// system. The macro has to stand at global scope, ahead of the first addColumn or QFETCH that uses
// the type.
Q_DECLARE_METATYPE(MixJuiceCommand::Kind)

namespace {

// The upper bound of each wait. It lies far above the 200 ms that two tests set as the simulator's
// timeout, so there the simulator ends the request long before the test gives up.
constexpr int kWaitMs = 5000;

// A simulator whose replies and typed commands are recorded.
struct Sim {
    // The callbacks capture this, so a Sim must stay where it was built and not be copied or
    // moved. The settings are handed over on each call, so a test may change them after
    // construction and the next command sees the change.
    Sim()
    {
        sim.setReply([this](const QByteArray& bytes) { replies << bytes; });
        sim.setTypeCommand([this](const QString& text) { typed << text; });
        sim.setSettings([this] { return settings; });
    }
    // The spy exists only from this call on: a request that had ended before it would go
    // unnoticed, and the wait would run out and return false. Call it right after DoMixJuiceData,
    // with no event loop run in between.
    bool waitForRequestEnd() { return QSignalSpy(&sim, &MixJuiceSim::requestEnded).wait(kWaitMs); }

    MixJuiceSim sim;
    MixJuiceSettings settings;
    // One entry for each call of the reply callback, so a comparison checks how the answers are
    // divided and ordered as well as their bytes.
    QList<QByteArray> replies;
    QStringList typed;
};

} // namespace

// Each test that drives a simulator builds a new one, so a content type, an unfinished line or an
// open collection cannot leak from one test into the next.
class TestMixJuiceSim : public QObject {
    Q_OBJECT

private slots:
    void init() { AppModule::InitLineEnds(); }

    // Lines stand here without their line end, as Parse gets them. Only the Reply rows expect
    // reply bytes, and the rows that expect Malformed, NotACommand, Reply or Ignored expect an
    // empty argument.
    void commandLinesAreRead_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("secure");
        QTest::addColumn<QByteArray>("argument");
        QTest::addColumn<QByteArray>("reply");

        QTest::newRow("GET") << QByteArray("MJ GET host/x") << Kind::Get << false << QByteArray("host/x") << QByteArray();
        QTest::newRow("any letter case") << QByteArray("mj get host/x") << Kind::Get << false << QByteArray("host/x")
                                         << QByteArray();
        QTest::newRow("GETS is https") << QByteArray("MJ GETS host/x") << Kind::Get << true << QByteArray("host/x")
                                       << QByteArray();
        QTest::newRow("a fourth word is ignored")
            << QByteArray("MJ GET host/x more") << Kind::Get << false << QByteArray("host/x") << QByteArray();
        QTest::newRow("GET without an address") << QByteArray("MJ GET") << Kind::Malformed << false << QByteArray()
                                                << QByteArray();
        // The first word must be exactly MJ and start the line. Other text is no command and gets
        // no error reply, which matters because the simulator is fed whatever the board prints.
        QTest::newRow("MJ glued to the command") << QByteArray("MJGET host/x") << Kind::NotACommand << false
                                                 << QByteArray() << QByteArray();
        QTest::newRow("a space before MJ") << QByteArray(" MJ GET host/x") << Kind::NotACommand << false
                                           << QByteArray() << QByteArray();
        QTest::newRow("MJ alone") << QByteArray("MJ") << Kind::NotACommand << false << QByteArray() << QByteArray();
        // Two spaces enclose an empty word, and that word is taken as the command. GET, now the
        // third word, is not looked for, so the line is answered like an unknown command.
        QTest::newRow("an empty command word") << QByteArray("MJ  GET") << Kind::Reply << false << QByteArray()
                                               << QByteArray("'NG: MixJuice-1.2.1");
        QTest::newRow("an unknown command") << QByteArray("MJ FLY") << Kind::Reply << false << QByteArray()
                                            << QByteArray("'NG: MixJuice-1.2.1");
        QTest::newRow("APS") << QByteArray("MJ APS") << Kind::Reply << false << QByteArray() << QByteArray("1\n");
        QTest::newRow("SSID is accepted") << QByteArray("MJ SSID net pass") << Kind::Ignored << false << QByteArray()
                                          << QByteArray();
        QTest::newRow("DWRT is accepted") << QByteArray("MJ DWRT 1 1") << Kind::Ignored << false << QByteArray()
                                          << QByteArray();
        QTest::newRow("PCT") << QByteArray("MJ PCT application/json") << Kind::ContentType << false
                             << QByteArray("application/json") << QByteArray();
        // Parse passes the empty type on as it is. The simulator puts text/plain in its place,
        // which anEmptyContentTypeBecomesPlainText checks.
        QTest::newRow("PCT with an empty type") << QByteArray("MJ PCT ") << Kind::ContentType << false << QByteArray()
                                                << QByteArray();
        QTest::newRow("POST START") << QByteArray("MJ POST START host/in") << Kind::PostStart << false
                                    << QByteArray("host/in") << QByteArray();
        // The S counts on END as it does on START, so the action that ends a collection carries a
        // secure flag of its own.
        QTest::newRow("POSTS END") << QByteArray("MJ POSTS END") << Kind::PostEnd << true << QByteArray()
                                   << QByteArray();
        QTest::newRow("POST START without an address")
            << QByteArray("MJ POST START") << Kind::Malformed << false << QByteArray() << QByteArray();
        QTest::newRow("POST with another word") << QByteArray("MJ POST GO") << Kind::Ignored << false << QByteArray()
                                                << QByteArray();
        // PKP has no END form: its second word is always the key, even when it reads END. A
        // collection begun by PKP is closed by POST END.
        QTest::newRow("PKP END starts a collection for the key END")
            << QByteArray("MJ PKP END") << Kind::PostStart << false << QByteArray("END") << QByteArray();
    }

    void commandLinesAreRead()
    {
        QFETCH(QByteArray, line);
        QFETCH(Kind, kind);
        QFETCH(bool, secure);
        QFETCH(QByteArray, argument);
        QFETCH(QByteArray, reply);
        const MixJuiceCommand::Action action = MixJuiceCommand::Parse(line);
        QCOMPARE(action.kind, kind);
        // All the fields are compared in every row, so a value that Parse sets where the row
        // expects none fails as well.
        QCOMPARE(action.secure, secure);
        QCOMPARE(action.argument, argument);
        QCOMPARE(action.reply, reply);
    }

    void aGetIsAnsweredOnTheLine()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith("10 PRINT 123\n");
        Sim sim;
        sim.sim.DoMixJuiceData("MJ GET " + server.hostAndPort() + "/prog.txt\n");
        QVERIFY(sim.waitForRequestEnd());
        // The body goes out unchanged and in one piece. Its own line end is what enters the line
        // on the board; the simulator adds none.
        QCOMPARE(sim.replies, QList<QByteArray>{"10 PRINT 123\n"});
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].method, QByteArray("GET"));
        QCOMPARE(server.requests()[0].path, QByteArray("/prog.txt"));
        QCOMPARE(server.requests()[0].headers.value("user-agent"), QByteArray("MixJuice-1.2.1"));
    }

    void aCommandSplitBetweenTwoReadsIsOneCommand()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith("OK\n");
        Sim sim;
        const QByteArray line = "MJ GET " + server.hostAndPort() + "/split\n";
        // Nine bytes are "MJ GET " (seven) and the first two characters of the address. That piece
        // would already parse as a complete GET to a wrong host, so the simulator must hold it
        // until the line end comes; isWaiting still being false shows that no request went out.
        sim.sim.DoMixJuiceData(line.left(9));
        QCOMPARE(sim.sim.isWaiting(), false);
        sim.sim.DoMixJuiceData(line.mid(9));
        QVERIFY(sim.waitForRequestEnd());
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].path, QByteArray("/split"));
    }

    // Lines that come while a request waits are handled after it, in order.
    void linesWaitForTheRequestBeforeThem()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith("A\n");
        Sim sim;
        sim.sim.DoMixJuiceData("MJ GET " + server.hostAndPort() + "/a\nMJ APS\n");
        // APS needs no server and could be answered at once, yet it is held, or its "1" would
        // reach the board ahead of the answer to the line before it.
        QCOMPARE(sim.replies, QList<QByteArray>{});
        QVERIFY(sim.waitForRequestEnd());
        // The held line has been handled by the time the wait returns. The extra parentheses keep
        // the preprocessor from taking the comma inside the braces as one between macro arguments.
        QCOMPARE(sim.replies, (QList<QByteArray>{"A\n", "1\n"}));
    }

    void aMalformedLineDropsTheRestOfItsRead()
    {
        Sim sim;
        sim.sim.DoMixJuiceData("MJ APS\nMJ GET\nMJ APS\n");
        // The first APS is answered, the GET without an address is malformed, and the APS behind
        // it is lost with the rest of the read. The next call shows that the loss ends with that
        // read.
        QCOMPARE(sim.replies, QList<QByteArray>{"1\n"});
        sim.sim.DoMixJuiceData("MJ APS\n");
        QCOMPARE(sim.replies, (QList<QByteArray>{"1\n", "1\n"}));
    }

    void unknownCommandsGetTheErrorWithoutALineEnd()
    {
        Sim sim;
        sim.sim.DoMixJuiceData("MJ FLY\nMJ SSID x y\n");
        // One entry only: SSID is accepted without a word, and the error text carries no line end,
        // unlike the "1\n" that answers APS.
        QCOMPARE(sim.replies, QList<QByteArray>{"'NG: MixJuice-1.2.1"});
    }

    void aPostSendsTheCollectedBody()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith("thanks");
        Sim sim;
        sim.sim.DoMixJuiceData("MJ PCT application/json\nMJ POST START " + server.hostAndPort() + "/in\n");
        // Collecting starts while the read is being handled, with no event loop run, so lines that
        // follow directly already belong to the body.
        QVERIFY(sim.sim.isCollecting());
        sim.sim.DoMixJuiceData("{\"a\":1}\nMJ POST END\n");
        QVERIFY(sim.waitForRequestEnd());
        QCOMPARE(server.requests().size(), 1);
        const LoopbackHttpServer::Request& request = server.requests()[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/in"));
        // Each collected line is stored with CR LF although the board's line ended in LF alone:
        // the seven characters of {"a":1} become nine bytes. The POST END line is not part of the
        // body.
        QCOMPARE(request.body, QByteArray("{\"a\":1}\r\n"));
        QCOMPARE(request.headers.value("content-type"), QByteArray("application/json"));
        QVERIFY(!sim.sim.isCollecting());
        // The answer to a post is not typed into the board.
        QVERIFY(sim.replies.isEmpty());
    }

    void anEmptyContentTypeBecomesPlainText()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        Sim sim;
        sim.sim.DoMixJuiceData("MJ PCT \nMJ POST START " + server.hostAndPort() + "/in\nx\nMJ POST END\n");
        QVERIFY(sim.waitForRequestEnd());
        QCOMPARE(server.requests()[0].headers.value("content-type"), QByteArray("text/plain"));
        // The fallback is kept as the simulator's content type and not merely written into this
        // one request's header.
        QCOMPARE(sim.sim.postContentType(), QByteArray("text/plain"));
    }

    void aBodyTooLargeIsNotPosted()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        Sim sim;
        sim.sim.DoMixJuiceData("MJ POST START " + server.hostAndPort() + "/in\n");
        const QByteArray line(1000, 'x');
        // Counting starts at 0 and includes the limit, so the x's alone exceed it whatever its
        // value. With a limit of 2500, say, rounds run at 0, 1000 and 2000 and feed 3000 of them.
        for (qsizetype sent = 0; sent <= MixJuiceSim::kLargestBodyBytes; sent += line.size())
            sim.sim.DoMixJuiceData(line + '\n');
        sim.sim.DoMixJuiceData("MJ POST END\n");
        // A request sent by mistake would need the event loop to reach the server. Without this
        // pause the list would be empty in any case and the check below would prove nothing.
        QTest::qWait(50);
        QVERIFY(server.requests().isEmpty());
        // The board is told once, however many lines came after the limit was passed.
        QCOMPARE(sim.replies, QList<QByteArray>{MixJuiceSim::kTooLargeReply});
        QVERIFY(!sim.sim.isCollecting());
    }

    void aPostThatFailsStopsCollecting()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerNever();
        Sim sim;
        sim.sim.setTimeoutMs(200);
        sim.sim.DoMixJuiceData("MJ POST START " + server.hostAndPort() + "/in\nline\nMJ POST END\n");
        QVERIFY(sim.waitForRequestEnd());
        QVERIFY(!sim.sim.isCollecting());
        // The answer to a successful post is not typed to the board, but a timeout is reported for
        // a post just as for a GET.
        QCOMPARE(sim.replies, QList<QByteArray>{MixJuiceSim::kTimeoutReply});
    }

    void aServerThatNeverAnswersTimesOut()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerNever();
        Sim sim;
        sim.sim.setTimeoutMs(200);
        sim.sim.DoMixJuiceData("MJ GET " + server.hostAndPort() + "/slow\nMJ APS\n");
        QVERIFY(sim.waitForRequestEnd());
        // A request that times out releases the lines behind it: the timeout comment comes first,
        // then the answer to the held APS.
        QCOMPARE(sim.replies, (QList<QByteArray>{MixJuiceSim::kTimeoutReply, "1\n"}));
    }

    void anAnswerTooLargeIsCutOff()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith(QByteArray(10 * 1024 * 1024, 'a'));
        Sim sim;
        sim.sim.DoMixJuiceData("MJ GET " + server.hostAndPort() + "/big\n");
        QVERIFY(sim.waitForRequestEnd());
        // The 10 MiB answer (10,485,760 bytes) is replaced by the comment line. Not even its
        // beginning reaches the board, where it would be typed as input.
        QCOMPARE(sim.replies, QList<QByteArray>{MixJuiceSim::kTooLargeReply});
    }

    void anUnreachableServerTypesNothing()
    {
        // The server is started only to get a port number and is destroyed at the end of the inner
        // block, so nothing listens on that port when the GET goes out.
        quint16 closedPort = 0;
        {
            LoopbackHttpServer gone;
            QVERIFY(gone.start());
            closedPort = gone.port();
        }
        Sim sim;
        sim.sim.DoMixJuiceData("MJ GET 127.0.0.1:" + QByteArray::number(closedPort) + "/none\n");
        QVERIFY(sim.waitForRequestEnd());
        // A refused connection ends the request without a word to the board, unlike a timeout or
        // an answer that is too large.
        QVERIFY(sim.replies.isEmpty());
    }

    void theKeyServiceIsASetting()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith("kept\n");
        Sim sim;
        sim.sim.DoMixJuiceData("MJ GKP abc\n");
        // Without a key host no request starts, so the reply is there as soon as the call returns
        // and there is no requestEnded to wait for.
        QCOMPARE(sim.replies, QList<QByteArray>{MixJuiceSim::kNoKeyServiceReply});
        sim.replies.clear();
        sim.settings.keyHost = QString::fromLatin1(server.hostAndPort());
        sim.sim.DoMixJuiceData("MJ GKP abc\n");
        QVERIFY(sim.waitForRequestEnd());
        // The key is appended to the fixed path /mj/ on the configured host, so the key abc
        // becomes /mj/abc.
        QCOMPARE(server.requests()[0].path, QByteArray("/mj/abc"));
        QCOMPARE(sim.replies, QList<QByteArray>{"kept\n"});
    }

    // PKP asks for the whole listing, collects the board's answer and posts
    // it at END.
    void aListingIsPostedUnderAKey()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        Sim sim;
        sim.settings.keyHost = QString::fromLatin1(server.hostAndPort());
        sim.sim.DoMixJuiceData("MJ PKP k1\n");
        QCOMPARE(sim.typed, QStringList{u"LIST 0,32767\n"_qs});
        // This plays the board's part: the echo of the typed LIST, the listing and the OK. The
        // simulator doesn't pick the program out of it; all that comes before POST END is posted,
        // echo and OK included.
        sim.sim.DoMixJuiceData("LIST 0,32767\n10 ?1\nOK\nMJ POST END\n");
        QVERIFY(sim.waitForRequestEnd());
        QCOMPARE(server.requests()[0].path, QByteArray("/mj/k1"));
        QCOMPARE(server.requests()[0].body, QByteArray("LIST 0,32767\r\n10 ?1\r\nOK\r\n"));
    }

    // A program's lines from 16384 up, which a plain LIST leaves out, reach
    // the key service too: the board's program prints PKP, the simulator
    // asks the board for its listing through the terminal, and END posts it.
    void aPostedListingHoldsTheHighLines()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        BoardSim board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        BOARDSIM_SKIP_WHEN_RELAYING(board);
        TerminalCore core;
        SerialSettings settings;
        settings.location = board.portPath();
        QVERIFY(core.MySerial().open(settings));
        MixJuiceSim sim;
        sim.setReply([&core](const QByteArray& bytes) { core.SendData(bytes); });
        sim.setTypeCommand([&core](const QString& text) { core.DoSendPlain(text); });
        sim.setSettings([&server] {
            MixJuiceSettings mixJuice;
            mixJuice.keyHost = QString::fromLatin1(server.hostAndPort());
            return mixJuice;
        });
        // This closes the loop: what the board prints goes through the terminal's receiver to the
        // simulator, whose LIST is typed back through the same terminal, and the listing returns
        // by the feed into the collection.
        core.receiver().setMixJuiceFeed([&sim](const QByteArray& text) { sim.DoMixJuiceData(text); });
        QVERIFY(core.DoSendPlain(u"10 ?1\n20000 ?2\n?\"MJ PKP k1\"\n"_qs));
        // END must not be typed before the listing is complete, or the collection would close on
        // part of it. The OK after the last line marks the end of LIST's output.
        QTRY_VERIFY_WITH_TIMEOUT(board.sent().contains("20000 ?2\r\nOK"), kWaitMs);
        // The echo of this line starts with ?" and so is no command; only the text that the board
        // prints starts with MJ and ends the collection.
        QVERIFY(core.DoSendPlain(u"?\"MJ POST END\"\n"_qs));
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, kWaitMs);
        QCOMPARE(server.requests()[0].path, QByteArray("/mj/k1"));
        // The body also holds what the board sent around the listing, such as echoes, so the test
        // looks for the listing inside it and does not compare the whole.
        QVERIFY2(server.requests()[0].body.contains("10 ?1\r\n20000 ?2\r\nOK\r\n"),
                 server.requests()[0].body.constData());
    }

    // A line that never ends is not held without bound: it is dropped up to
    // its end, and the lines after it are handled.
    void aLineWithoutEndIsCapped()
    {
        Sim sim;
        const QByteArray flood(4 * MixJuiceSim::kLongestLineBytes, 'A');
        sim.sim.DoMixJuiceData(flood);
        sim.sim.DoMixJuiceData(flood);
        QVERIFY(sim.sim.unfinishedLineBytes() <= MixJuiceSim::kLongestLineBytes);
        // AAA and its line end still belong to the flooded line and are dropped with it. APS is
        // the first line after it and gets the only reply.
        sim.sim.DoMixJuiceData("AAA\nMJ APS\n");
        QCOMPARE(sim.sim.unfinishedLineBytes(), 0);
        QCOMPARE(sim.replies, QList<QByteArray>{"1\n"});
    }

    // An overlong line inside a body makes the body too large to post.
    void anOverlongBodyLineIsNotPosted()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        Sim sim;
        sim.sim.DoMixJuiceData("MJ POST START " + server.hostAndPort() + "/p\n");
        sim.sim.DoMixJuiceData(QByteArray(2 * MixJuiceSim::kLongestLineBytes, 'B'));
        // The lone line end closes the overlong line, and only then can POST END be read as a line
        // of its own. It ends the collection with the reply instead of a request.
        sim.sim.DoMixJuiceData("\nMJ POST END\n");
        QCOMPARE(sim.replies, QList<QByteArray>{MixJuiceSim::kTooLargeReply});
        QVERIFY(!sim.sim.isCollecting());
        QVERIFY(server.requests().isEmpty());
    }

    void macRepliesNameTheFirstHardwareInterface()
    {
        const QString mac = MixJuiceSim::MacAddress();
        // A machine without a usable hardware address yields an empty string, which counts as
        // correct here; otherwise the address must belong to an interface that is not the
        // loopback.
        bool found = mac.isEmpty();
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            if (interface.hardwareAddress() == mac && !interface.flags().testFlag(QNetworkInterface::IsLoopBack))
                found = true;
        }
        QVERIFY(found);
        Sim sim;
        sim.sim.DoMixJuiceData("MJ MACADDR\nMJ MAC\n");
        if (mac.isEmpty()) {
            QVERIFY(sim.replies.isEmpty());
            return;
        }
        // The two commands differ in form: MACADDR gives the bare address after one apostrophe,
        // MAC a labelled one after two. Both end with a line end, which the unknown command's
        // reply lacks.
        QCOMPARE(sim.replies, (QList<QByteArray>{"'" + mac.toLatin1() + '\n', "''MAC Address: " + mac.toLatin1() + '\n'}));
    }

    // A program on the board prints the command; the answer comes back on
    // the serial line, typed in as a MixJuice board would.
    void theBoardsCommandIsAnsweredOnTheSerialLine()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerWith("PRINT 777\n");
        BoardSim board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        BOARDSIM_SKIP_WHEN_RELAYING(board);
        TerminalCore core;
        SerialSettings settings;
        settings.location = board.portPath();
        QVERIFY(core.MySerial().open(settings));
        MixJuiceSim sim;
        sim.setReply([&core](const QByteArray& bytes) { core.SendData(bytes); });
        core.receiver().setMixJuiceFeed([&sim](const QByteArray& text) { sim.DoMixJuiceData(text); });
        // The line has no line number, so the board runs it at once and prints the command. GET
        // needs neither the typing callback nor the settings, so neither is set here.
        QVERIFY(core.DoSendPlain(u"?\"MJ GET "_qs + QString::fromLatin1(server.hostAndPort()) + u"/x\"\n"_qs));
        QTRY_VERIFY_WITH_TIMEOUT(board.received().contains("PRINT 777"), kWaitMs);
        // The first wait shows that the answer reached the board, this one that the board ran it:
        // 777 followed by the line end and OK is the output of PRINT and not the echo of its text.
        QTRY_VERIFY_WITH_TIMEOUT(board.sent().contains("777\r\nOK"), kWaitMs);
        // Exactly one request: neither the echo of the typed line nor that of the answer is taken
        // for another command.
        QCOMPARE(server.requests().size(), 1);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestMixJuiceSim)
#include "tst_mixjuicesim.moc"
