// The program starts without the web engine and without OpenGL: the engine
// lives in the web helper, which starts with the first web emulator page and
// never inside the program; a character chart, with the way web emulator
// windows open theirs, starts nothing. The helper's engine starts as the
// program runs for a user, without the tests' engine settings (CI runs as
// root, where the engine refuses to start with its sandbox), and a helper
// that ends takes no window of the program with it.
#include "app/app.h"
#include "app/charchart.h"
#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "app/webhost.h"
#include "boardtext/webemulator.h"
#include "chars/chrwin.h"
#include "emulatorpageserver.h"
#include "support/recordingmessageservice.h"
#include "webemu/ravarwin.h"
#include "testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <csignal>

namespace {

constexpr int kLoadWaitMs = 30000;

bool EngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace

class TestWebEmulatorLibrary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        QVERIFY(mServer.start());
        IJPKModule::SetRAVarBaseURLs(mServer.makerBase(), mServer.publicBase());
    }

    void theProgramAsksForNoOpenGL()
    {
        // Shared OpenGL contexts, asked for before the application exists,
        // make Qt load the OpenGL driver at start-up.
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));
    }

    void aChartBringsNoEngine()
    {
        ChrWin::Register();
        QVERIFY(WebEmulatorFactory::HasChartOpener());
        ChrWin::instance()->ChrWinShow(WindowName::TermWin);
        QVERIFY(ChrWin::instance()->isVisible());
        QVERIFY(!EngineLoaded());
        QVERIFY(!WebHost::instance().isRunning());
        delete ChrWin::instance();
    }

    void theHelperStartsWithTheFirstPage()
    {
        RecordingMessageService messages;
        RAVarWin::Install();
        WebEmulator* emulator = WebEmulatorFactory::Make();
        QVERIFY(emulator);
        QCOMPARE(emulator->emulatorWindow()->metaObject()->className(), "RAVarWin");
        QVERIFY(emulator->emulatorWindow()->isVisible());
        QVERIFY(!WebHost::instance().isRunning());

        auto* window = static_cast<RAVarWin*>(emulator);
        QSignalSpy loaded(window, &RAVarWin::pageLoaded);
        window->ShowProgram(QStringLiteral("10 PRINT 1\n"), 0, nullptr);
        QVERIFY(WebHost::instance().isRunning());
        QVERIFY(loaded.wait(kLoadWaitMs));
        QCOMPARE(loaded.first().first().toString(), mServer.makerBase() + "/#10%20PRINT%201%0A");
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(!EngineLoaded());
        delete emulator->emulatorWindow();
    }

    void aHelperThatEndsTakesNoWindowWithIt()
    {
        RecordingMessageService messages;
        RAVarWin::Install();
        auto* window = new RAVarWin(mServer.makerBase());
        QSignalSpy loaded(window, &RAVarWin::pageLoaded);
        QVERIFY(window->ShowAddress(mServer.makerBase() + "/"));
        QVERIFY(loaded.wait(kLoadWaitMs));
        const qint64 helper = WebHost::instance().processId();
        QVERIFY(helper > 0);

        // A step waiting on the page ends when the helper goes.
        window->IJWtoQorvBB()->click();
        QVERIFY(window->pageStepRunning());
        ::kill(pid_t(helper), SIGKILL);
        QTRY_VERIFY_WITH_TIMEOUT(!window->pageStepRunning(), kLoadWaitMs);
        QVERIFY(window->isVisible());
        QStringList told;
        for (const MessageRequest& message : messages.messages)
            told << message.message;
        QVERIFY(told.contains(QStringLiteral("The web pages stopped.")));

        // The next page starts a new helper.
        QVERIFY(window->ShowAddress(mServer.makerBase() + "/#10%20A%0A"));
        QVERIFY(loaded.wait(kLoadWaitMs));
        QVERIFY(WebHost::instance().processId() != helper);
        delete window;
    }

private:
    EmulatorPageServer mServer;
};

// The program's own application object.
HALVICK_TEST_APP_MAIN(TestWebEmulatorLibrary)
#include "tst_webemulatorlibrary.moc"
