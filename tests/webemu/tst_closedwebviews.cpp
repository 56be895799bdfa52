// Web views closed while their pages show a JavaScript dialog (alert,
// confirm, prompt), with the real engine in the build's web helper: the
// helper lives on, the same process, and its other views still load pages
// and run scripts, also when the page opens another dialog as its first is
// turned down.
#include "app/remotewebview.h"
#include "app/webhost.h"
#include "boardtext/webemulator.h"
#include "emulatorpageserver.h"
#include "support/recordingmessageservice.h"
#include "testmain.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 30000;

using View = std::unique_ptr<RemoteWebView>;

// A page opens its dialog after its script has answered, so that the
// answer comes back; the title it sets just before tells that it is
// about to.
QString OpenDialogLater(const QString& dialog, const QString& title)
{
    return QStringLiteral("setTimeout(function(){document.title='%1';%2},0);1").arg(title, dialog);
}

} // namespace

class TestClosedWebViews : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(mServer.start());
        IJPKModule::SetRAVarBaseURLs(mServer.makerBase(), mServer.publicBase());
    }

    void aViewClosedDuringItsDialogLeavesTheOthersRunning_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("alert") << QStringLiteral("alert(1)");
        QTest::newRow("confirm") << QStringLiteral("confirm('sure?')");
        QTest::newRow("prompt") << QStringLiteral("prompt('name?','x')");
        // The page opens the next as the first is turned down.
        QTest::newRow("one alert after another") << QStringLiteral("alert(1);alert(2);alert(3)");
        QTest::newRow("alerts without end") << QStringLiteral("for(;;)alert(1)");
    }

    void aViewClosedDuringItsDialogLeavesTheOthersRunning()
    {
        QFETCH(QString, dialog);
        RecordingMessageService messages;
        View other = LoadedView();
        QVERIFY(other);
        const qint64 helper = WebHost::instance().processId();
        View view = LoadedView();
        QVERIFY(view);
        QVERIFY(Run(*view, OpenDialogLater(dialog, QStringLiteral("up"))) == QVariant(1));
        // The title comes from the engine's work just before the dialog,
        // which is up in the helper before the close below reaches it.
        QVERIFY(QTest::qWaitFor([&] { return view->title() == QLatin1String("up"); }, kWaitMs));

        view.reset();
        QVERIFY(StillServes(*other));
        QVERIFY(LoadedView());
        QCOMPARE(WebHost::instance().processId(), helper);
        QVERIFY(messages.messages.isEmpty());
    }

private:
    // The emulator page of one of the two sites, with a program.
    QUrl Page(const QString& base, const char* program) const
    {
        return QUrl(base + QStringLiteral("/#10%20") + QLatin1String(program) + QStringLiteral("%0A"));
    }

    // A view showing the emulator page; none when it did not load.
    View LoadedView()
    {
        auto view = std::make_unique<RemoteWebView>(RemoteWebView::Kind::EmulatorPage);
        view->resize(320, 240);
        QSignalSpy loaded(view.get(), &RemoteWebView::loadFinished);
        view->load(Page(mServer.makerBase(), "A"));
        if (!loaded.wait(kWaitMs) || !loaded.first().first().toBool())
            return nullptr;
        return view;
    }

    // The script's result, or an invalid one when none came.
    static QVariant Run(RemoteWebView& view, const QString& script)
    {
        QVariant result;
        bool done = false;
        view.runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, kWaitMs))
            return QVariant();
        return result;
    }

    // The view loads another page and runs a script on it.
    bool StillServes(RemoteWebView& view)
    {
        QSignalSpy loaded(&view, &RemoteWebView::loadFinished);
        view.load(Page(mServer.publicBase(), "B"));
        return loaded.wait(kWaitMs) && loaded.first().first().toBool()
               && Run(view, QStringLiteral("location.hash")) == QVariant(QStringLiteral("#10%20B%0A"));
    }

    EmulatorPageServer mServer;
};

HALVICK_TEST_MAIN(TestClosedWebViews)
#include "tst_closedwebviews.moc"
