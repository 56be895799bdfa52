// The viewers' windows open without the web engine: the web helper, which
// holds the engine, starts with the first page a pane shows, the program
// itself never loads the engine, and the web emulator then finds its pages
// in the same helper.
#include "app/app.h"
#include "app/safehtmlview.h"
#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "app/webhost.h"
#include "support/recordingmessageservice.h"
#include "support/testfiles.h"
#include "viewers/htmlpane.h"
#include "webemu/ravarwin.h"
#include "webemu/safewebview.h"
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
        SafeWebView::Install();
        RAVarWin::Install();
        QTemporaryDir folder;
        const QString page = folder.filePath(QStringLiteral("index.html"));
        QVERIFY(TestFiles::WriteAll(page, "<title>Index</title>"));

        HtmlPane pane;
        pane.show();
        QVERIFY(!WebHost::instance().isRunning());
        QSignalSpy loaded(&pane, &HtmlPane::Loaded);
        pane.LoadFile(page);
        QVERIFY(pane.view());
        QVERIFY(WebHost::instance().isRunning());
        QCOMPARE(pane.view()->metaObject()->className(), "SafeWebView");
        QVERIFY(loaded.wait(30000));
        QCOMPARE(pane.view()->title(), QStringLiteral("Index"));
        QVERIFY(!EngineLoaded());

        const qint64 helper = WebHost::instance().processId();
        WebEmulator* emulator = WebEmulatorFactory::Make();
        QVERIFY(emulator);
        emulator->ShowProgram(QString(), 0, nullptr);
        QCOMPARE(WebHost::instance().processId(), helper);
        delete emulator->emulatorWindow();
        QVERIFY(messages.messages.isEmpty());
    }
};

// The program's own application object.
HALVICK_TEST_APP_MAIN(TestHtmlPaneLibrary)
#include "tst_htmlpanelibrary.moc"
