// The web helper seen from the program, against helpers that go wrong: a
// helper that ends while a receiver of its message has an event loop of its
// own open (as a message box has), one that ends in the middle of a message,
// and one that never answers, each through a view as the program uses it;
// the user is told of every end. A helper that answers the program's pings,
// and the real one, stay however long they are idle.
#include "app/remotewebview.h"
#include "app/webhost.h"
#include "app/webhostchannel.h"
#include "support/recordingmessageservice.h"
#include "support/testfiles.h"
#include "buildpaths.h"
#include "testmain.h"

#include <QEventLoop>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <csignal>

using namespace std::chrono_literals;

namespace {

constexpr int kWaitMs = 30000;
constexpr const char* kModeVariable = "HALVICK_TEST_HELPER";

// A web helper gone wrong, as the variable above says. It reads what the
// program sends first (the start, the view's creation and its page) and
// takes the view's number from the creation.
const char kHelperScript[] =
    "#!/bin/sh\n"
    "read -r start\n"
    "read -r create\n"
    "read -r load\n"
    "view=$(printf '%s\\n' \"$create\" | sed -n 's/.*\"view\":\\([0-9]*\\).*/\\1/p')\n"
    "case \"$HALVICK_TEST_HELPER\" in\n"
    "link-then-no-message)\n"
    "    printf '{\"is\":\"link\",\"url\":\"https://example.org/\",\"view\":%s}\\nno message\\n' \"$view\"\n"
    "    exit 0 ;;\n"
    "half-message)\n"
    "    printf '{\"is\":\"loaded\",\"ok\":true,\"vi'\n"
    "    exit 0 ;;\n"
    "silent)\n"
    "    exec cat >/dev/null ;;\n"
    "answering)\n"
    "    while read -r line; do\n"
    "        case \"$line\" in\n"
    "        *'\"ping\"'*) printf '{\"is\":\"alive\",\"view\":0}\\n' ;;\n"
    "        esac\n"
    "    done ;;\n"
    "esac\n"
    "exit 3\n";

} // namespace

class TestWebHost : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aMessageBoxOpenForAMessageOutlivesTheHelper();
    void aHelperEndingInTheMiddleOfAMessageIsTold();
    void aHelperThatNeverAnswersIsEnded();
    void aHelperThatAnswersItsPingsStays();
    void theRealHelperAnswersAPing();

private:
    QUrl Page() const { return QUrl::fromLocalFile(mFolder.filePath(QStringLiteral("page.html"))); }
    void UseHelper(const char* mode);
    // The one message the user was given, which says that the web pages stopped.
    static QString StoppedExplanation(const RecordingMessageService& messages);

    QTemporaryDir mFolder;
};

