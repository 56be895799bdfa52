// The about window: as the start-up splash it closes itself after its time
// or on a click; as the about box it stays until clicked. It shows the
// version, and a key on the web address opens it where the user put the
// focus there.

#include "app/appversion.h"
#include "palette/aboutwin.h"
#include "prefs/helplinks.h"
#include "buildpaths.h"
#include "recordingmessageservice.h"
#include "services/imageset.h"
#include "services/urlopener.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QtTest>

namespace {

// A key typed at a window, as the keyboard delivers it: to the widget with
// the focus, pressed, repeated while held, then released.
void typeKey(QWidget* window, Qt::Key key, int repeats = 0)
{
    const QString text = key == Qt::Key_Return ? QStringLiteral("\r")
        : key == Qt::Key_Tab                   ? QStringLiteral("\t")
        : key == Qt::Key_Escape                ? QString(QChar(27))
                                               : QKeySequence(key).toString().toLower();
    for (int press = 0; press <= repeats; ++press) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text, press > 0);
        QApplication::sendEvent(window->windowHandle(), &down);
    }
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(window->windowHandle(), &up);
}

void clickTheModalWindowSoon(int ms)
{
    QTimer::singleShot(ms, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::mouseClick(modal, Qt::LeftButton);
    });
}

} // namespace

class TestAboutWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImageSet::SetFolder(BuildPaths::Resources()); }

    void splashClosesAfterItsTime()
    {
        AboutWin splash;
        QElapsedTimer clock;
        clock.start();
        splash.WelCome();
        QVERIFY2(clock.elapsed() >= 995, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!splash.isVisible());
    }

    void splashClosesOnAClick()
    {
        AboutWin splash;
        clickTheModalWindowSoon(50);
        QElapsedTimer clock;
        clock.start();
        splash.WelCome(20000);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    }

    // The time can run out while the window is still being shown.
    void splashWithNoTimeClosesAtOnce()
    {
        AboutWin splash;
        splash.WelCome(0);
        QVERIFY(!splash.isVisible());
    }

    void theAboutBoxStaysUntilClicked()
    {
        AboutWin about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::qWait(AboutWin::kCloseTimeMs + 200);
        QVERIFY(about.isVisible());
        QVERIFY(!about.closeTimer().isActive());
        QTest::mouseClick(&about, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    void theWindowAsLaidOut()
    {
        AboutWin about;
        QCOMPARE(about.size(), AboutWin::kSize);
        QCOMPARE(about.windowTitle(), QString("About Halvick..."));
        QCOMPARE(about.Label5()->text(), "ver " + AppVersion::ShortVersion());
        QCOMPARE(about.Label5()->text(), QString("ver 1.1.0d1"));
        QCOMPARE(about.Label4()->text(), HelpLinks::HalvickOfficial().toString());
    }

    // The user reaches the address with Tab; a key there opens it, once
    // however long it is held.
    void aKeyOnTheAddressOpensIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("a letter") << int(Qt::Key_W) << 0 << true;
        QTest::newRow("a held Return") << int(Qt::Key_Return) << 15 << true;
        QTest::newRow("Escape closes instead") << int(Qt::Key_Escape) << 0 << false;
    }

    void aKeyOnTheAddressOpensIt()
    {
        QFETCH(int, key);
        QFETCH(int, repeats);
        QFETCH(bool, opens);
        TestEnvironment::UrlRecorder urls;
        AboutWin about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        typeKey(&about, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), about.Label4());
        typeKey(&about, Qt::Key(key), repeats);
        QCOMPARE(urls.opened, opens ? QList<QUrl>{HelpLinks::HalvickOfficial()} : QList<QUrl>());
        QCOMPARE(about.isVisible(), opens);
    }

    // Only where the user put the focus on the address does a key open it.
    void aKeyTypedAsTheAboutBoxOpensOpensNothing()
    {
        TestEnvironment::UrlRecorder urls;
        AboutWin about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        typeKey(&about, Qt::Key_Return);
        typeKey(&about, Qt::Key_W);
        QCOMPARE(urls.opened, QList<QUrl>());
        QVERIFY(about.isVisible());
    }

    // The user typing before the palette is there: the splash takes the keys
    // and opens nothing, even with Tab and a held Return.
    void keysTypedWhileTheSplashShowsOpenNothing()
    {
        TestEnvironment::UrlRecorder urls;
        AboutWin splash;
        bool typed = false;
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitForWindowActive(&splash));
            for (Qt::Key key : {Qt::Key_W, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Tab, Qt::Key_A})
                typeKey(&splash, key);
            typeKey(&splash, Qt::Key_Return, 15);
            typed = true;
            QTest::mouseClick(&splash, Qt::LeftButton);
        });
        splash.WelCome(60000);
        QVERIFY(typed);
        QCOMPARE(urls.opened, QList<QUrl>());
    }

    void anAddressThatCannotOpenIsShown()
    {
        RecordingMessageService messages;
        UrlOpener::SetHandler([](const QUrl&) { return false; });
        AboutWin about;
        about.show();
        QVERIFY(QTest::qWaitForWindowActive(&about));
        typeKey(&about, Qt::Key_Tab);
        typeKey(&about, Qt::Key_Return);
        UrlOpener::SetHandler({});
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].explanation, HelpLinks::HalvickOfficial().toString());
    }
};

HALVICK_TEST_MAIN(TestAboutWin)
#include "tst_aboutwin.moc"
