// The program starts without the web engine: the web emulator's library,
// and the engine with it, is loaded only when the first web emulator window
// is asked for; a character chart, with the way web emulator windows open
// theirs, brings no engine. This test sits beside the library, where the
// program looks.
#include "app/app.h"
#include "app/charchart.h"
#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "app/webemulatorlibrary.h"
#include "chars/chrwin.h"
#include "support/recordingmessageservice.h"
#include "testmain.h"

#include <QFile>
#include <QWidget>
#include <QtTest>

namespace {
bool EngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}
} // namespace

class TestWebEmulatorLibrary : public QObject {
    Q_OBJECT
private slots:
    void aChartBringsNoEngine()
    {
        ChrWin::Register();
        QVERIFY(WebEmulatorFactory::HasChartOpener());
        ChrWin::instance()->ChrWinShow(WindowName::TermWin);
        QVERIFY(ChrWin::instance()->isVisible());
        QVERIFY(!EngineLoaded());
        delete ChrWin::instance();
    }

    void theEngineLoadsWithTheFirstWindow()
    {
        RecordingMessageService messages;
        WebEmulatorLibrary::Register();
        QVERIFY(!EngineLoaded());
        WebEmulator* emulator = WebEmulatorFactory::Make();
        QVERIFY(emulator);
        QVERIFY(messages.messages.isEmpty());
        QVERIFY(EngineLoaded());
        QCOMPARE(emulator->emulatorWindow()->metaObject()->className(), "RAVarWin");
        QVERIFY(emulator->emulatorWindow()->isVisible());
        delete emulator->emulatorWindow();
        QVERIFY(WebEmulatorFactory::Make());
    }
};

// The program's own application object, which prepares for the engine.
HALVICK_TEST_APP_MAIN(TestWebEmulatorLibrary)
#include "tst_webemulatorlibrary.moc"
