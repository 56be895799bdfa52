// curl for real against servers on loopback: a download arrives, a 404, a
// refused connection and a redirect to another scheme fail with curl's
// code and reason; the account reaches the server intact without being on
// the command line; an FTP upload creates its folder; the FlashAir requests
// run in order and stop at the first refusal; a stopped run leaves no curl;
// a missing curl is reported and starts nothing. A download never grows
// past its size bound, with or without an announced length, and a stalled
// or too slow one ends, saying which bound stopped it; so does a connection
// that is never made, whether the port never takes it or the FTP server
// never greets or never answers the login. curl ends when the program that
// started it is ended.

#include "buildpaths.h"
#include "loopbackftpserver.h"
#include "loopbackhttpserver.h"
#include "online/curlrun.h"
#include "online/flashairupload.h"
#include "online/onlineurl.h"
#include "testfiles.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Longer than the bounds of 1 and 2 seconds that the tests set, yet far below their 600, so a
// bound that fails to stop curl shows up as a failed wait.
constexpr int kCurlWaitMs = 20000;
// A size bound small enough for a quick test.
constexpr qint64 kSmallBound = 1024 * 1024;

// A plain-text reply with the given body; its other fields keep their defaults, which tests change
// where they need a stall, a stream or no answer.
LoopbackHttpServer::Reply Program(const QByteArray& body)
{
    LoopbackHttpServer::Reply reply;
    reply.contentType = "text/plain";
    reply.body = body;
    return reply;
}

// How long a curl whose program was ended may take to end with it.
constexpr int kEndWaitMs = 10000;

// A loopback port whose queue of connections is full: a new connection to
// it is never taken.
class FullPort {
public:
    // Fills the queue of a listener that never calls accept. Once the queue is full, Linux leaves
    // further connection attempts unanswered instead of refusing them, so a client goes on waiting
    // and sees no error.
    FullPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        mListener = socket(AF_INET, SOCK_STREAM, 0);
        ::bind(mListener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(mListener, 0);
        // The address was bound with port 0, so the system chose the port; it is read back for the
        // fillers and for port().
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &length);
        mPort = ntohs(address.sin_port);
        for (int& filler : mFillers) {
            // Non-blocking, because a connect that finds the queue full would otherwise hold up
            // the test itself. The sockets stay open until the destructor so that they keep their
            // places in the queue.
            filler = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), length);
        }
    }
    ~FullPort()
    {
        for (const int filler : mFillers)
            ::close(filler);
        ::close(mListener);
    }
    // The object owns its descriptors; a copy would close them a second time.
    FullPort(const FullPort&) = delete;
    FullPort& operator=(const FullPort&) = delete;

    quint16 port() const { return mPort; }

private:
    int mListener = -1;
    int mFillers[3] = {-1, -1, -1};
    quint16 mPort = 0;
};

// Runs job to its end; the exit code and curl's reason.
std::pair<int, QString> RunToEnd(CurlRun& run, const CurlCommand::Job& job)
{
    // The spy has to be there before Start, or an early finished signal would be missed.
    QSignalSpy ended(&run, &CurlRun::finished);
    if (!run.Start(job))
        return {CurlRun::kNotRun, run.errorText()};
    // -100 is not a code curl can end with, so a run that hangs cannot pass for one of curl's own
    // failures.
    if (!ended.wait(kCurlWaitMs))
        return {-100, QStringLiteral("curl did not end")};
    // finished carries the exit code first and the reason second.
    return {ended.at(0).at(0).toInt(), ended.at(0).at(1).toString()};
}

} // namespace

