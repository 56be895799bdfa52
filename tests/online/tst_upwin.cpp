// The upload window with real curl: it opens filled from the editor; the
// site rows come from the preferences and a chosen row brings that site's
// own account; the buttons and the FlashAir box follow every edit; an FTP
// upload to a loopback FTP server and a FlashAir upload to a loopback card
// store the file, write the site and account back and close the window a
// second later; a failure stays open in red and says why; the password never
// reaches the preferences file; a missing curl is reported; an online save
// hands its file over only when it was written. A card's answer other than
// its own success is a refusal; an FTP upload that stalls or takes too long
// is stopped and says which, and so is one whose server stops answering at
// any step: before the login is through at the connection bound, after it
// at the stall bound; a server that only fails to see it off once the file
// is stored leaves it a success.

#include "app/onlineupload.h"
#include "app/windowdirectory.h"
#include "loopbackftpserver.h"
#include "loopbackhttpserver.h"
#include "online/curllimits.h"
#include "online/onlineurl.h"
#include "online/upwin.h"
#include "onlinestubs.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "support/testenvironment.h"
#include "testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// The longest wait for a result; the waiting macros go on as soon as their condition holds. It
// must stay well above the bounds of 1 to 5 seconds that the tests set, and well below the 600
// seconds that stand for a bound not meant to strike.
constexpr int kUploadWaitMs = 20000;

} // namespace