void TestWebHost::initTestCase()
{
    QVERIFY(mFolder.isValid());
    const QString helper = mFolder.filePath(QStringLiteral("helper.sh"));
    QVERIFY(TestFiles::WriteAll(helper, QByteArray(kHelperScript)));
    QVERIFY(QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(TestFiles::WriteAll(Page().toLocalFile(), "<p>page</p>"));
}

void TestWebHost::init() { QVERIFY(!WebHost::instance().isRunning()); }

void TestWebHost::cleanup()
{
    // A helper still running (a failed test's) goes, with its end told to nobody.
    if (const qint64 helper = WebHost::instance().processId()) {
        RecordingMessageService quiet;
        QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
        ::kill(pid_t(helper), SIGKILL);
        QVERIFY(stopped.wait(kWaitMs));
    }
    qunsetenv(kModeVariable);
    WebHost::SetProgram(BuildPaths::WebHost());
    WebHost::SetSilenceLimit(30s);
}

void TestWebHost::UseHelper(const char* mode)
{
    qputenv(kModeVariable, mode);
    WebHost::SetProgram(mFolder.filePath(QStringLiteral("helper.sh")));
}

QString TestWebHost::StoppedExplanation(const RecordingMessageService& messages)
{
    if (messages.messages.size() != 1 || messages.messages.first().message != QLatin1String("The web pages stopped."))
        return QStringLiteral("(not told once that the web pages stopped)");
    return messages.messages.first().explanation;
}

void TestWebHost::aMessageBoxOpenForAMessageOutlivesTheHelper()
{
    RecordingMessageService messages;
    UseHelper("link-then-no-message");
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    QList<QUrl> links;
    bool endedMeanwhile = false;
    connect(&view, &RemoteWebView::linkClicked, &view, [&](const QUrl& url) {
        links << url;
        // A message box's own event loop, open until the helper has ended.
        QEventLoop box;
        connect(&WebHost::instance(), &WebHost::Stopped, &box, &QEventLoop::quit);
        QTimer::singleShot(kWaitMs, &box, &QEventLoop::quit);
        box.exec();
        endedMeanwhile = !stopped.isEmpty() && !WebHost::instance().isRunning();
    });
    view.load(Page());
    QTRY_VERIFY_WITH_TIMEOUT(!stopped.isEmpty(), kWaitMs);
    QCoreApplication::processEvents();

    QCOMPARE(links, QList<QUrl>{QUrl(QStringLiteral("https://example.org/"))});
    QVERIFY(endedMeanwhile);
    QVERIFY(!view.hasPage());
    QVERIFY2(StoppedExplanation(messages).contains(QLatin1String("no message")),
             qPrintable(StoppedExplanation(messages)));
}

void TestWebHost::aHelperEndingInTheMiddleOfAMessageIsTold()
{
    RecordingMessageService messages;
    UseHelper("half-message");
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy loaded(&view, &RemoteWebView::loadFinished);
    view.load(Page());
    QVERIFY(loaded.wait(kWaitMs));
    QCOMPARE(loaded.first().first().toBool(), false);
    QVERIFY(!view.hasPage());
    QVERIFY2(StoppedExplanation(messages).contains(QLatin1String("in the middle of a message")),
             qPrintable(StoppedExplanation(messages)));
}

void TestWebHost::aHelperThatNeverAnswersIsEnded()
{
    RecordingMessageService messages;
    UseHelper("silent");
    WebHost::SetSilenceLimit(500ms);
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy loaded(&view, &RemoteWebView::loadFinished);
    QList<QVariant> results;
    view.load(Page());
    view.runJavaScript(QStringLiteral("1"), [&](const QVariant& result) { results << result; });
    QVERIFY(loaded.wait(kWaitMs));
    QCOMPARE(loaded.first().first().toBool(), false);
    QCOMPARE(results, QList<QVariant>{QVariant()});
    QVERIFY(!WebHost::instance().isRunning());
    QVERIFY2(StoppedExplanation(messages).contains(QLatin1String("stopped answering")),
             qPrintable(StoppedExplanation(messages)));
}

void TestWebHost::aHelperThatAnswersItsPingsStays()
{
    RecordingMessageService messages;
    UseHelper("answering");
    WebHost::SetSilenceLimit(1s);
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    view.load(Page());
    const qint64 helper = WebHost::instance().processId();
    QVERIFY(helper > 0);
    // Several times the limit, with a ping out every half of it.
    QTest::qWait(4000);
    QCOMPARE(WebHost::instance().processId(), helper);
    QVERIFY(view.hasPage());
    QVERIFY(messages.messages.isEmpty());
}

void TestWebHost::theRealHelperAnswersAPing()
{
    QProcess helper;
    helper.start(BuildPaths::WebHost(), {});
    QVERIFY(helper.waitForStarted());
    helper.write(WebHostChannel::Frame({{QStringLiteral("do"), QStringLiteral("ping")}}));
    WebHostChannel channel;
    QList<QJsonObject> answers;
    QVERIFY(QTest::qWaitFor(
        [&] {
            channel.Feed(helper.readAllStandardOutput());
            answers << channel.TakeMessages();
            return !answers.isEmpty() || helper.state() != QProcess::Running;
        },
        kWaitMs));
    const QJsonObject alive{{QStringLiteral("is"), QStringLiteral("alive")}, {QStringLiteral("view"), 0}};
    QCOMPARE(answers, QList<QJsonObject>{alive});
    helper.closeWriteChannel();
    QVERIFY(helper.waitForFinished(kWaitMs));
    QCOMPARE(helper.exitCode(), 0);
}

HALVICK_TEST_MAIN(TestWebHost)
#include "tst_webhost.moc"
