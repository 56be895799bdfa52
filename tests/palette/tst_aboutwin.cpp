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

QString textOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_F4: return QString();
    default: return QKeySequence(key).toString().toLower();
    }
}

// A key typed at a window, as the keyboard delivers it: to the widget with
// the focus, pressed, repeated while held, then released.
void typeKey(QWidget* window, Qt::Key key, int repeats = 0)
{
    for (int press = 0; press <= repeats; ++press) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, textOf(key), press > 0);
        QApplication::sendEvent(window->windowHandle(), &down);
    }
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, textOf(key));
    QApplication::sendEvent(window->windowHandle(), &up);
}

// One key event as X delivers it on a busy desktop: with the server's time
// (ms), and never marked as a repeat, since Qt could not pair the repeat's
// release with its press.
void deliver(QWidget* window, QEvent::Type type, Qt::Key key, quint64 at, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent event(type, key, modifiers, textOf(key));
    event.setTimestamp(at);
    QApplication::sendEvent(window->windowHandle(), &event);
}

// The modifier a modifier key sets while it is down.
Qt::KeyboardModifiers modifierOf(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift: return Qt::ShiftModifier;
    case Qt::Key_Control: return Qt::ControlModifier;
    case Qt::Key_Alt: return Qt::AltModifier;
    default: return Qt::NoModifier;
    }
}

// Shows the about box and Tabs to its address, as the user does to open it;
// true once the address has the focus.
bool showWithTheAddressFocused(AboutWin& about)
{
    about.show();
    if (!QTest::qWaitForWindowActive(&about))
        return false;
    typeKey(&about, Qt::Key_Tab);
    return QApplication::focusWidget() == about.Label4();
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
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << true << false;
        QTest::newRow("a letter") << int(Qt::Key_W) << 0 << true << false;
        QTest::newRow("a held Return") << int(Qt::Key_Return) << 15 << true << false;
        QTest::newRow("Escape closes instead") << int(Qt::Key_Escape) << 0 << false << true;
        QTest::newRow("Tab moves on instead") << int(Qt::Key_Tab) << 0 << false << false;
        QTest::newRow("Shift+Tab moves back instead") << int(Qt::Key_Backtab) << 0 << false << false;
    }

    void aKeyOnTheAddressOpensIt()
    {
        QFETCH(int, key);
        QFETCH(int, repeats);
        QFETCH(bool, opens);
        QFETCH(bool, closes);
        TestEnvironment::UrlRecorder urls;
        AboutWin about;
        QVERIFY(showWithTheAddressFocused(about));
        typeKey(&about, Qt::Key(key), repeats);
        QCOMPARE(urls.opened, opens ? QList<QUrl>{HelpLinks::HalvickOfficial()} : QList<QUrl>());
        QCOMPARE(about.isVisible(), !closes);
    }

    // The user presses a key on the address `presses` times, five seconds
    // apart, holding it each time while X repeats it `repeats` times, 33 ms
    // apart: each repeat a release and a press, `gap` ms after it, none
    // marked as a repeat. Where `with` is a modifier key, it is held around
    // each press. The page opens once for every press the user made, and
    // never for a modifier alone or a shortcut.
    void aKeyHeldOnABusyDesktopOpensTheAddressOncePerPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("with");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("opened");
        const int none = 0;
        QTest::newRow("Return held, repeats at one time") << int(Qt::Key_Return) << none << 1 << 45 << 0 << 1;
        QTest::newRow("Return held, each repeat's press a little late")
            << int(Qt::Key_Return) << none << 1 << 45 << 8 << 1;
        QTest::newRow("a letter held") << int(Qt::Key_W) << none << 1 << 20 << 0 << 1;
        QTest::newRow("Return pressed three times") << int(Qt::Key_Return) << none << 3 << 0 << 0 << 3;
        QTest::newRow("Return held three times") << int(Qt::Key_Return) << none << 3 << 20 << 0 << 3;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << none << 1 << 0 << 0 << 0;
        QTest::newRow("Ctrl alone") << int(Qt::Key_Control) << none << 1 << 0 << 0 << 0;
        QTest::newRow("Alt alone") << int(Qt::Key_Alt) << none << 1 << 0 << 0 << 0;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::Key_Alt) << 1 << 0 << 0 << 0;
        QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::Key_Control) << 1 << 0 << 0 << 0;
        QTest::newRow("Shift and a letter") << int(Qt::Key_W) << int(Qt::Key_Shift) << 1 << 0 << 0 << 1;
    }
    void aKeyHeldOnABusyDesktopOpensTheAddressOncePerPress()
    {
        QFETCH(int, key);
        QFETCH(int, with);
        QFETCH(int, presses);
        QFETCH(int, repeats);
        QFETCH(int, gap);
        QFETCH(int, opened);
        TestEnvironment::UrlRecorder urls;
        AboutWin about;
        QVERIFY(showWithTheAddressFocused(about));

        const auto pressed = Qt::Key(key);
        const auto modifier = Qt::Key(with);
        const Qt::KeyboardModifiers held = modifierOf(modifier) | modifierOf(pressed);
        quint64 at = 100000;
        for (int press = 0; press < presses; ++press, at += 5000) {
            if (with != 0)
                deliver(&about, QEvent::KeyPress, modifier, at - 200, modifierOf(modifier));
            deliver(&about, QEvent::KeyPress, pressed, at, held);
            quint64 repeat = at + 500;
            for (int time = 0; time < repeats; ++time, repeat += 33) {
                deliver(&about, QEvent::KeyRelease, pressed, repeat, held);
                deliver(&about, QEvent::KeyPress, pressed, repeat + gap, held);
            }
            deliver(&about, QEvent::KeyRelease, pressed, repeat + 100, held);
            if (with != 0)
                deliver(&about, QEvent::KeyRelease, modifier, repeat + 200, modifierOf(modifier));
        }
        QCOMPARE(urls.opened.size(), opened);
        QVERIFY(about.isVisible());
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
