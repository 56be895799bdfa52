// The start-up order: the font check first (Quit ends the program before the
// splash, the preferences and any window), the splash (the about window,
// closed here by a click), the preferences read before the first window is
// made, and the files handed to the program going to the palette.

#include "services/installedfonts.h"
#include "app/app.h"
#include "app/fontcheck.h"
#include "services/appmodule.h"
#include "services/imageset.h"
#include "menus/mainmenumodel.h"
#include "palette/aboutwin.h"
#include "app/windowdirectory.h"
#include "prefs/preferclass.h"
#include "buildpaths.h"
#include "recordingmessageservice.h"
#include "stubwindows.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Logs the splash and the palette as they come into being.
class StartLog : public QObject {
public:
    QStringList events;

protected:
    // Installed on the application object, so it sees the events of every object in the main
    // thread; it only notes the about window's showing and lets the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<AboutWin*>(watched))
            events.append(QStringLiteral("splash"));
        return QObject::eventFilter(watched, event);
    }
};

// Has to be called before the modal window opens, since the caller is then held in that window's
// event loop, where the timer fires. If no modal window is open at that moment, nothing is
// clicked.
void clickTheModalWindowSoon(int ms)
{
    QTimer::singleShot(ms, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::mouseClick(modal, Qt::LeftButton);
    });
}

} // namespace

// The tests share one App and run in the order declared, which matters: the refused start needs
// preferences not yet loaded, the full start then creates the palette, and the last test uses that
// palette.
class TestStartup : public QObject {
    Q_OBJECT
private:
    StartLog mLog;
    // A QPointer turns null when the palette is deleted, so the factory would make a new one
    // instead of returning a dangling pointer.
    QPointer<StubPalette> mPalette;
    bool mPreferencesBeforePalette = false;

    void registerPalette()
    {
        WindowDirectory::Register<ToolPalette>([this] {
            // The log entry and the look at gPref happen only on creation; later requests return
            // the same palette and add no event.
            if (!mPalette) {
                mLog.events.append(QStringLiteral("palette"));
                mPreferencesBeforePalette = AppModule::gPref != nullptr;
                mPalette = new StubPalette;
            }
            return mPalette.data();
        });
    }

private slots:
    void initTestCase()
    {
        // Comes before any start, so that the preference file the tests look for can only be one
        // written during them.
        TestEnvironment::UseCleanStandardPaths();
        TestEnvironment::RegisterBoardFonts();
        ImageSet::SetFolder(BuildPaths::Resources());
        qApp->installEventFilter(&mLog);
        App::instance()->SetSplash(&AboutWin::Splash);
        registerPalette();
    }

    void cleanup()
    {
        InstalledFonts::SetSource({});
        mLog.events.clear();
    }

    void openEventStepsInOrder()
    {
        // Only the names are compared here; no step is run.
        QCOMPARE(App::instance()->OpenEventSteps().names(), (QStringList{"CheckFont", "Splash", "AppModule.Init"}));
    }

    // Runs before the full start-up: Quit leaves nothing started.
    void quitAtTheFontCheckEndsTheStart()
    {
        // None of the board fonts is in this list, so the check must ask, and the queued Action
        // answer is Quit.
        InstalledFonts::SetSource([] { return QStringList{"DejaVu Sans"}; });
        RecordingMessageService messages;
        messages.answers.enqueue(MessageAnswer::Action);
        TestEnvironment::UrlRecorder urls;
        QVERIFY(!App::instance()->Start());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(mLog.events, QStringList());
        QVERIFY(AppModule::gPref == nullptr);
        QVERIFY(!QFile::exists(PreferClass::PreferFile()));
    }

    void theStartUpRunsInOrder()
    {
        // Set to a value other than gLF, so the comparison after the start shows that the start-up
        // itself assigned it.
        AppModule::gRTR = "\r\n";
        RecordingMessageService messages;
        App::instance()->SetSplashTime(App::kSplashTimeMs);
        // The click is arranged before Start, which shows the splash; 100 ms later the timer looks
        // for the modal window to close.
        clickTheModalWindowSoon(100);
        QVERIFY(App::instance()->Start());
        QCOMPARE(messages.messages.size(), 0);  // the generated fonts pass the check
        // The exact list also proves that splash and palette each came up once.
        QCOMPARE(mLog.events, (QStringList{"splash", "palette"}));
        QVERIFY(mPreferencesBeforePalette);
        QVERIFY(mPalette && mPalette->isVisible());
        QVERIFY(QFile::exists(PreferClass::PreferFile()));  // written with the defaults
        QCOMPARE(AppModule::gRTR, AppModule::gLF);
        QCOMPARE(AppModule::gEOM, QByteArray("\r"));
        QCOMPARE(AppModule::gEOW, QByteArray("\r\n"));
        QCOMPARE(MainMenuBar().caption("HelpIchigoJamFAN"), AppModule::gPref->mLinkSite[0]);
        QCOMPARE(MainMenuBar().caption("HelpIJOfficial"), AppModule::gPref->mLinkSite[1]);
        QCOMPARE(MainMenuBar().caption("HelpIJResipi"), AppModule::gPref->mLinkSite[2]);
    }

    void filesHandedToTheProgramGoToThePalette()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("game.txt");
        QFile(file).open(QIODevice::WriteOnly);
        mPalette->calls.clear();
        // A folder is passed first and must not reach the palette: three openings are made, but
        // only the two of the file are expected in calls.
        App::instance()->Event_OpenDocument(dir.path());
        App::instance()->Event_OpenDocument(file);
        QFileOpenEvent opened(file);
        // QFileOpenEvent is how the system hands over a file while the program runs; sendEvent
        // delivers it at once, so the call is recorded before the comparison.
        QCoreApplication::sendEvent(App::instance(), &opened);
        QCOMPARE(mPalette->calls, (QStringList{"DoFileOpen " + file, "DoFileOpen " + file}));
    }
};

HALVICK_TEST_APP_MAIN(TestStartup)

#include "tst_startup.moc"
