// The web helper seen from the program, against helpers that go wrong: a
// helper that ends while a receiver of its message has an event loop of its
// own open (as a message box has), one that ends at any step of a view's
// life or in the middle of a message, one that sends messages without end,
// one that stops reading (and lingers), one that leaves scripts unanswered,
// and one that never answers, each through a view as the program uses it;
// the user is told of every end, once. A helper that answers the program's
// pings, and the real one, stay however long they are idle.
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
// program sends first (the start, the view's creation and its page), each
// mode up to where it goes wrong, and takes the view's number from the
// creation. A view made for a script alone sends the script where a page
// would come.
const char kHelperScript[] =
    "#!/bin/sh\n"
    "mode=$HALVICK_TEST_HELPER\n"
    "[ \"$mode\" = before-start ] && exit 3\n"
    "read -r start\n"
    "[ \"$mode\" = after-start ] && exit 3\n"
    "read -r create\n"
    "view=$(printf '%s\\n' \"$create\" | sed -n 's/.*\"view\":\\([0-9]*\\).*/\\1/p')\n"
    "if [ \"$mode\" = created-half-message ]; then\n"
    "    printf '{\"is\":\"ready\",\"window\":\"1'\n"
    "    exit 0\n"
    "fi\n"
    "read -r load\n"
    "case \"$mode\" in\n"
    "link-then-no-message)\n"
    "    printf '{\"is\":\"link\",\"url\":\"https://example.org/\",\"view\":%s}\\nno message\\n' \"$view\"\n"
    "    exit 0 ;;\n"
    "half-message)\n"
    "    printf '{\"is\":\"loaded\",\"ok\":true,\"vi'\n"
    "    exit 0 ;;\n"
    "page-loading)\n"
    "    printf '{\"is\":\"started\",\"view\":%s}\\n' \"$view\"\n"
    "    exit 0 ;;\n"
    "script-waiting)\n"
    "    read -r script\n"
    "    exit 0 ;;\n"
    "killed)\n"
    "    kill -KILL $$ ;;\n"
    "input-closed)\n"
    "    exec 0<&-\n"
    "    printf '{\"is\":\"title\",\"title\":\"deaf\",\"view\":%s}\\n' \"$view\"\n"
    "    exec sleep 600 ;;\n"
    "input-unread)\n"
    "    printf '{\"is\":\"title\",\"title\":\"deaf\",\"view\":%s}\\n' \"$view\"\n"
    "    exec sleep 600 ;;\n"
    "flood)\n"
    "    exec yes \"{\\\"is\\\":\\\"title\\\",\\\"title\\\":\\\"x\\\",\\\"view\\\":$view}\" ;;\n"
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
    void everyEndOfTheHelperIsToldOnce_data();
    void everyEndOfTheHelperIsToldOnce();
    void aHelperThatFloodsTheProgramIsEnded();
    void aHelperThatStopsReadingIsEnded_data();
    void aHelperThatStopsReadingIsEnded();
    void aHelperThatLeavesScriptsUnansweredIsEnded();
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

void TestWebHost::everyEndOfTheHelperIsToldOnce_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<bool>("asksPage");  // else the view is made for a script alone
    QTest::addColumn<QString>("why");    // what the explanation says
    const QString unexpected = QStringLiteral("ended unexpectedly");
    const QString midMessage = QStringLiteral("in the middle of a message");
    QTest::newRow("before reading the start") << QByteArray("before-start") << true << unexpected;
    QTest::newRow("after reading the start") << QByteArray("after-start") << true << unexpected;
    QTest::newRow("in a message once the view is created") << QByteArray("created-half-message") << true << midMessage;
    QTest::newRow("in a message once a view without a page is created")
        << QByteArray("created-half-message") << false << midMessage;
    QTest::newRow("while the page loads") << QByteArray("page-loading") << true << unexpected;
    QTest::newRow("while a script waits for its result") << QByteArray("script-waiting") << true << unexpected;
    QTest::newRow("killed") << QByteArray("killed") << true << unexpected;
    QTest::newRow("killed with a view without a page") << QByteArray("killed") << false << unexpected;
}