// Runs real curl processes against local servers. RunToEnd covers runs that end by themselves; the
// tests that stop or kill curl watch the server's requests and disconnects to learn what curl is
// doing.
class TstCurlRun : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls this first and skips the tests if it fails, so a machine without curl gives one
    // clear message.
    void initTestCase() { QVERIFY2(!CurlRun::Program().isEmpty(), "curl is needed (Debian package curl)"); }
    // Runs after each test and each data row, also after a failed one. The card tests change the
    // base address for the whole process, and it must not reach the next test.
    void cleanup() { OnlineUrl::SetFlashAirBaseURL(QString()); }

    void aDownloadArrivesWithItsContentType()
    {
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return Program("10 PRINT \"HI\"\n"); });
        QTemporaryDir folder;
        const QString file = folder.filePath("5.txt");
        CurlRun run;
        const auto [code, reason] = RunToEnd(run, CurlCommand::Download(QUrl(server.base() + "dir/5.txt"), file, {}));
        QCOMPARE(code, 0);
        // run.output() holds what curl wrote about the answer; the file's bytes go to the path
        // given to Download.
        QCOMPARE(CurlCommand::ReadDownloadAnswer(run.output()).contentType, QByteArray("text/plain"));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        QCOMPARE(read.readAll(), QByteArray("10 PRINT \"HI\"\n"));
        QCOMPARE(server.requests().at(0).path, QByteArray("/dir/5.txt"));
    }

    // 22 is an HTTP error under --fail, 7 a connection that could not be made, and 1 a scheme that
    // is not allowed, which is how a forbidden redirect ends.
    void failedDownloadsReportCurlsCode_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("code");
        QTest::newRow("not found") << "404" << 22;
        QTest::newRow("refused connection") << "refused" << 7;
        QTest::newRow("redirect to file://") << "redirect-file" << 1;
        QTest::newRow("redirect to ftp://") << "redirect-ftp" << 1;
    }
    void failedDownloadsReportCurlsCode()
    {
        QFETCH(QString, what);
        LoopbackHttpServer server([what](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply;
            if (what == "404") {
                reply.status = 404;
                reply.body = "<html>not here</html>";
            } else {
                reply.status = 302;
                reply.location = what == "redirect-file" ? "file:///etc/passwd" : "ftp://127.0.0.1:1/x";
            }
            return reply;
        });
        QString base = server.base();
        if (what == "refused") {
            // Listening for a moment gets a port that is free; at the end of this block the server
            // closes, so curl's connection to that port is refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            base = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
        }
        QTemporaryDir folder;
        const QString file = folder.filePath("5.bin");
        CurlRun run;
        const auto [code, reason] = RunToEnd(run, CurlCommand::Download(QUrl(base + "5.bin"), file, {}));
        QTEST(code, "code");
        QVERIFY2(reason.startsWith("curl: ("), qPrintable(reason));
        // curl may or may not have created the output file before it gave up, so both count as
        // long as nothing from the redirect's target is in it.
        if (what.startsWith("redirect")) {
            QFile written(file);
            QVERIFY(!written.exists() || written.size() == 0);
        }
    }

    // Each row brings one bound into reach and sets the other times to 600 seconds, so only the
    // bound under test can end curl within the wait.
    void aDownloadEndsAtItsBounds_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("stallSeconds");
        QTest::addColumn<int>("overallSeconds");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("says");
        QTest::newRow("a body without a length past the size bound")
            << "stream" << 600 << 600 << CurlLimits::kFileTooLarge << "larger than";
        // Here the length is known beforehand, so curl can refuse the transfer from the header; in
        // the row above it has to count the bytes as they come.
        QTest::newRow("an announced length past the size bound")
            << "too long" << 600 << 600 << CurlLimits::kFileTooLarge << "larger than";
        QTest::newRow("a server that stalls after a few bytes")
            << "stall" << 1 << 600 << CurlLimits::kTimedOut << "Nothing was transferred for 1 seconds";
        QTest::newRow("a server that never answers")
            << "hang" << 1 << 600 << CurlLimits::kTimedOut << "Nothing was transferred for 1 seconds";
        // A byte every 100 ms would keep the transfer alive for ever as far as stalls go; only the
        // overall bound of 2 seconds ends it.
        QTest::newRow("a server sending a byte now and then past the overall bound")
            << "dribble" << 600 << 2 << CurlLimits::kTimedOut << "longer than 2 seconds";
    }
    void aDownloadEndsAtItsBounds()
    {
        QFETCH(QString, server);
        QFETCH(int, stallSeconds);
        QFETCH(int, overallSeconds);
        const CurlLimits::Limits limits{kSmallBound, stallSeconds, overallSeconds};
        LoopbackHttpServer site([server](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply = Program("10 PRINT 1\n");
            // Sixteen chunks of 64 KiB make exactly the 1 MiB bound, so the next one goes past it.
            if (server == "stream")
                reply.stream = QByteArray(64 * 1024, 'x');
            else if (server == "too long")
                reply.body = QByteArray(2 * kSmallBound, 'x');
            else if (server == "stall")
                reply.stall = true;
            else if (server == "hang")
                reply.hang = true;
            else if (server == "dribble") {
                reply.stream = "x";
                reply.streamEveryMs = 100;
            }
            return reply;
        });
        QTemporaryDir folder;
        const QString file = folder.filePath("5.bin");
        CurlRun run;
        const auto [code, reason] = RunToEnd(run, CurlCommand::Download(QUrl(site.base() + "5.bin"), file, {}, limits));
        QTEST(code, "code");
        QFETCH(QString, says);
        QVERIFY2(reason.contains(says), qPrintable(reason));
        // A file that was never created has size 0 here and passes too; what counts is that no
        // more than the bound reaches the disk.
        QVERIFY(QFileInfo(file).size() <= kSmallBound);
        // The server sees the one connection end, so curl has really let go and not just been
        // reported as ended.
        QTRY_COMPARE(site.disconnects(), 1);
    }

    // Three places where a connection can stick: the port, the greeting and the login. curl's own
    // connect phase is over once the port has taken the connection, yet the last two must still
    // fall under the connection bound.
    void aConnectionNeverMadeEndsAtItsBound_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("connectSeconds");
        QTest::addColumn<int>("overallSeconds");
        QTest::addColumn<QString>("says");
        QTest::newRow("a port that never takes the connection")
            << "full" << 1 << 600 << "connection to the server was not made within 1 seconds";
        QTest::newRow("an FTP server that never greets")
            << "silent" << 1 << 600 << "connection to the server was not made within 1 seconds";
        QTest::newRow("an FTP server that ignores the login")
            << "login" << 1 << 600 << "connection to the server was not made within 1 seconds";
        // The same server as in the row above with the bounds the other way round: 600 seconds to
        // connect and 2 overall, so the reason must name the overall bound.
        QTest::newRow("an FTP server that ignores the login past the overall bound")
            << "login" << 600 << 2 << "longer than 2 seconds";
    }
    void aConnectionNeverMadeEndsAtItsBound()
    {
        QFETCH(QString, server);
        QFETCH(int, connectSeconds);
        QFETCH(int, overallSeconds);
        // The three values are size, stall and overall time; the connection bound is a field of
        // its own, set on the next line.
        CurlLimits::Limits limits{kSmallBound, 600, overallSeconds};
        limits.connectSeconds = connectSeconds;
        FullPort full;
        QTcpServer silent;
        // The system completes the connection for a listening socket, but nothing here writes to
        // it, so curl connects and then waits for a greeting that does not come.
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        LoopbackFtpServer ignoring("halvick", "pw", 0, LoopbackFtpServer::Quirk::IgnoresLogin);
        QVERIFY2(ignoring.error().isEmpty(), qPrintable(ignoring.error()));
        // All three servers exist in each row; the row only picks which address curl is given.
        QString base = ignoring.base();
        if (server == "full")
            base = QStringLiteral("ftp://127.0.0.1:%1/").arg(full.port());
        else if (server == "silent")
            base = QStringLiteral("ftp://127.0.0.1:%1/").arg(silent.serverPort());
        QTemporaryDir folder;
        const QString file = folder.filePath("prog.txt");
        QVERIFY(TestFiles::WriteAll(file, "10 PRINT 1\n"));
        CurlRun run;
        const auto [code, reason] =
            RunToEnd(run, CurlCommand::FtpUpload(QUrl(base + "1.txt"), false, file, "halvick", "pw", {}, limits));
        // Each row ends with the same code, so only the text below can tell which bound stopped
        // curl.
        QCOMPARE(code, CurlLimits::kTimedOut);
        QFETCH(QString, says);
        QVERIFY2(reason.contains(says), qPrintable(reason));
    }

    void curlEndsWithTheProgramThatStartedIt_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("the program ended by SIGTERM") << int(SIGTERM);
        QTest::newRow("the program killed") << int(SIGKILL);
    }
    // A separate program starts curl and prints its process number, then gets the row's signal.
    // SIGKILL cannot be caught, so in that row curl's end cannot depend on any clean-up code in
    // the program.
    void curlEndsWithTheProgramThatStartedIt()
    {
        QFETCH(int, signal);
        // The orphaned curl becomes a child of this process, which can then
        // see it end and reap it.
        QCOMPARE(prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0), 0);
        LoopbackHttpServer server;
        QVERIFY(server.start());
        // With no answer curl has no reason to end by itself during the test.
        server.answerNever();
        QTemporaryDir folder;
        QProcess holder;
        holder.start(BuildPaths::CurlHolder(), {server.base() + "5.bin", folder.filePath("5.bin")});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), kCurlWaitMs);
        const pid_t curl = pid_t(holder.readLine().trimmed().toLongLong());
        // Unreadable text gives 0, and kill with 0 or a negative number would signal whole groups
        // of processes, this test among them.
        QVERIFY(curl > 0);
        // Once its request is here, curl is surely running and connected; a signal sent earlier
        // could hit the program before curl had got going.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, kCurlWaitMs);
        QCOMPARE(::kill(pid_t(holder.processId()), signal), 0);
        QVERIFY(holder.waitForFinished(kCurlWaitMs));
        QElapsedTimer clock;
        clock.start();
        pid_t reaped = 0;
        // waitpid returns 0 while curl still runs, its number once it has ended, and -1 if it is
        // not a child of this process. The last two both leave the loop, and only curl's number
        // passes the comparison below.
        while (reaped == 0 && clock.elapsed() < kEndWaitMs) {
            reaped = waitpid(curl, nullptr, WNOHANG);
            if (reaped == 0)
                QTest::qWait(50);
        }
        // Done before the comparison, because a failed QCOMPARE leaves the function and would
        // leave curl running.
        if (reaped != curl) {
            ::kill(curl, SIGKILL);
            waitpid(curl, nullptr, 0);
        }
        QCOMPARE(reaped, curl);
    }

    void aRedirectToTheWebIsFollowed()
    {
        LoopbackHttpServer server([](const LoopbackHttpServer::Request& request) {
            if (request.path == "/old/5.bin") {
                LoopbackHttpServer::Reply reply;
                reply.status = 302;
                // A path without scheme or host: curl resolves it against the address it asked
                // first, so the second request reaches the same server.
                reply.location = "/new/5.bin";
                return reply;
            }
            return Program("10 END\n");
        });
        QTemporaryDir folder;
        CurlRun run;
        const auto [code, reason] =
            RunToEnd(run, CurlCommand::Download(QUrl(server.base() + "old/5.bin"), folder.filePath("5.bin"), {}));
        QCOMPARE(code, 0);
        // One request for the old path and one for the new; a curl that did not follow would leave
        // 1.
        QCOMPARE(server.requests().size(), 2);
    }

    void theAccountArrivesIntactThroughTheConfiguration()
    {
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) { return Program("x"); });
        QTemporaryDir folder;
        // A quote, a backslash, a space, a colon and a non-ASCII letter: each could be lost or cut
        // the value short if the escaping or the encoding were wrong.
        const QString password = QStringLiteral("p\"a\\s s:ü");
        CurlCommand::Job job = CurlCommand::Download(QUrl(server.base() + "x"), folder.filePath("x"), {});
        job.config += CurlCommand::ConfigLine("user", "me:" + password);
        QVERIFY(!job.arguments.join(' ').contains("me:"));
        CurlRun run;
        QCOMPARE(RunToEnd(run, job).first, 0);
        // Basic authentication is the Base64 form of "user:password" in which the first colon
        // separates, so the colon inside the password is kept.
        const QByteArray expected = "Basic " + ("me:" + password).toUtf8().toBase64();
        QCOMPARE(server.requests().at(0).headers.value("authorization"), expected);
    }

    void anFtpUploadCreatesItsFolder()
    {
        LoopbackFtpServer ftp("halvick", "pa ss");
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        QTemporaryDir folder;
        const QString file = folder.filePath("prog.txt");
        QVERIFY(TestFiles::WriteAll(file, "10 PRINT 1\n"));
        CurlRun run;
        // The target lies two folders deep, so curl has to create games and then new inside it
        // before it can store the file.
        const QUrl target(ftp.base() + "games/new/105.txt");
        auto [code, reason] = RunToEnd(run, CurlCommand::FtpUpload(target, false, file, "halvick", "pa ss", {}));
        QVERIFY2(code == 0, qPrintable(reason));
        QFile stored(ftp.folder() + "/games/new/105.txt");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("10 PRINT 1\n"));

        // The same CurlRun is started again after its first run has ended, now with a wrong
        // password; code and reason are reused for the second result.
        std::tie(code, reason) = RunToEnd(run, CurlCommand::FtpUpload(target, false, file, "halvick", "wrong", {}));
        QCOMPARE(code, 67);  // login denied
    }

    // FlashAirUpload sends three commands and then the file, each as a request of its own. The
    // order matters: the folder has to be set before the POST that stores the file in it.
    void theCardsRequestsRunInOrder()
    {
        LoopbackHttpServer card(LoopbackHttpServer::FlashAirCard());
        OnlineUrl::SetFlashAirBaseURL(card.base());
        QTemporaryDir folder;
        const QString file = folder.filePath("UpTemp.TXT");
        QVERIFY(TestFiles::WriteAll(file, "10 LED 1\n"));
        FlashAirUpload upload;
        QSignalSpy ended(&upload, &FlashAirUpload::finished);
        QVERIFY(upload.Start(card.base() + "games/", file, "7.txt"));
        QVERIFY(ended.wait(kCurlWaitMs));
        QCOMPARE(ended.at(0).at(0).toInt(), 0);
        QCOMPARE(card.requests().size(), 4);
        QCOMPARE(card.requests().at(0).path, QByteArray("/upload.cgi?WRITEPROTECT=ON"));
        QCOMPARE(card.requests().at(1).path, QByteArray("/upload.cgi?FTIME=0x00210000"));
        // The address ends in "games/", but the card is given "/games", without the closing slash.
        QCOMPARE(card.requests().at(2).path, QByteArray("/upload.cgi?UPDIR=/games"));
        QCOMPARE(card.requests().at(3).method, QByteArray("POST"));
        QVERIFY(card.requests().at(3).body.contains("filename=\"7.txt\""));
        QVERIFY(card.requests().at(3).body.contains("10 LED 1\n"));
        // The card's requests must not carry an account, whatever other transfers use.
        for (const LoopbackHttpServer::Request& request : card.requests())
            QVERIFY(!request.headers.contains("authorization"));
    }

    // The request count shows where the upload stopped. The order is WRITEPROTECT, FTIME, UPDIR
    // and the file, so a refusal of UPDIR leaves 3 requests and one of the file leaves 4.
    void theCardsRefusalEndsTheRequests_data()
    {
        QTest::addColumn<QByteArray>("refuse");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<bool>("notFound");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("requests");
        QTest::newRow("an ERROR answer to UPDIR")
            << QByteArray("UPDIR") << QByteArray("ERROR") << false << int(FlashAirUpload::kCardRefused) << 3;
        // The 404 is set on each answer, so the first request already fails; the code is curl's
        // own 22 and not kCardRefused, because curl fails before the answer's text counts.
        QTest::newRow("an HTTP error at once") << QByteArray() << QByteArray() << true << 22 << 1;
        QTest::newRow("an unsuccessful answer to WRITEPROTECT")
            << QByteArray("WRITEPROTECT") << QByteArray("unsuccessful") << false << int(FlashAirUpload::kCardRefused)
            << 1;
        QTest::newRow("a page saying Upload unsuccessful to the file")
            << QByteArray("file") << QByteArray("Upload unsuccessful") << false << int(FlashAirUpload::kCardRefused)
            << 4;
    }
    void theCardsRefusalEndsTheRequests()
    {
        QFETCH(QByteArray, refuse);
        QFETCH(QByteArray, refusal);
        QFETCH(bool, notFound);
        const LoopbackHttpServer::Handler cardHandler = LoopbackHttpServer::FlashAirCard(refuse, refusal);
        // The handler refers to cardHandler and notFound, which are declared before the server and
        // therefore outlive it.
        LoopbackHttpServer card([&](const LoopbackHttpServer::Request& request) {
            LoopbackHttpServer::Reply reply = cardHandler(request);
            if (notFound)
                reply.status = 404;
            return reply;
        });
        OnlineUrl::SetFlashAirBaseURL(card.base());
        FlashAirUpload upload;
        QSignalSpy ended(&upload, &FlashAirUpload::finished);
        QTemporaryDir folder;
        const QString file = folder.filePath("UpTemp.TXT");
        QVERIFY(TestFiles::WriteAll(file, "10 LED 1\n"));
        QVERIFY(upload.Start(card.base(), file, "7.txt"));
        QVERIFY(ended.wait(kCurlWaitMs));
        QTEST(ended.at(0).at(0).toInt(), "code");
        // Whoever gets the code also needs words to show, so an empty reason counts as a failure
        // in each row.
        QVERIFY(!ended.at(0).at(1).toString().isEmpty());
        QTEST(int(card.requests().size()), "requests");
    }

    void aStoppedRunLeavesNoCurl()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        server.answerNever();
        QTemporaryDir folder;
        CurlRun run;
        QSignalSpy ended(&run, &CurlRun::finished);
        QVERIFY(run.Start(CurlCommand::Download(QUrl(server.base() + "x"), folder.filePath("x"), {})));
        // Stop must meet a curl that is already connected; without this wait it could end before
        // the server had seen any connection, and disconnects would stay at 0.
        QTRY_COMPARE(server.requests().size(), 1);
        run.Stop();
        QVERIFY(!run.isRunning());
        QTRY_COMPARE(server.disconnects(), 1);
        // A stopped run does not emit finished. This is checked last because the wait above has
        // run the event loop, where a late signal would have arrived.
        QCOMPARE(ended.size(), 0);
    }

    void aMissingCurlIsReportedAndStartsNothing()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // The search path now holds only an empty folder, so curl cannot be found even though it
        // is installed.
        qputenv("PATH", empty.path().toLocal8Bit());
        CurlRun run;
        const bool started = run.Start(CurlCommand::Download(QUrl("http://127.0.0.1:1/x"), empty.filePath("x"), {}));
        FlashAirUpload upload;
        const bool uploadStarted = upload.Start("http://flashair/", empty.filePath("x"), "x");
        // Restored before the first check: a failed QVERIFY returns at once and would leave later
        // tests without a usable PATH. For the same reason both results are kept in variables.
        qputenv("PATH", path);
        QVERIFY(!started);
        QVERIFY(run.errorText().contains("curl"));
        QVERIFY(!uploadStarted);
        QVERIFY(upload.errorText().contains("curl"));
    }
};

HALVICK_TEST_GUILESS_MAIN(TstCurlRun)
#include "tst_curlrun.moc"
