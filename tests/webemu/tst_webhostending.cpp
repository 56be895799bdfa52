// The build's web helper, driven as the program drives it, ends cleanly
// (no crash, the code that tells why) however its channel ends while a page
// shows a JavaScript alert, confirm or prompt: its input closed (the
// program ended), a line that is no message, its output gone (the program
// stopped reading); with the view on its own or held in the program's
// window, with no dialog up, and with no view at all.
#include "app/webhostchannel.h"
#include "buildpaths.h"
#include "emulatorpageserver.h"
#include "testmain.h"

#include <QProcess>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWaitMs = 30000;
constexpr int kView = 1;

QString Str(const char* text) { return QString::fromLatin1(text); }

// The real helper, its output on a pipe of the test's own, so that the
// test can close its end as a program that stopped reading would.
class HelperOnPipes {
public:
    ~HelperOnPipes()
    {
        CloseOutput();
        if (mProcess.state() != QProcess::NotRunning) {
            mProcess.kill();
            mProcess.waitForFinished(kWaitMs);
        }
    }

    bool Start()
    {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return false;
        mOutput = ends[0];
        const int childEnd = ends[1];
        fcntl(mOutput, F_SETFL, O_NONBLOCK);
        mProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        mProcess.setChildProcessModifier([childEnd] { dup2(childEnd, STDOUT_FILENO); });
        mProcess.start(BuildPaths::WebHost(), {});
        close(childEnd);
        return mProcess.waitForStarted(kWaitMs);
    }

    void Send(const QJsonObject& message) { mProcess.write(WebHostChannel::Frame(message)); }

    // Waits for a message that has every field of wanted; false when none came.
    bool WaitFor(const QJsonObject& wanted)
    {
        return QTest::qWaitFor(
            [&] {
                ReadAll();
                while (!mReceived.isEmpty()) {
                    const QJsonObject message = mReceived.takeFirst();
                    bool matches = true;
                    for (auto field = wanted.begin(); field != wanted.end(); ++field)
                        matches = matches && message.value(field.key()) == field.value();
                    if (matches)
                        return true;
                }
                return mProcess.state() != QProcess::Running;
            },
            kWaitMs)
               && mProcess.state() == QProcess::Running;
    }

    void CloseOutput()
    {
        if (mOutput >= 0)
            close(std::exchange(mOutput, -1));
    }

    QProcess& process() { return mProcess; }

private:
    void ReadAll()
    {
        char buffer[65536];
        for (ssize_t got; mOutput >= 0 && (got = read(mOutput, buffer, sizeof buffer)) > 0;)
            mChannel.Feed(QByteArray(buffer, got));
        mReceived += mChannel.TakeMessages();
    }

    QProcess mProcess;
    int mOutput = -1;
    WebHostChannel mChannel;
    QList<QJsonObject> mReceived;
};

// The page opens its dialog after its script has answered; the title it
// sets just before tells that the dialog is about to open.
QString OpenDialogLater(const QString& dialog)
{
    return QStringLiteral("setTimeout(function(){document.title='up';%1},0);1").arg(dialog);
}

} // namespace

class TestWebHostEnding : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(mServer.start()); }

    // Each ending of the channel is a test function of its own, and CTest
    // runs each as a test of its own (webemu/CMakeLists.txt): every row
    // starts a helper with the web engine, and the rows of all three one
    // after another take long on a busy machine.
    void endsCleanlyWhenItsInputCloses_data() { AddRows(); }
    void endsCleanlyWhenItsInputCloses() { EndsCleanly(End::InputClosed); }
    void endsCleanlyOnALineThatIsNoMessage_data() { AddRows(); }
    void endsCleanlyOnALineThatIsNoMessage() { EndsCleanly(End::NoMessage); }
    void endsCleanlyWhenItsOutputIsGone_data() { AddRows(); }
    void endsCleanlyWhenItsOutputIsGone() { EndsCleanly(End::OutputGone); }

private:
    enum class End { InputClosed, NoMessage, OutputGone };

    static void AddRows()
    {
        QTest::addColumn<bool>("view");
        QTest::addColumn<QString>("dialog");  // empty: none
        QTest::addColumn<bool>("embedded");
        const struct {
            const char* name;
            const char* script;
        } dialogs[] = {
            {"no dialog", ""},
            {"alert", "alert(1)"},
            {"confirm", "confirm('sure?')"},
            {"prompt", "prompt('name?','x')"},
            {"alerts without end", "for(;;)alert(1)"},
        };
        QTest::newRow("no view") << false << QString() << false;
        for (const auto& dialog : dialogs) {
            for (const bool embedded : {false, true}) {
                QTest::addRow("%s, %s", dialog.name, embedded ? "held in the window" : "on its own")
                    << true << QString::fromLatin1(dialog.script) << embedded;
            }
        }
    }

    // The helper ends with code 0 when its input closes (the program ended),
    // and with 1 on a line that is no message or when its output is gone.
    void EndsCleanly(End end)
    {
        QFETCH(bool, view);
        QFETCH(QString, dialog);
        QFETCH(bool, embedded);
        HelperOnPipes helper;
        QVERIFY(helper.Start());
        helper.Send({{Str("do"), Str("start")},
                     {Str("makerBase"), mServer.makerBase()},
                     {Str("publicBase"), mServer.publicBase()}});
        if (view) {
            ShowPage(helper, embedded);
            if (QTest::currentTestFailed())
                return;
        }
        if (!dialog.isEmpty()) {
            helper.Send(
                {{Str("do"), Str("script")}, {Str("view"), kView}, {Str("call"), 1}, {Str("script"), OpenDialogLater(dialog)}});
            QVERIFY(helper.WaitFor({{Str("is"), Str("title")}, {Str("title"), Str("up")}}));
        }
        // Answered, the ping tells that the helper has read all before it
        // and goes on reading while its dialog is up.
        helper.Send({{Str("do"), Str("ping")}});
        QVERIFY(helper.WaitFor({{Str("is"), Str("alive")}}));

        switch (end) {
        case End::InputClosed:
            helper.process().closeWriteChannel();
            break;
        case End::NoMessage:
            helper.process().write("no message\n");
            break;
        case End::OutputGone:
            helper.CloseOutput();
            // Its answer finds no reader.
            helper.Send({{Str("do"), Str("ping")}});
            break;
        }
        QVERIFY(helper.process().waitForFinished(kWaitMs));
        QCOMPARE(helper.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(helper.process().exitCode(), end == End::InputClosed ? 0 : 1);
    }

    // The helper shows the emulator page in a view, on its own or as one
    // held in the program's window (which the program shows once set in).
    void ShowPage(HelperOnPipes& helper, bool embedded)
    {
        helper.Send({{Str("do"), Str("create")},
                     {Str("view"), kView},
                     {Str("kind"), Str("emulator")},
                     {Str("embed"), embedded},
                     {Str("width"), 320},
                     {Str("height"), 240},
                     {Str("title"), QString()}});
        helper.Send({{Str("do"), Str("load")}, {Str("view"), kView}, {Str("url"), mServer.makerBase() + "/#10%20A%0A"}});
        QVERIFY(helper.WaitFor({{Str("is"), Str("loaded")}, {Str("ok"), true}}));
        if (embedded)
            helper.Send({{Str("do"), Str("show")}, {Str("view"), kView}});
    }

    EmulatorPageServer mServer;
};

HALVICK_TEST_MAIN(TestWebHostEnding)
#include "tst_webhostending.moc"
