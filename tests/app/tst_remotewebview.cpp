// On an X desktop a web view holds the web helper's window in its place.
// After the helper dies, the page shows again in the new helper's window,
// even when the X server gives that window the dead one's number; and the
// view lets go of every window it held, without destroying a live helper's.
// Runs on a virtual X server of its own (support/withvirtualx.sh).
#include "app/remotewebview.h"
#include "app/webhost.h"
#include "recordingmessageservice.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int kWaitMs = 30000;
const QColor kPageColour(0, 160, 80);

// The objects that stand for other programs' windows in this one.
QList<QWindow*> ForeignWindows()
{
    QList<QWindow*> windows;
    for (QWindow* window : QGuiApplication::allWindows()) {
        // Embedded, the window is a sub-window as well.
        if (window->flags().testFlag(Qt::ForeignWindow))
            windows << window;
    }
    return windows;
}

// The window the view shows in its place: the one other program's window
// shown in the view's container; 0 while it shows none.
WId ShownWindow(const QWidget& view)
{
    QList<QWindow*> shown = ForeignWindows();
    shown.removeIf([](const QWindow* window) { return !window->isVisible(); });
    for (const QWidget* child : view.findChildren<QWidget*>()) {
        if (qstrcmp(child->metaObject()->className(), "QWindowContainer") == 0 && child->isVisible()
            && shown.size() == 1)
            return shown.first()->winId();
    }
    return 0;
}

// Whether the X server still has window (asked on the application's own
// connection, so that anything the application asked of the server before
// has been done).
bool WindowExists(WId window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_generic_error_t* error = nullptr;
    free(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, xcb_window_t(window)),
                                         &error));
    const bool exists = !error;
    free(error);
    return exists;
}

// The colour at the middle of widget, as the screen shows it.
QColor ColourShown(const QWidget& widget)
{
    const QPoint middle = widget.mapToGlobal(widget.rect().center());
    return widget.screen()->grabWindow(0, middle.x(), middle.y(), 1, 1).toImage().pixelColor(0, 0);
}

} // namespace

class TestRemoteWebView : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("No virtual X server (Xvfb) to run on: only X sets another program's window into ours");
        QVERIFY(mTemp.isValid());
        mPage = QUrl::fromLocalFile(QDir(mTemp.path()).filePath(QStringLiteral("page.html")));
        QVERIFY(TestFiles::WriteAll(mPage.toLocalFile(),
                                    "<html><body style=\"margin: 0; background: " + kPageColour.name().toLatin1()
                                        + "\"></body></html>"));
        connect(&WebHost::instance(), &WebHost::Received, this, [this](int, const QJsonObject& message) {
            if (message.value(QStringLiteral("is")).toString() == QLatin1String("ready"))
                mReported << WId(message.value(QStringLiteral("window")).toString().toULongLong());
        });
    }

    void theNewHelpersWindowShowsAfterTheHelperDied()
    {
        RecordingMessageService messages;
        QWidget window;
        auto* view = new RemoteWebView(RemoteWebView::Kind::LocalFile, &window);
        ShowLoaded(window, *view);
        if (QTest::currentTestFailed())
            return;
        QTRY_COMPARE_WITH_TIMEOUT(ColourShown(*view), kPageColour, kWaitMs);
        const WId first = mReported.last();

        const qint64 helper = WebHost::instance().processId();
        QVERIFY(helper > 0);
        mReported.clear();
        QSignalSpy stopped(&WebHost::instance(), &WebHost::Stopped);
        ::kill(pid_t(helper), SIGKILL);
        QVERIFY(stopped.wait(kWaitMs));
        QCOMPARE(ShownWindow(*view), WId(0));
        QTRY_VERIFY_WITH_TIMEOUT(!WindowExists(first), kWaitMs);

        // The page shows again by itself.
        QVERIFY(WebHost::instance().processId() != helper);
        QTRY_VERIFY_WITH_TIMEOUT(!mReported.isEmpty() && ShownWindow(*view) == mReported.last(), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(ColourShown(*view), kPageColour, kWaitMs);
        // Nothing of the dead helper's is held.
        QCOMPARE(ForeignWindows().size(), 1);
        if (mReported.last() != first)
            qInfo("The X server gave the new helper's window a number of its own this time");
    }

    void aViewLetsGoOfTheHelpersWindowAndLeavesItToTheHelper()
    {
        QWidget window;
        auto* view = new RemoteWebView(RemoteWebView::Kind::LocalFile, &window);
        ShowLoaded(window, *view);
        if (QTest::currentTestFailed())
            return;
        const WId shown = mReported.last();

        delete view;
        QVERIFY(ForeignWindows().isEmpty());
        // The helper closes its view when it hears of it; until then its
        // window is its own.
        QVERIFY(WindowExists(shown));
        QVERIFY(WebHost::instance().isRunning());
    }

private:
    // Shows view in window with the page loaded and the helper's window set in.
    void ShowLoaded(QWidget& window, RemoteWebView& view)
    {
        (new QVBoxLayout(&window))->addWidget(&view);
        window.resize(320, 240);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        mReported.clear();
        QVERIFY(Load(view));
        QTRY_VERIFY_WITH_TIMEOUT(!mReported.isEmpty() && ShownWindow(view) == mReported.last(), kWaitMs);
    }

    bool Load(RemoteWebView& view)
    {
        QSignalSpy loaded(&view, &RemoteWebView::loadFinished);
        view.load(mPage);
        return loaded.wait(kWaitMs) && loaded.first().first().toBool();
    }

    QTemporaryDir mTemp;
    QUrl mPage;
    QList<WId> mReported;  // the windows the helper reported for its views
};

HALVICK_TEST_MAIN(TestRemoteWebView)
#include "tst_remotewebview.moc"
