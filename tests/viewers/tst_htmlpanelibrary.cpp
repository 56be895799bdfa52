// The viewers' windows open without the web engine: the engine's library is
// loaded with the first page a pane shows, and the web emulator then finds
// its window in the same library. This test sits beside the library, where
// the program looks.
#include "app/app.h"
#include "app/safehtmlview.h"
#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "app/webemulatorlibrary.h"
#include "support/recordingmessageservice.h"
#include "support/testfiles.h"
#include "viewers/htmlpane.h"
#include "testmain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace {
bool EngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}
} // namespace

class TestHtmlPaneLibrary : public QObject {
    Q_OBJECT
private slots:
    void theEngineLoadsWithTheFirstPage()
    {
        RecordingMessageService messages;
        WebEmulatorLibrary::Register();
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("index.html"));
        QVERIFY(TestFiles::WriteAll(page, "<title>Index</title>"));

        HtmlPane pane;
        pane.show();
        QVERIFY(!EngineLoaded());
        QSignalSpy loaded(&pane, &HtmlPane::Loaded);
        pane.LoadFile(page);
        QVERIFY(pane.view());
        QVERIFY(EngineLoaded());
        QCOMPARE(pane.view()->metaObject()->className(), "SafeWebView");
        QVERIFY(loaded.wait(30000));
        QCOMPARE(pane.view()->title(), QStringLiteral("Index"));

        WebEmulator* emulator = WebEmulatorFactory::Make();
        QVERIFY(emulator);
        delete emulator->emulatorWindow();
        QVERIFY(messages.messages.isEmpty());
    }
};

// The program's own application object, which prepares for the engine.
HALVICK_TEST_APP_MAIN(TestHtmlPaneLibrary)
#include "tst_htmlpanelibrary.moc"