// The view as a window uses it: a page asked for, or none yet, and a script
// run; each hears that it failed, once, and the user is told why, once.
void TestWebHost::everyEndOfTheHelperIsToldOnce()
{
    QFETCH(QByteArray, mode);
    QFETCH(bool, asksPage);
    QFETCH(QString, why);
    RecordingMessageService messages;
    UseHelper(mode);
    // Each end is told for itself, not found out by a ping.
    WebHost::SetSilenceLimit(10min);
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    QSignalSpy loaded(&view, &RemoteWebView::loadFinished);
    QList<QVariant> results;
    if (asksPage)
        view.load(Page());
    view.runJavaScript(QStringLiteral("1"), [&](const QVariant& result) { results << result; });
    QVERIFY(stopped.wait(kWaitMs));
    QCoreApplication::processEvents();

    QCOMPARE(stopped.size(), 1);
    QCOMPARE(loaded.size(), asksPage ? 1 : 0);
    if (asksPage)
        QCOMPARE(loaded.first().first().toBool(), false);
    QCOMPARE(results, QList<QVariant>{QVariant()});
    QVERIFY(!view.hasPage());
    QVERIFY(!WebHost::instance().isRunning());
    QVERIFY2(StoppedExplanation(messages).contains(why), qPrintable(StoppedExplanation(messages)));
}

void TestWebHost::aHelperThatFloodsTheProgramIsEnded()
{
    RecordingMessageService messages;
    UseHelper("flood");
    WebHost::SetSilenceLimit(10min);
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    view.load(Page());
    QVERIFY(stopped.wait(kWaitMs));
    QVERIFY(!WebHost::instance().isRunning());
    QVERIFY(!view.hasPage());
    QVERIFY2(StoppedExplanation(messages).contains(QLatin1String("faster than they could be taken in")),
             qPrintable(StoppedExplanation(messages)));
}

void TestWebHost::aHelperThatStopsReadingIsEnded_data()
{
    QTest::addColumn<QByteArray>("mode");
    QTest::addColumn<int>("scriptBytes");  // of each script the program sends on
    QTest::newRow("its input closed") << QByteArray("input-closed") << 16;
    QTest::newRow("its input left unread") << QByteArray("input-unread") << (1 << 20);
}

// The helper answers its pings no more, but it is not waited for: what the
// program sends on fails, or piles up beyond a bound.
void TestWebHost::aHelperThatStopsReadingIsEnded()
{
    QFETCH(QByteArray, mode);
    QFETCH(int, scriptBytes);
    RecordingMessageService messages;
    UseHelper(mode);
    WebHost::SetSilenceLimit(10min);
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    view.load(Page());
    QTRY_COMPARE_WITH_TIMEOUT(view.title(), QStringLiteral("deaf"), kWaitMs);
    const QString script = QStringLiteral("'%1'").arg(QString(scriptBytes, u'x'));
    QList<QVariant> results;
    for (int sent = 0; sent < 100 && stopped.isEmpty(); ++sent) {
        view.runJavaScript(script, [&](const QVariant& result) { results << result; });
        QCoreApplication::processEvents();
    }
    QVERIFY(stopped.wait(kWaitMs) || !stopped.isEmpty());
    QVERIFY(!results.isEmpty());
    QVERIFY(std::all_of(results.begin(), results.end(), [](const QVariant& result) { return !result.isValid(); }));
    QVERIFY2(StoppedExplanation(messages).contains(QLatin1String("stopped reading")),
             qPrintable(StoppedExplanation(messages)));
}

void TestWebHost::aHelperThatLeavesScriptsUnansweredIsEnded()
{
    RecordingMessageService messages;
    UseHelper("silent");
    WebHost::SetSilenceLimit(10min);
    RemoteWebView view(RemoteWebView::Kind::LocalFile);
    QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
    view.load(Page());
    int results = 0;
    for (int sent = 0; sent < 2000 && stopped.isEmpty(); ++sent) {
        view.runJavaScript(QStringLiteral("1"), [&](const QVariant&) { ++results; });
        QCoreApplication::processEvents();
    }
    QVERIFY(stopped.wait(kWaitMs) || !stopped.isEmpty());
    QVERIFY(results > 0);
    QVERIFY(!view.hasPage());
    QVERIFY2(StoppedExplanation(messages).contains(QLatin1String("scripts unanswered")),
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
