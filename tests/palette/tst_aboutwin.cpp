// The about window: as the start-up splash it closes itself after its time
// or on a click; as the about box it stays until clicked. It shows the
// version, and a key on the web address opens it.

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
#include <QLabel>
#include <QtTest>

namespace {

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

    void aKeyOnTheAddressOpensIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("a letter") << int(Qt::Key_W) << true;
        QTest::newRow("Escape closes instead") << int(Qt::Key_Escape) << false;
    }

    void aKeyOnTheAddressOpensIt()
    {
        QFETCH(int, key);
        QFETCH(bool, opens);
        TestEnvironment::UrlRecorder urls;
        AboutWin about;
        about.show();
        QTest::keyClick(about.Label4(), Qt::Key(key));
        QCOMPARE(urls.opened, opens ? QList<QUrl>{HelpLinks::HalvickOfficial()} : QList<QUrl>());
        QCOMPARE(about.isVisible(), opens);
    }

    void anAddressThatCannotOpenIsShown()
    {
        RecordingMessageService messages;
        UrlOpener::SetHandler([](const QUrl&) { return false; });
        AboutWin about;
        about.show();
        QTest::keyClick(about.Label4(), Qt::Key_Return);
        UrlOpener::SetHandler({});
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages[0].explanation, HelpLinks::HalvickOfficial().toString());
    }
};

HALVICK_TEST_MAIN(TestAboutWin)
#include "tst_aboutwin.moc"
