// The download window against a loopback web server and real curl: the lists
// come from the preferences, the buttons follow every edit, a download opens
// a new editor that knows its site, name and FTP account and is online; a
// failure (not found, refused, a web page, a redirection that leads nowhere)
// opens nothing and says so; a second download never writes over the first;
// the local file keeps the base name only; closing the window stops curl; a
// missing curl is reported. A download that grows past its size bound,
// stalls or takes too long is stopped and says which, and so is one from an
// FTP site that stops answering at any step after the login; nothing
// half-written stays in the Temp folder after a failure, Cancel or the
// window closing; the error code is read whole.

#include "loopbackftpserver.h"
#include "loopbackhttpserver.h"
#include "online/curllimits.h"
#include "online/downloadfile.h"
#include "online/dwnwin.h"
#include "onlinestubs.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "support/testenvironment.h"
#include "testfiles.h"
#include "app/windowdirectory.h"
#include "testmain.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Ceiling for waits on a real curl process. The QTRY macros return as soon as their condition
// holds, so the full 20 seconds pass only when a test fails.
constexpr int kDownloadWaitMs = 20000;
// A size bound small enough for a quick test.
constexpr qint64 kSmallBound = 1024 * 1024;

// Sets just the three fields the tests share; the others keep their defaults, so a caller can add
// a stall or a stream to the returned reply before handing it to the server.
LoopbackHttpServer::Reply Answer(int status, const QByteArray& type, const QByteArray& body)
{
    LoopbackHttpServer::Reply reply;
    reply.status = status;
    reply.contentType = type;
    reply.body = body;
    return reply;
}

// Returns the entries in display order, so one comparison covers their order, their number and the
// absence of blank rows.
QStringList Rows(QComboBox* box)
{
    QStringList rows;
    for (int i = 0; i < box->count(); ++i)
        rows << box->itemText(i);
    return rows;
}

} // namespace