// Each test sets the editor's online access, opens the window on the shared file and drives it
// like a user. The results are read from the window, the recorded messages, the preferences and
// the loopback server, which needs the event loop to turn, hence the waiting macros.
class TstUpWin : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The clean paths come first, so that the preferences
    // made next belong to the test's home and not to the user's.
    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPref = std::make_unique<PreferClass>();
        // The global is a plain pointer to what mPref owns; cleanup() has to clear it before the
        // object goes.
        AppModule::gPref = mPref.get();
        mMessages = std::make_unique<RecordingMessageService>();
        mEditor = std::make_unique<StubProgramEditor>();
        // The folder is a member and outlives the single test, so the file is written anew each
        // time. The local QFile closes at the end of init(), which puts the content on disk before
        // a window uses it.
        QVERIFY(mFolder.isValid());
        mFile = mFolder.filePath("UpTemp.TXT");
        QFile write(mFile);
        QVERIFY(write.open(QIODevice::WriteOnly));
        write.write("10 PRINT \"UP\"\n");
    }
    void cleanup()
    {
        // The window goes first, since it was opened on the editor deleted below. If it has
        // already closed and deleted itself, the QPointer is null and the delete does nothing.
        delete mWindow.data();
        OnlineUrl::SetFlashAirBaseURL(QString());
        // The limits are process-wide like the card's address; left in place, a bound of 1 second
        // would strike in later tests.
        CurlLimits::Set({});
        mEditor.reset();
        mMessages.reset();
        // Cleared before the object is deleted, so that the global never points at freed
        // preferences.
        AppModule::gPref = nullptr;
        mPref.reset();
    }

    void theWindowOpensFilledFromTheEditor_data()
    {
        QTest::addColumn<QString>("ftpURL");
        QTest::addColumn<QString>("site");
        QTest::newRow("its FTP site") << "ftp://up.example/d/" << "ftp://up.example/d/";
        QTest::newRow("the download site when it has none") << "" << "http://down.example/d/";
    }
    void theWindowOpensFilledFromTheEditor()
    {
        QFETCH(QString, ftpURL);
        // The first value is the download site and the third the FTP site. With the third empty,
        // the window shows the first.
        mEditor->SetOnlineAccess({"http://down.example/d/", "7.bin", ftpURL, "ichigo", "pw", true});
        UpWin* window = Open();
        QTEST(window->SiteCB()->currentText(), "site");
        QCOMPARE(window->NameCB()->currentText(), QStringLiteral("7.bin"));
        QCOMPARE(window->UserNameEF()->text(), QStringLiteral("ichigo"));
        QCOMPARE(window->PassowrdEF()->text(), QStringLiteral("pw"));
        QCOMPARE(window->PassowrdEF()->echoMode(), QLineEdit::Password);
        QCOMPARE(window->mFile(), mFile);
        QVERIFY(window->StartPB()->isEnabled());
    }

    // Without a file name the upload cannot start, although site and account are there.
    void aNewEditorWaitsForAName()
    {
        mEditor->SetOnlineAccess({QString(), QString(), "ftp://up.example/", "u", "p", true});
        UpWin* window = Open();
        QVERIFY(!window->StartPB()->isEnabled());
        // Emitting the signal by hand stands in for the user choosing the first menu entry, which
        // fills the name list.
        window->PopupMenu1()->activated(0);
        // A combo box makes its first item current when it is filled from empty. The name must
        // stay empty all the same, or 0.txt would look like the user's choice.
        QVERIFY(window->NameCB()->currentText().isEmpty());
        QCOMPARE(window->NameCB()->itemText(0), QStringLiteral("0.txt"));
        QTest::keyClicks(window->NameCB()->lineEdit(), "5.txt");
        QVERIFY(window->StartPB()->isEnabled());
    }

    void aChosenSiteBringsItsOwnAccount()
    {
        // Without download sites nothing can fill index 1, so the rows show the stored sites 0 and
        // 2, and row 1 differs from its stored index.
        mPref->mDwnURL = {};
        mPref->mFtpURL[0] = "ftp://a/";
        mPref->mFtpURL[2] = "ftp://c/";
        mPref->mFtpUsr[0] = "user-a";
        mPref->mFtpUsr[2] = "user-c";
        mPref->mFtpPwd[0] = "pw-a";
        mPref->mFtpPwd[2] = "pw-c";
        mPref->mLastFtpURL = "ftp://a/";
        mEditor->SetOnlineAccess({QString(), "1.bin", "ftp://a/", "user-a", "pw-a", true});
        UpWin* window = Open();
        QCOMPARE(window->SiteCB()->itemText(1), QStringLiteral("ftp://c/"));
        window->SiteCB()->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
        // test emits it.
        window->SiteCB()->activated(1);
        // The account comes from stored index 2. Read at the row number 1, it would be that of an
        // entry this test leaves unset.
        QCOMPARE(window->UserNameEF()->text(), QStringLiteral("user-c"));
        QCOMPARE(window->PassowrdEF()->text(), QStringLiteral("pw-c"));
    }

    void theButtonsAndTheCardBoxFollowEveryEditOfTheSite()
    {
        mEditor->SetOnlineAccess({QString(), "1.bin", "ftp://a/", "u", "p", true});
        UpWin* window = Open();
        QVERIFY(!window->FlashAirCB()->isChecked());
        window->SiteCB()->setEditText(QString());
        QVERIFY(!window->StartPB()->isEnabled());
        // Typed key by key, so the window has to follow the text as it grows, not just a finished
        // choice from the list.
        QTest::keyClicks(window->SiteCB()->lineEdit(), "http://flashair/games/");
        QVERIFY(window->StartPB()->isEnabled());
        QVERIFY(window->FlashAirCB()->isChecked());
        // For a card the account fields are locked; the card upload below checks that no account
        // is sent.
        QVERIFY(!window->UserNameEF()->isEnabled());
        QVERIFY(!window->PassowrdEF()->isEnabled());
    }

    void anFtpUploadStoresTheFileAndWritesBack()
    {
        // The blank and the quotes in the password check that it reaches curl unchanged, whatever
        // quoting lies on the way.
        LoopbackFtpServer ftp("halvick", "s3cret \"pw\"");
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        mEditor->SetOnlineAccess({QString(), "105.txt", ftp.base() + "games/", "halvick", "s3cret \"pw\"", true});
        UpWin* window = Open();
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        // Checked straight after the click, before the event loop has turned: the controls are
        // locked at once, so a second click cannot start a second upload.
        QVERIFY(!window->StartPB()->isEnabled());
        QVERIFY(!window->SiteCB()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(window->ErrLV()->text(), QStringLiteral("Success!!!"), kUploadWaitMs);
        QCOMPARE(window->Progress()->value(), 100);
        QFile stored(ftp.folder() + "/games/105.txt");
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), QByteArray("10 PRINT \"UP\"\n"));
        // Site and name go back to the editor; site and account go to the preferences held in
        // memory, the password included.
        QCOMPARE(mEditor->onlineAccess().mFtpURL, ftp.base() + "games/");
        QCOMPARE(mEditor->onlineAccess().mUpName, QStringLiteral("105.txt"));
        QCOMPARE(mPref->mLastFtpURL, ftp.base() + "games/");
        QCOMPARE(mPref->mLastFtpUsr, QStringLiteral("halvick"));
        QCOMPARE(mPref->mLastFtpPwd, QStringLiteral("s3cret \"pw\""));
        QFile prefs(PreferClass::PreferFile());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        // The search uses just the part of the password before the blank and the quotes, because
        // escaping those in the file could hide it from a search for the whole.
        QVERIFY(!prefs.readAll().contains("s3cret"));
        // The window is still there right after the success and goes by itself later. The QPointer
        // turns null when it is deleted; three times the delay leaves room for a slow machine.
        QVERIFY(!mWindow.isNull());
        QTRY_VERIFY_WITH_TIMEOUT(mWindow.isNull(), 3 * UpWin::kCloseDelayMs);
        QVERIFY(mMessages->messages.isEmpty());
    }

    void aFailedUploadStaysOpenInRedAndSaysWhy()
    {
        LoopbackFtpServer ftp("halvick", "right");
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        mEditor->SetOnlineAccess({QString(), "105.txt", ftp.base(), "halvick", "wrong", true});
        UpWin* window = Open();
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kUploadWaitMs);
        // 67 is curl's exit code for a refused login.
        QCOMPARE(window->ErrLV()->text(), QStringLiteral("Error!!!...#67"));
        QVERIFY(window->ErrLV()->styleSheet().contains("255, 0, 0"));
        // The text searched for is the password that was tried, which must not show up in the
        // message.
        QVERIFY(!mMessages->messages.at(0).explanation.contains("wrong"));
        // Waiting twice the closing delay with the event loop running would catch a window that
        // closes after a failure too.
        QTest::qWait(2 * UpWin::kCloseDelayMs);
        QVERIFY(!mWindow.isNull());
        QVERIFY(window->StartPB()->isEnabled());
    }

    void aFlashAirUploadStoresTheFileUnderTheChosenName()
    {
        LoopbackHttpServer card(LoopbackHttpServer::FlashAirCard());
        // The site is recognised as the card by this address, so it must be set before the window
        // opens; that is why the box is already checked below.
        OnlineUrl::SetFlashAirBaseURL(card.base());
        mEditor->SetOnlineAccess({QString(), "12.txt", card.base() + "games/", "nobody", "nothing", true});
        UpWin* window = Open();
        QVERIFY(window->FlashAirCB()->isChecked());
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QVERIFY(!window->StartPB()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(window->ErrLV()->text(), QStringLiteral("Success!!!"), kUploadWaitMs);
        // The file goes out as the last of four requests. The third names the target folder, taken
        // from the site without its closing slash.
        QCOMPARE(card.requests().size(), 4);
        QCOMPARE(card.requests().at(2).path, QByteArray("/upload.cgi?UPDIR=/games"));
        // The form carries the name chosen in the window, not UpTemp.TXT, the name of the file on
        // disk.
        QVERIFY(card.requests().at(3).body.contains("filename=\"12.txt\""));
        QVERIFY(card.requests().at(3).body.contains("10 PRINT \"UP\"\n"));
        // The editor does hold an account here, so this shows that the card upload leaves it out.
        for (const LoopbackHttpServer::Request& request : card.requests())
            QVERIFY(!request.headers.contains("authorization"));
        QTRY_VERIFY_WITH_TIMEOUT(mWindow.isNull(), 3 * UpWin::kCloseDelayMs);
    }

    void aCardThatRefusesIsReported_data()
    {
        QTest::addColumn<QByteArray>("refuse");
        QTest::addColumn<QByteArray>("refusal");
        QTest::addColumn<int>("requests");
        // The write protection is the first request, so a refusal there leaves the count at 1:
        // nothing more is sent after a refused step.
        QTest::newRow("ERROR to the write protection") << QByteArray("WRITEPROTECT") << QByteArray("ERROR") << 1;
        // The answer contains the letters "success", so looking for that word alone would take
        // this refusal for a success. The file is the fourth request, hence 4.
        QTest::newRow("a page saying Upload unsuccessful to the file")
            << QByteArray("file") << QByteArray("Upload unsuccessful") << 4;
    }
    void aCardThatRefusesIsReported()
    {
        QFETCH(QByteArray, refuse);
        QFETCH(QByteArray, refusal);
        LoopbackHttpServer card(LoopbackHttpServer::FlashAirCard(refuse, refusal));
        OnlineUrl::SetFlashAirBaseURL(card.base());
        mEditor->SetOnlineAccess({QString(), "12.txt", card.base(), QString(), QString(), true});
        UpWin* window = Open();
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kUploadWaitMs);
        QVERIFY(window->ErrLV()->text().startsWith("Error!!!...#"));
        // The message ends with the card's own answer, so the user can read what it said.
        QVERIFY(mMessages->messages.at(0).explanation.endsWith(": " + refusal));
        // The size is cast because QTEST needs the same type as the int column.
        QTEST(int(card.requests().size()), "requests");
    }

    void anFtpUploadThatStallsOrDragsIsStopped_data()
    {
        QTest::addColumn<int>("readBytesPerSecond");
        QTest::addColumn<int>("fileBytes");
        QTest::addColumn<int>("stallSeconds");
        QTest::addColumn<int>("overallSeconds");
        QTest::addColumn<QString>("says");
        // Larger than what the sockets between curl and the server hold, so
        // the server's pace is what curl sees.
        const int large = 16 * 1024 * 1024;
        // At one byte a second the buffers fill and then curl can send practically nothing. The
        // overall bound of 600 seconds is out of reach, so the stall bound must be the one that
        // strikes.
        QTest::newRow("a server that stops taking the file")
            << 1 << large << 1 << 600 << "Nothing was transferred for 1 seconds";
        // 16 MiB at 100,000 bytes a second would take about 168 seconds, far more than the 2
        // allowed. Data keeps flowing, and the stall bound of 600 seconds stays out of the way.
        QTest::newRow("a server too slow for the overall bound")
            << 100 * 1000 << large << 600 << 2 << "longer than 2 seconds";
    }
    void anFtpUploadThatStallsOrDragsIsStopped()
    {
        QFETCH(int, readBytesPerSecond);
        QFETCH(int, fileBytes);
        QFETCH(int, stallSeconds);
        QFETCH(int, overallSeconds);
        // The download size keeps its default; only the two times change. This has to come before
        // the click that starts curl.
        CurlLimits::Set({CurlLimits::Limits().maxDownloadBytes, stallSeconds, overallSeconds});
        LoopbackFtpServer ftp("halvick", "pw", readBytesPerSecond);
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        // Opening for writing empties the small file from init(). It is closed before the upload,
        // so that all bytes are on disk when curl reads them.
        QFile write(mFile);
        QVERIFY(write.open(QIODevice::WriteOnly));
        write.write(QByteArray(fileBytes, '1'));
        write.close();
        mEditor->SetOnlineAccess({QString(), "105.txt", ftp.base(), "halvick", "pw", true});
        UpWin* window = Open();
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kUploadWaitMs);
        // 28 is curl's exit code for a timeout of any kind, so the number is the same in both rows
        // and the text has to say which bound struck.
        QCOMPARE(window->ErrLV()->text(), QStringLiteral("Error!!!...#28"));
        QFETCH(QString, says);
        QVERIFY2(mMessages->messages.at(0).explanation.contains(says),
                 qPrintable(mMessages->messages.at(0).explanation));
        QVERIFY(window->StartPB()->isEnabled());
    }

    // Every step at which an FTP server can stop answering, in the order an
    // upload meets them. Until the login is through the connection bound
    // holds (a port that never takes the connection: tst_curlrun); after
    // it, the stall bound, also while the data connection is never taken
    // and while the program, whole in the sockets' buffers, waits for the
    // reply that it is stored.
    void anFtpServerThatStopsAnsweringIsLeftAtABound_data()
    {
        using Quirk = LoopbackFtpServer::Quirk;
        QTest::addColumn<bool>("greets");
        QTest::addColumn<int>("quirk");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("connectSeconds");
        QTest::addColumn<int>("stallSeconds");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("says");
        const QString connectionNotMade = "connection to the server was not made within 1 seconds";
        const QString stalled = "Nothing was transferred for 1 seconds";
        // Builds one row. The quirk travels as an int, because the column type must be known to
        // Qt's meta-type system; greets is true unless a row says otherwise.
        auto row = [](const char* name, Quirk quirk, const QString& folder, int connectSeconds, int stallSeconds,
                      const QString& result, const QString& says, bool greets = true) {
            QTest::newRow(name) << greets << int(quirk) << folder << connectSeconds << stallSeconds << result << says;
        };
        // In the first two rows the connection bound is 1 second and the stall bound 600; from the
        // third row on they are swapped. A step guarded by the wrong bound would outlast the
        // test's wait and fail.
        row("never greets", Quirk::None, "", 1, 600, "Error!!!...#28", connectionNotMade, false);
        row("ignores the login", Quirk::IgnoresLogin, "", 1, 600, "Error!!!...#28", connectionNotMade);
        row("ignores the change into the folder", Quirk::IgnoresCwd, "games/", 600, 1, "Error!!!...#28", stalled);
        // new/ is not there, unlike games/, which the test makes beforehand, so the upload has to
        // ask for the folder to be made and runs into the silence there.
        row("ignores the making of the folder", Quirk::IgnoresMkd, "new/", 600, 1, "Error!!!...#28", stalled);
        row("ignores the extended passive mode", Quirk::IgnoresEpsv, "", 600, 1, "Error!!!...#28", stalled);
        // The server turns the extended mode down, so curl falls back on the plain one, and that
        // request is the one left unanswered.
        row("refuses the extended and ignores the plain passive mode", Quirk::IgnoresPasv, "", 600, 1,
            "Error!!!...#28", stalled);
        row("never takes the data connection", Quirk::NeverOpensDataConnection, "", 600, 1, "Error!!!...#28",
            stalled);
        row("ignores the store command", Quirk::IgnoresStor, "", 600, 1, "Error!!!...#28", stalled);
        row("never says the file is stored", Quirk::WithholdsFinalReply, "", 600, 1, "Error!!!...#28", stalled);
        // A bound of some seconds: the loopback server answers from this
        // process, which a loaded machine may hold up for a second.
        row("ignores the leave-taking once the file is stored", Quirk::IgnoresQuit, "games/", 600, 5, "Success!!!",
            "");
    }
    void anFtpServerThatStopsAnsweringIsLeftAtABound()
    {
        QFETCH(bool, greets);
        QFETCH(int, quirk);
        QFETCH(QString, folder);
        QFETCH(int, connectSeconds);
        QFETCH(int, stallSeconds);
        // The overall bound stays at 600 seconds in each row, so it cannot be what ends an upload
        // here.
        CurlLimits::Limits limits{CurlLimits::Limits().maxDownloadBytes, stallSeconds, 600};
        limits.connectSeconds = connectSeconds;
        CurlLimits::Set(limits);
        LoopbackFtpServer ftp("halvick", "pw", 0, LoopbackFtpServer::Quirk(quirk));
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        // The port listens, so curl's connection is made, but nothing ever writes the greeting.
        // listen() picks a free port and must therefore run before serverPort() is read below.
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        const QString site = greets ? ftp.base() : QStringLiteral("ftp://127.0.0.1:%1/").arg(silent.serverPort());
        // Made for each row, so that a change into games/ can succeed where the server answers it.
        QVERIFY(QDir(ftp.folder()).mkdir("games"));
        mEditor->SetOnlineAccess({QString(), "105.txt", site + folder, "halvick", "pw", true});
        UpWin* window = Open();
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QFETCH(QString, result);
        QFETCH(QString, says);
        // Waits for the label, not for a message, since the row that succeeds shows no message.
        QTRY_COMPARE_WITH_TIMEOUT(window->ErrLV()->text(), result, kUploadWaitMs);
        // An empty text marks the row in which the upload succeeds: the file must be stored whole,
        // and the window must close without a message although the server ignored the farewell.
        if (says.isEmpty()) {
            QFile stored(ftp.folder() + "/" + folder + "105.txt");
            QVERIFY(stored.open(QIODevice::ReadOnly));
            QCOMPARE(stored.readAll(), QByteArray("10 PRINT \"UP\"\n"));
            QTRY_VERIFY_WITH_TIMEOUT(mWindow.isNull(), 3 * UpWin::kCloseDelayMs);
            QVERIFY(mMessages->messages.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kUploadWaitMs);
        QVERIFY2(mMessages->messages.at(0).explanation.contains(says),
                 qPrintable(mMessages->messages.at(0).explanation));
        QVERIFY(window->StartPB()->isEnabled());
    }

    void aMissingCurlIsReported()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // An empty folder as the whole search path means that curl cannot be found. No connection
        // is tried, so the address only has to be acceptable.
        qputenv("PATH", empty.path().toLocal8Bit());
        mEditor->SetOnlineAccess({QString(), "1.txt", "ftp://127.0.0.1:1/", "u", "p", true});
        UpWin* window = Open();
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        // Put back before the first check, because a failing check leaves the function at once and
        // later tests would then run without curl.
        qputenv("PATH", path);
        // Compared without waiting: the failed start is reported while the click is still being
        // handled.
        QCOMPARE(mMessages->messages.size(), 1);
        QVERIFY(mMessages->messages.at(0).explanation.contains("curl"));
        QVERIFY(window->StartPB()->isEnabled());
        // The site is kept as the last used one although no upload ran, so it does not depend on
        // the result.
        QCOMPARE(mPref->mLastFtpURL, QStringLiteral("ftp://127.0.0.1:1/"));
    }

    void anOnlineSaveHandsItsWrittenFileOver()
    {
        UpWin::Register();
        mEditor->SetOnlineAccess({QString(), "1.txt", "ftp://127.0.0.1:1/", "u", "p", true});
        QStringList shown;
        // HandOff shows the window modally and does not return before it closes. The timer must
        // therefore be set first; it fires inside the window's own event loop, notes the file and
        // closes the window.
        QTimer::singleShot(0, this, [&shown] {
            if (auto* window = qobject_cast<UpWin*>(QApplication::activeModalWidget())) {
                shown << window->mFile();
                window->close();
            }
        });
        QVERIFY(OnlineUpload::HandOff(*mEditor, mFile, true));
        // Exactly one entry: the window came up once, and with the file that was saved.
        QCOMPARE(shown, QStringList{mFile});
        // A file that was not written is not handed over. No timer is waiting here, so a window
        // shown by mistake would block the test.
        QVERIFY(!OnlineUpload::HandOff(*mEditor, mFile, false));
        OnlineAccess offline = mEditor->onlineAccess();
        // Written this time, but the editor is no longer online, which is enough to refuse.
        offline.online = false;
        mEditor->SetOnlineAccess(offline);
        QVERIFY(!OnlineUpload::HandOff(*mEditor, mFile, true));
        // This window was not made through Open(), so mWindow is null and cleanup() would not
        // delete it. The registration is taken back too, so that later tests start without it.
        delete UpWin::instance();
        WindowDirectory::Unregister(WindowName::UpWin);
    }

private:
    // The editor's access must be set before this call, because the window fills itself from it.
    // show() returns at once. The plain pointer given back dangles once the window has closed
    // itself; after a success only mWindow may be asked.
    UpWin* Open()
    {
        mWindow = UpWin::Prepare(mEditor.get(), mFile);
        mWindow->show();
        return mWindow;
    }

    std::unique_ptr<PreferClass> mPref;
    std::unique_ptr<RecordingMessageService> mMessages;
    std::unique_ptr<StubProgramEditor> mEditor;
    QTemporaryDir mFolder;
    QString mFile;
    // The window can delete itself, so it is watched and not owned; a null pointer is how the
    // tests see that it has closed.
    QPointer<UpWin> mWindow;
};

HALVICK_TEST_MAIN(TstUpWin)
#include "tst_upwin.moc"