// Qt Test calls init and cleanup around every test function and every data row, so each case
// starts with new preferences, a new palette and a new message recorder. A test drives the window
// through its widgets, then reads the outcome from the editors the palette stub collected and the
// messages recorded.
class TstDwnWin : public QObject {
    Q_OBJECT
private slots:
    // The preferences are published through gPref before a test can open the window, which takes
    // its lists from them.
    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPref = std::make_unique<PreferClass>();
        AppModule::gPref = mPref.get();
        mPalette = std::make_unique<StubOpeningPalette>();
        // The lambda reads mPalette at the time of the lookup, so the registration must be taken
        // back before the palette is destroyed; cleanup does this.
        WindowDirectory::Register<ToolPalette>([this] { return mPalette.get(); });
        mMessages = std::make_unique<RecordingMessageService>();
    }
    // Runs after a failed check too, so it has to cope with a window or editors left at any stage.
    // Window and editors go first, while the preferences, palette and message recorder they may
    // still use exist.
    void cleanup()
    {
        // The pointer is null when the window has already deleted itself, as it does after a
        // successful download.
        if (DwnWin* window = mWindow.data())
            delete window;
        for (const QPointer<StubProgramEditor>& editor : mPalette->editors)
            delete editor.data();
        WindowDirectory::Unregister(WindowName::toolwin);
        // Replaces the bounds a test has set; otherwise a one-second stall bound would carry over
        // into the next test.
        CurlLimits::Set({});
        mMessages.reset();
        mPalette.reset();
        // Cleared before the object is destroyed, so the global pointer never refers to freed
        // preferences.
        AppModule::gPref = nullptr;
        mPref.reset();
    }

    void theListsComeFromThePreferences()
    {
        // Slot 1 stays blank between two filled slots: the list must leave it out, which puts slot
        // 2 on row 1. The last address differs from that entry only in the case of one letter, and
        // row 1 must still be selected.
        mPref->mDwnURL = {};
        mPref->mDwnURL[0] = "http://a/";
        mPref->mDwnURL[2] = "http://b/";
        mPref->mLastDwnURL = "http://B/";
        DwnWin* window = Open();
        QCOMPARE(Rows(window->SiteCB()), (QStringList{"http://a/", "http://b/"}));
        QCOMPARE(window->SiteCB()->currentIndex(), 1);
        QCOMPARE(window->NameCB()->count(), 132);
        QCOMPARE(window->NameCB()->currentText(), QStringLiteral("0.bin"));
        // Emits the signal directly, as a pick by the user would; setting the index from code does
        // not emit activated. Row 0 switches the names from .bin to .txt, and the index then
        // returns to -1, so the box shows no lasting choice.
        window->TxtBinPM()->activated(0);
        QCOMPARE(window->NameCB()->currentText(), QStringLiteral("0.txt"));
        QCOMPARE(window->TxtBinPM()->currentIndex(), -1);
    }

    // Covers edits made from code as well as a real keystroke, since the buttons have to follow
    // both.
    void theButtonsFollowEveryEdit()
    {
        DwnWin* window = Open();
        QVERIFY(window->StartPB()->isEnabled());
        window->SiteCB()->setEditText(QString());
        QVERIFY(!window->StartPB()->isEnabled());
        QVERIFY(!window->ShowURLPB()->isEnabled());
        QTest::keyClicks(window->SiteCB()->lineEdit(), "h");
        QVERIFY(window->StartPB()->isEnabled());
        // The site still holds the typed "h" here, so an empty name must be enough to disable the
        // start button.
        window->NameCB()->setEditText(QString());
        QVERIFY(!window->StartPB()->isEnabled());
    }

    void aDownloadOpensAnOnlineEditorWithTheSitesAccount()
    {
        LoopbackHttpServer server(
            [](const LoopbackHttpServer::Request&) { return Answer(200, "text/plain", "10 PRINT \"HI\"\n"); });
        const QString site = server.base() + "files/";
        // With slots 0 and 2 filled, the second site is row 1 of the list but slot 2 of the
        // preferences. Taking the row number for the slot would read slot 1 and lose the FTP
        // account, which the checks below would show.
        mPref->mDwnURL = {};
        mPref->mDwnURL[0] = "http://other/";
        mPref->mDwnURL[2] = site;
        mPref->mFtpURL[2] = "ftp://upload.example/files/";
        mPref->mFtpUsr[2] = "ichigo";
        mPref->mFtpPwd[2] = "s3cret-word";
        DwnWin* window = Open();
        window->SiteCB()->setCurrentIndex(1);
        window->NameCB()->setEditText("105.txt");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        // The click only starts curl, so the result has to be waited for while the event loop
        // runs.
        QTRY_COMPARE_WITH_TIMEOUT(mPalette->editors.size(), 1, kDownloadWaitMs);
        StubProgramEditor* editor = mPalette->editors.at(0);
        QCOMPARE(editor->request.text.toLatin1(), QByteArray("10 PRINT \"HI\"\n"));
        QCOMPARE(QFileInfo(editor->request.filePath).fileName(), QStringLiteral("105.txt"));
        QVERIFY(editor->request.filePath.startsWith(DownloadFile::TempFolder() + '/'));
        QCOMPARE(editor->onlineAccess().mDwnURL, site);
        QCOMPARE(editor->onlineAccess().mUpName, QStringLiteral("105.txt"));
        QCOMPARE(editor->onlineAccess().mFtpURL, QStringLiteral("ftp://upload.example/files/"));
        QCOMPARE(editor->onlineAccess().mFtpUsr, QStringLiteral("ichigo"));
        QCOMPARE(editor->onlineAccess().mFtpPwd, QStringLiteral("s3cret-word"));
        QVERIFY(editor->onlineAccess().online);
        // The server saw the site address with the name appended: "files/" and "105.txt" give
        // /files/105.txt.
        QCOMPARE(server.requests().at(0).path, QByteArray("/files/105.txt"));
        // The window goes away by itself after a success, possibly a little later than the editor
        // appears, hence the second wait.
        QTRY_VERIFY(mWindow.isNull());
        QCOMPARE(mPref->mLastDwnURL, site);
        QVERIFY(mMessages->messages.isEmpty());
        // Opening the file proves that the preferences were written; the password must not appear
        // in it as plain text.
        QFile prefs(PreferClass::PreferFile());
        QVERIFY(prefs.open(QIODevice::ReadOnly));
        QVERIFY(!prefs.readAll().contains("s3cret-word"));
    }

    // The address is typed, not picked from the list, so no FTP address is handed over, yet the
    // editor still counts as online.
    void aTypedSiteKeepsTheEditorsAccount()
    {
        LoopbackHttpServer server(
            [](const LoopbackHttpServer::Request&) { return Answer(200, "text/plain", "10 END\n"); });
        DwnWin* window = Open();
        window->SiteCB()->setEditText(server.base());
        window->NameCB()->setEditText("1.txt");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mPalette->editors.size(), 1, kDownloadWaitMs);
        QVERIFY(mPalette->editors.at(0)->onlineAccess().mFtpURL.isEmpty());
        QVERIFY(mPalette->editors.at(0)->onlineAccess().online);
    }

    // A bound that a row does not test is set to 600 seconds, far beyond the 20-second wait, so it
    // cannot end the download in place of the one under test. An empty last column matches any
    // explanation; those rows check only that one message came.
    void aFailedDownloadOpensNothingAndSaysSo_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("stallSeconds");
        QTest::addColumn<int>("overallSeconds");
        QTest::addColumn<QString>("says");
        QTest::newRow("not found") << "404" << 600 << 600 << "404";
        QTest::newRow("a web page") << "html" << 600 << 600 << "";
        QTest::newRow("a web page without its type") << "doctype" << 600 << 600 << "";
        QTest::newRow("refused connection") << "refused" << 600 << 600 << "";
        QTest::newRow("a redirection that leads nowhere") << "302" << 600 << 600 << "redirection (302)";
        QTest::newRow("a body without a length past the size bound") << "stream" << 600 << 600 << "larger than";
        QTest::newRow("a server that stalls") << "stall" << 1 << 600 << "Nothing was transferred for 1 seconds";
        QTest::newRow("a server too slow for the overall bound") << "dribble" << 600 << 2 << "longer than 2 seconds";
    }
    // The text in "what" selects the server's behaviour, and all rows then share the same checks:
    // one message, no editor, a window ready for another try and an empty Temp folder.
    void aFailedDownloadOpensNothingAndSaysSo()
    {
        QFETCH(QString, what);
        QFETCH(int, stallSeconds);
        QFETCH(int, overallSeconds);
        // The order is size bound, stall seconds, overall seconds. It is set before the click so
        // that curl starts under these limits.
        CurlLimits::Set({kSmallBound, stallSeconds, overallSeconds});
        LoopbackHttpServer server([what](const LoopbackHttpServer::Request&) {
            if (what == "404")
                return Answer(404, "text/html", "<html>gone</html>");
            if (what == "html")
                return Answer(200, "text/html", "<html><body>Welcome</body></html>");
            if (what == "302")
                return Answer(302, "text/plain", "Found. Redirecting to nowhere\n");
            LoopbackHttpServer::Reply reply = Answer(200, "application/octet-stream", "10 PRINT 1\n");
            // One chunk of 64 KiB is far below the 1 MiB bound; sixteen of them reach it, so only
            // a continuing stream can exceed it.
            if (what == "stream")
                reply.stream = QByteArray(64 * 1024, 'x');
            else if (what == "stall")
                reply.stall = true;
            else if (what == "dribble") {
                // One byte every 100 ms is about 20 bytes in the two seconds allowed. That is too
                // little for the size bound and too steady for the stall bound, which leaves only
                // the overall bound to act.
                reply.stream = "x";
                reply.streamEveryMs = 100;
            } else {
                // The page is sent as application/octet-stream, so only its content gives it away.
                // The "refused" row would also land here, but its address points at another port
                // and never reaches this server.
                reply.body = "<!DOCTYPE html><html></html>";
            }
            return reply;
        });
        QString base = server.base();
        QTcpServer closed;
        if (what == "refused") {
            // Listening without a port number lets the system choose a free one. Closing the
            // socket again leaves an address where nothing listens, so the connection is refused.
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            base = QStringLiteral("http://127.0.0.1:%1/").arg(closed.serverPort());
            closed.close();
        }
        DwnWin* window = Open();
        window->SiteCB()->setEditText(base);
        window->NameCB()->setEditText("3.txt");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kDownloadWaitMs);
        QVERIFY(mPalette->editors.isEmpty());
        // Unlike after a success, the window stays open with its controls enabled, so the user can
        // correct the entry and try again.
        QVERIFY(!mWindow.isNull());
        QVERIFY(window->StartPB()->isEnabled());
        QVERIFY(window->SiteCB()->isEnabled());
        QVERIFY(window->ErrLV()->text().startsWith("Error!!!...#"));
        QFETCH(QString, says);
        QVERIFY2(mMessages->messages.at(0).explanation.contains(says),
                 qPrintable(mMessages->messages.at(0).explanation));
        QVERIFY(window->mFile().isEmpty());
        // Lists folders as well as files, because a download gets its own folder below Temp and
        // that must vanish too.
        QCOMPARE(QDir(DownloadFile::TempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        // The code is read whole: the label holds its text and lies clear of
        // the progress bar.
        QLabel* label = window->ErrLV();
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
        // Both rectangles are relative to the parent widget, so this comparison is meaningful only
        // while label and bar share the same parent.
        QVERIFY(!label->geometry().intersects(window->Progress()->geometry()));
    }

    // An FTP site that stops answering after the login, at any step a
    // download meets, is left at the stall bound; one that only leaves the
    // leave-taking unanswered has delivered the file, which opens.
    void anFtpSiteThatStopsAnsweringIsLeftAtTheStallBound_data()
    {
        using Quirk = LoopbackFtpServer::Quirk;
        // Passed as a plain int, which Qt Test can store without a metatype declaration for the
        // enum; the test casts it back.
        QTest::addColumn<int>("quirk");
        QTest::addColumn<bool>("opens");
        QTest::newRow("ignores the change into the folder") << int(Quirk::IgnoresCwd) << false;
        QTest::newRow("ignores the extended passive mode") << int(Quirk::IgnoresEpsv) << false;
        QTest::newRow("refuses the extended and ignores the plain passive mode") << int(Quirk::IgnoresPasv) << false;
        QTest::newRow("never takes the data connection") << int(Quirk::NeverOpensDataConnection) << false;
        QTest::newRow("ignores the retrieve command") << int(Quirk::IgnoresRetr) << false;
        // All bytes may have arrived here, but without the closing reply the transfer is not known
        // to be complete, so it counts as a failure.
        QTest::newRow("never says the transfer is complete") << int(Quirk::WithholdsFinalReply) << false;
        QTest::newRow("ignores the leave-taking") << int(Quirk::IgnoresQuit) << true;
    }
    // Each row makes the server fall silent at one step. Rows that fail must end with curl's
    // timeout code and leave no file; the one that opens must deliver the whole text without a
    // message.
    void anFtpSiteThatStopsAnsweringIsLeftAtTheStallBound()
    {
        QFETCH(int, quirk);
        QFETCH(bool, opens);
        // Where the file arrives, a busy machine may let a second pass between
        // two steps of the dialogue: only the unanswered leave-taking is to
        // meet the bound, which waits a little longer there.
        CurlLimits::Limits limits{kSmallBound, opens ? 5 : 1, 600};
        // Keeps the separate connection bound out of play, so that the stall bound is what ends
        // the dialogue.
        limits.connectSeconds = 600;
        CurlLimits::Set(limits);
        LoopbackFtpServer ftp("anonymous", QString(), 0, LoopbackFtpServer::Quirk(quirk));
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        // The file lies in a subfolder so that the download includes a change of folder, the step
        // the first row leaves unanswered.
        QVERIFY(QDir(ftp.folder()).mkdir("games"));
        QVERIFY(TestFiles::WriteAll(ftp.folder() + "/games/3.txt", "10 PRINT 3\n"));
        DwnWin* window = Open();
        window->SiteCB()->setEditText(ftp.base() + "games/");
        window->NameCB()->setEditText("3.txt");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        if (opens) {
            QTRY_COMPARE_WITH_TIMEOUT(mPalette->editors.size(), 1, kDownloadWaitMs);
            QCOMPARE(mPalette->editors.at(0)->request.text, QStringLiteral("10 PRINT 3\n"));
            QVERIFY(mMessages->messages.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(mMessages->messages.size(), 1, kDownloadWaitMs);
        // 28 is curl's exit code for an operation that timed out.
        QCOMPARE(window->ErrLV()->text(), QStringLiteral("Error!!!...#28"));
        QVERIFY2(mMessages->messages.at(0).explanation.contains("Nothing was transferred for 1 seconds"),
                 qPrintable(mMessages->messages.at(0).explanation));
        QVERIFY(mPalette->editors.isEmpty());
        QCOMPARE(QDir(DownloadFile::TempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    void stoppingADownloadLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("the close box") << "close";
        QTest::newRow("the window going") << "delete";
    }
    void stoppingADownloadLeavesNothingBehind()
    {
        QFETCH(QString, how);
        // Sends 64 KiB and then goes silent, so the file on disk has content while curl is still
        // running.
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply = Answer(200, "text/plain", QByteArray(64 * 1024, '1'));
            reply.stall = true;
            return reply;
        });
        DwnWin* window = Open();
        window->SiteCB()->setEditText(server.base());
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        // Waits until bytes have reached the disk; stopping earlier would leave nothing to clean
        // up and the test would prove little.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(window->mFile()).size() > 0, kDownloadWaitMs);
        if (how == "cancel")
            QTest::mouseClick(window->CancelPB(), Qt::LeftButton);
        else if (how == "close")
            window->close();
        else
            delete window;
        // Checked without waiting: the partial file must be gone by the time the click, close or
        // delete returns. The server learns of the broken connection later, so the next check does
        // wait.
        QCOMPARE(QDir(DownloadFile::TempFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        QTRY_COMPARE(server.disconnects(), 1);
        QVERIFY(mPalette->editors.isEmpty());
        QVERIFY(mMessages->messages.isEmpty());
    }

    void aSecondDownloadNeverWritesOverTheFirst()
    {
        // The counter makes the two bodies differ, so an overwritten first file would be noticed.
        int served = 0;
        LoopbackHttpServer server([&served](const LoopbackHttpServer::Request&) {
            return Answer(200, "text/plain", "10 PRINT " + QByteArray::number(++served) + "\n");
        });
        for (int i = 0; i < 2; ++i) {
            DwnWin* window = Open();
            window->SiteCB()->setEditText(server.base());
            window->NameCB()->setEditText("0.txt");
            QTest::mouseClick(window->StartPB(), Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(mPalette->editors.size(), i + 1, kDownloadWaitMs);
            // The first window must be gone before the next turn asks for one.
            QTRY_VERIFY(mWindow.isNull());
        }
        const QString first = mPalette->editors.at(0)->request.filePath;
        const QString second = mPalette->editors.at(1)->request.filePath;
        QVERIFY(first != second);
        QFile firstFile(first);
        QVERIFY(firstFile.open(QIODevice::ReadOnly));
        // Read from disk after the second download has finished; the text kept in the first editor
        // would not reveal an overwrite.
        QCOMPARE(firstFile.readAll(), QByteArray("10 PRINT 1\n"));
        QCOMPARE(mPalette->editors.at(1)->request.text.toLatin1(), QByteArray("10 PRINT 2\n"));
    }

    // Temp a link to a folder elsewhere (say, on a larger disk): a download
    // goes there, and that folder's permissions and files stay as they were.
    void aTempThatLinksElsewhereKeepsThatFoldersPermissions()
    {
        LoopbackHttpServer server(
            [](const LoopbackHttpServer::Request&) { return Answer(200, "text/plain", "10 END\n"); });
        QTemporaryDir elsewhere;
        // Equals mode 755. QTemporaryDir creates its folder for the owner alone, so access is
        // widened first; a download that narrowed it again would then show.
        constexpr QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                              | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                              | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(elsewhere.path(), shared));
        QVERIFY(TestFiles::WriteAll(elsewhere.filePath("mine.txt"), "mine"));
        const QString temp =
            QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/Temp");
        // Creates only the parent folder, because the link can be made only while nothing named
        // Temp exists.
        QVERIFY(QDir().mkpath(QFileInfo(temp).path()));
        QVERIFY(QFile::link(elsewhere.path(), temp));
        // Removes the link itself, not its target, and does so even when a check returns early, so
        // later tests do not write through it.
        const auto unlink = qScopeGuard([&] { QFile::remove(temp); });
        DwnWin* window = Open();
        window->SiteCB()->setEditText(server.base());
        window->NameCB()->setEditText("3.txt");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mPalette->editors.size(), 1, kDownloadWaitMs);
        const QString file = mPalette->editors.at(0)->request.filePath;
        // The inner path is the download's own folder, and its parent must be the link's target.
        // Both sides are made canonical, since the temporary path may itself contain links.
        QCOMPARE(QFileInfo(QFileInfo(file).path()).canonicalPath(), QFileInfo(elsewhere.path()).canonicalFilePath());
        // The User flags describe the access of the account running the test and are reported in
        // addition to the owner, group and other bits, so they are masked out before comparing.
        QCOMPARE(QFileInfo(elsewhere.path()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 shared);
        QCOMPARE(TestFiles::ReadAll(elsewhere.filePath("mine.txt")), QByteArray("mine"));
        QVERIFY(QFileInfo(temp).isSymLink());
    }

    // The name "games/../../../evil.txt" must be cut to "evil.txt", and the file must lie exactly
    // one folder below Temp, wherever the typed path would have led.
    void theLocalFileKeepsTheBaseNameOnly()
    {
        LoopbackHttpServer server(
            [](const LoopbackHttpServer::Request&) { return Answer(200, "text/plain", "10 END\n"); });
        DwnWin* window = Open();
        window->SiteCB()->setEditText(server.base());
        window->NameCB()->setEditText("games/../../../evil.txt");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mPalette->editors.size(), 1, kDownloadWaitMs);
        const QString file = mPalette->editors.at(0)->request.filePath;
        QCOMPARE(QFileInfo(file).fileName(), QStringLiteral("evil.txt"));
        QCOMPARE(QFileInfo(QFileInfo(file).path()).path(), DownloadFile::TempFolder());
    }

    void closingTheWindowStopsCurl()
    {
        LoopbackHttpServer server;
        QVERIFY(server.start());
        // The request is accepted but gets no reply, so curl is still waiting when the window
        // closes.
        server.answerNever();
        DwnWin* window = Open();
        window->SiteCB()->setEditText(server.base());
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QVERIFY(!window->StartPB()->isEnabled());
        // Closing before the request has arrived could stop curl before it connects, and there
        // would be no disconnect to count.
        QTRY_COMPARE_WITH_TIMEOUT(server.requests().size(), 1, kDownloadWaitMs);
        window->close();
        QTRY_COMPARE(server.disconnects(), 1);
        QVERIFY(mPalette->editors.isEmpty());
    }

    void aMissingCurlIsReported()
    {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // With an empty folder as the whole search path, curl cannot be found. The old path is put
        // back right after the click, before any check can return early and leave the process
        // without it.
        qputenv("PATH", empty.path().toLocal8Bit());
        DwnWin* window = Open();
        window->SiteCB()->setEditText("http://127.0.0.1:1/");
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        qputenv("PATH", path);
        // No wait is needed here: the failure to start must be reported within the click itself.
        // The address is remembered even though no download took place.
        QCOMPARE(mMessages->messages.size(), 1);
        QVERIFY(mMessages->messages.at(0).explanation.contains("curl"));
        QVERIFY(window->StartPB()->isEnabled());
        QCOMPARE(mPref->mLastDwnURL, QStringLiteral("http://127.0.0.1:1/"));
        QVERIFY(mPalette->editors.isEmpty());
    }

    void theWindowIsRegisteredByItsName()
    {
        DwnWin::Register();
        QWidget* window = WindowDirectory::Get(WindowName::DwnWin);
        QCOMPARE(window, static_cast<QWidget*>(DwnWin::instance()));
        // Hands the window to cleanup for deletion. The registration is then removed so that it
        // does not outlive this test.
        mWindow = DwnWin::instance();
        WindowDirectory::Unregister(WindowName::DwnWin);
    }

private:
    // Keeps the window in mWindow, which turns null once the window is deleted. The returned raw
    // pointer does not, so a test that waits for the window to go must look at mWindow.
    DwnWin* Open()
    {
        mWindow = DwnWin::instance();
        mWindow->show();
        return mWindow;
    }

    std::unique_ptr<PreferClass> mPref;
    std::unique_ptr<StubOpeningPalette> mPalette;
    std::unique_ptr<RecordingMessageService> mMessages;
    // Does not own the window: it may delete itself, be deleted by a test, or be left for cleanup.
    QPointer<DwnWin> mWindow;
};

HALVICK_TEST_MAIN(TstDwnWin)
#include "tst_dwnwin.moc"
