// Saving from an editor with its Online box ticked: a new program goes to
// the editor's own upload file without a dialog, the written file is handed
// to the upload window, and from there it reaches a loopback FTP server or a
// stand-in FlashAir card; a program downloaded into an editor goes back up
// when saved; a failed write offers no upload; a new editor starts with the
// last-used site and account.
#include "editorfixture.h"
#include "filesizelimit.h"
#include "loopbackftpserver.h"
#include "loopbackhttpserver.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include "app/onlineuploadfile.h"
#include "app/toolpalette.h"
#include "boardtext/programimage.h"
#include "online/dwnwin.h"
#include "online/onlineurl.h"
#include "online/upwin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The longest a test waits for one transfer, in milliseconds; the download test uses it as well.
constexpr int kUploadWaitMs = 20000;
constexpr int kWatchMs = 20;

// Watches for the upload windows a save opens: each one is recorded with
// the file it holds and handed to act, which should end it. A window still
// open after kUploadWaitMs is closed, so a stuck upload fails the test
// instead of hanging it.
class UploadWatch : public QObject {
public:
    // The timer starts here, so a watch has to exist before the save is made: the save blocks in
    // the upload window's modal loop, and the timer firing in that loop is what lets the test act.
    explicit UploadWatch(std::function<void(UpWin*)> act) : mAct(std::move(act))
    {
        connect(&mTimer, &QTimer::timeout, this, &UploadWatch::Look);
        mTimer.start(kWatchMs);
        mClock.start();
    }

    QStringList files;
    bool closedByWatch = false;

private:
    // Called on each tick. A window not seen before is recorded and passed to the action once; on
    // later ticks the same window is only checked against the time limit.
    void Look()
    {
        auto* window = qobject_cast<UpWin*>(QApplication::activeModalWidget());
        if (!window)
            return;
        if (window != mSeen) {
            // Remembered before the action runs, so a tick that arrives while the action is still
            // at work does not hand over the same window twice.
            mSeen = window;
            files << window->mFile();
            // The limit is counted for each window and not from the start of the watch, so a
            // second upload gets the full time as well.
            mClock.restart();
            mAct(window);
        } else if (mClock.elapsed() > kUploadWaitMs) {
            // Lets a test tell an upload that ended by itself from one that had to be stopped.
            closedByWatch = true;
            window->close();
        }
    }

    std::function<void(UpWin*)> mAct;
    // Becomes null when the window is deleted, so a later window created at the same address still
    // counts as new.
    QPointer<UpWin> mSeen;
    QTimer mTimer;
    QElapsedTimer mClock;
};

// For tests that care about which file is handed over and not about the transfer.
void CloseAtOnce(UpWin* window) { window->close(); }

// Presses the real start button. The window is then expected to close by itself when the upload
// ends; if it does not, the watch closes it.
void StartUpload(UpWin* window) { QTest::mouseClick(window->StartPB(), Qt::LeftButton); }

// Gives empty bytes for a file that cannot be opened, so a missing file shows up as a failed
// comparison.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A palette that opens files into real editors, as the download window
// asks it to.
class OpeningPalette : public QWidget, public ToolPalette {
public:
    // Keeps a reference, so the fixture has to outlive the palette.
    explicit OpeningPalette(EditorFixture& fixture) : mFixture(fixture) {}

    QList<QPointer<EditWin>> editors;

    ProgramEditor* DoFileOpen(const QString& path) override
    {
        QString text = QString::fromLatin1(FileBytes(path));
        // One closing line break is removed because the editor adds its own when it opens a text;
        // "10 A" is held as "10 A" plus a line break.
        if (text.endsWith(u'\n'))
            text.chop(1);
        EditWin* editor = mFixture.Make(1, text, path, 9);
        // The editors are listed here so that the test can reach them; closing them remains the
        // fixture's task.
        editors << editor;
        return editor;
    }
    // This and the functions below only satisfy the interface; the download test goes through
    // DoFileOpen.
    ProgramEditor* DoFileNew(int) override { return nullptr; }
    void DoBasicCmd() override {}
    void DoPinAssign() override {}
    void DoData() override {}
    void DoHTML() override {}
    void SetRAVarBool(bool) override {}
    void SetTermBtnIcon(bool) override {}
    void MakeLinkMenu() override {}

private:
    EditorFixture& mFixture;
};

} // namespace

class TestEditOnline : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
    }
    void init()
    {
        mFixture = std::make_unique<EditorFixture>();
        UpWin::Register();
    }
    void cleanup()
    {
        // The card address and the window directory are shared between tests and have to be put
        // back. The palette entry matters most: it refers to a palette local to one test, which is
        // gone by now.
        OnlineUrl::SetFlashAirBaseURL(QString());
        WindowDirectory::Unregister(WindowName::toolwin);
        WindowDirectory::Unregister(WindowName::UpWin);
        // Deleted before the fixture goes, since the fixture takes the preferences pointer away
        // with it.
        delete UpWin::instance();
        mFixture.reset();
    }

    void aNewOnlineEditorSavesToItsOwnUploadFileWithoutAsking_data()
    {
        QTest::addColumn<int>("boardType");
        QTest::addColumn<int>("saveType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // The same text type gives a different file extension for each board type: TXT for 1 and
        // js for 2. Type 4 stores the memory image instead of the text.
        QTest::newRow("IchigoJam BASIC text") << 1 << 3 << "UpTemp.TXT" << QByteArray("10 PRINT \"UP\"\n");
        QTest::newRow("IchigoLatte text") << 2 << 3 << "UpTemp.js" << QByteArray("10 PRINT \"UP\"\n");
        QTest::newRow("memory image") << 1 << 4 << "UpTemp.bin"
                                      << IJPKModule::ConvertBasicToMem("10 PRINT \"UP\"\n").image;
    }
    void aNewOnlineEditorSavesToItsOwnUploadFileWithoutAsking()
    {
        QFETCH(int, boardType);
        QFETCH(int, saveType);
        QFETCH(QByteArray, content);
        EditWin* editor = mFixture->Make(boardType, QString(), QString(), 4);
        editor->SetProgramText(QStringLiteral("10 PRINT \"UP\"\n"));
        editor->SaveTypePU()->setCurrentIndex(saveType);
        // A real click near the left edge, on the box itself. The centre of a wide check box can
        // lie beyond its label, where a click has no effect.
        QTest::mouseClick(editor->OnlineCB(), Qt::LeftButton, {}, QPoint(4, editor->OnlineCB()->height() / 2));
        QVERIFY(editor->onlineAccess().online);
        // Kept for the comparison after the save: the upload file becomes the document's file, but
        // its name must not appear in the title.
        const QString title = editor->windowTitle();
        UploadWatch watch(CloseAtOnce);
        QVERIFY(editor->DoSave());
        // The path depends on the editor number, the save type and the board type, so the test
        // asks for it with the same three values.
        const QString file = OnlineUploadFile::UploadFile(4, saveType, boardType);
        QTEST(QFileInfo(file).fileName(), "name");
        QCOMPARE(watch.files, QStringList{file});
        QVERIFY(mFixture->messages.fileDialogs.isEmpty());
        QCOMPARE(editor->Document().mFile, file);
        QCOMPARE(editor->windowTitle(), title);
        // Only the beginning is compared, so a stored form with further bytes after the content
        // passes too.
        QVERIFY(FileBytes(file).startsWith(content));
    }

    void twoEditorsNeverShareAnUploadFile()
    {
        EditWin* first = mFixture->Make(1, QString(), QString(), 1);
        EditWin* second = mFixture->Make(1, QString(), QString(), 2);
        first->SetProgramText(QStringLiteral("10 FIRST\n"));
        second->SetProgramText(QStringLiteral("10 SECOND\n"));
        first->OnlineCB()->setChecked(true);
        second->OnlineCB()->setChecked(true);
        UploadWatch watch(CloseAtOnce);
        QVERIFY(first->DoSave());
        QVERIFY(second->DoSave());
        QCOMPARE(watch.files.size(), 2);
        QVERIFY(watch.files.at(0) != watch.files.at(1));
        // Both files are read after both saves. Had the second save used the first one's file, the
        // first program would be overwritten by now.
        QCOMPARE(FileBytes(watch.files.at(0)), QByteArray("10 FIRST\n"));
        QCOMPARE(FileBytes(watch.files.at(1)), QByteArray("10 SECOND\n"));
    }

    void anEditorWithAFileOfItsOwnHandsThatFileOn()
    {
        const QString own = mFixture->Path("GAME.TXT");
        QVERIFY(TestFiles::WriteAll(own, "10 OLD\n"));
        // The editor's text differs from the file on disk, so the last check shows that the save
        // happened before the file was handed on.
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 NEW"), own);
        editor->OnlineCB()->setChecked(true);
        UploadWatch watch(CloseAtOnce);
        QVERIFY(editor->DoSave());
        QCOMPARE(watch.files, QStringList{own});
        QCOMPARE(FileBytes(own), QByteArray("10 NEW\n"));
    }

    void anExportStillAsksAndHandsTheChosenFileOn()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A"));
        editor->OnlineCB()->setChecked(true);
        // Row 5 is an export. It has no upload file of its own to go to, so the dialog appears
        // even with the box ticked, and the queued choice answers it.
        editor->SaveTypePU()->setCurrentIndex(5);
        mFixture->messages.saveChoices.enqueue({mFixture->Path("a.html"), QStringLiteral("TXTHTML")});
        UploadWatch watch(CloseAtOnce);
        QVERIFY(editor->DoSave());
        QCOMPARE(mFixture->messages.fileDialogs.size(), 1);
        QCOMPARE(watch.files, QStringList{mFixture->Path("a.html")});
        // An exported file is not the program, so it must not become the file that later saves
        // write to.
        QVERIFY(editor->Document().mFile.isEmpty());
    }

    void anEditorWithoutTheBoxOffersNoUpload()
    {
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A"), QString());
        mFixture->messages.saveChoices.enqueue({mFixture->Path("a.TXT"), QStringLiteral("TXTBASIC")});
        UploadWatch watch(CloseAtOnce);
        QVERIFY(editor->DoSave());
        // The save itself succeeds and the chosen path becomes the document's file; the unticked
        // box alone keeps the upload window from opening.
        QVERIFY(watch.files.isEmpty());
        QCOMPARE(editor->Document().mFile, mFixture->Path("a.TXT"));
    }

    void aFailedWriteOffersNoUpload_data()
    {
        QTest::addColumn<bool>("ownFile");
        QTest::newRow("the editor's upload file") << false;
        QTest::newRow("the editor's own file") << true;
    }
    void aFailedWriteOffersNoUpload()
    {
        QFETCH(bool, ownFile);
        EditWin* editor = mFixture->Make(1, QString(), ownFile ? mFixture->Path("own.TXT") : QString());
        // 4096 characters are far more than the limit of 100 bytes set below, so the write has to
        // fail partway.
        editor->SetProgramText(QString(4096, u'A'));
        editor->OnlineCB()->setChecked(true);
        UploadWatch watch(CloseAtOnce);
        {
            // The inner block keeps the limit in force for the save alone; it ends before the
            // results are examined.
            FileSizeLimit limit(100);
            QVERIFY(limit.isSet());
            QVERIFY(!editor->DoSave());
        }
        // An incomplete file must not be offered for upload, and the user has to be told that the
        // save failed.
        QVERIFY(watch.files.isEmpty());
        QVERIFY(!mFixture->messages.messages.isEmpty());
    }

    void savingUploadsToAnFtpServer()
    {
        // The password contains a space and quotation marks, so the login shows that such
        // characters reach the server unchanged.
        LoopbackFtpServer ftp("halvick", "s3cret \"pw\"");
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        EditWin* editor = mFixture->Make(1);
        editor->SetProgramText(QStringLiteral("10 PRINT \"FTP\"\n"));
        // The values are the download address, the upload name, the FTP address, the user, the
        // password and the online flag. The upload name decides what the file is called on the
        // server, whatever the local file is called.
        editor->SetOnlineAccess({QString(), "105.txt", ftp.base() + "games/", "halvick", "s3cret \"pw\"", true});
        UploadWatch watch(StartUpload);
        QVERIFY(editor->DoSave());
        QCOMPARE(watch.files.size(), 1);
        QVERIFY(!watch.closedByWatch);
        QCOMPARE(FileBytes(ftp.folder() + "/games/105.txt"), QByteArray("10 PRINT \"FTP\"\n"));
        QVERIFY(mFixture->messages.messages.isEmpty());
        // A finished upload also stores its site as the last one used, which is where a new editor
        // takes its site from.
        QCOMPARE(mFixture->pref->mLastFtpURL, ftp.base() + "games/");
    }

    void savingUploadsToAFlashAirCard()
    {
        LoopbackHttpServer card(LoopbackHttpServer::FlashAirCard());
        QVERIFY(card.listening());
        // Makes the loopback server count as the card. Without it the address given below would be
        // an ordinary site and the card box would not be ticked.
        OnlineUrl::SetFlashAirBaseURL(card.base());
        EditWin* editor = mFixture->Make(2);
        editor->SetProgramText(QStringLiteral("10 PRINT \"CARD\"\n"));
        editor->SetOnlineAccess({QString(), "12.js", card.base() + "games/", QString(), QString(), true});
        UploadWatch watch([](UpWin* window) {
            // A failed check leaves only this lambda. The upload is then never started, and the
            // watch closes the window when the time is up.
            QVERIFY(window->FlashAirCB()->isChecked());
            StartUpload(window);
        });
        QVERIFY(editor->DoSave());
        QCOMPARE(watch.files.size(), 1);
        QVERIFY(!watch.closedByWatch);
        // Four requests make up the upload. The third selects the folder, with "games/" sent as
        // "/games", and the fourth carries the file's name and content.
        QCOMPARE(card.requests().size(), 4);
        QCOMPARE(card.requests().at(2).path, QByteArray("/upload.cgi?UPDIR=/games"));
        QVERIFY(card.requests().at(3).body.contains("filename=\"12.js\""));
        QVERIFY(card.requests().at(3).body.contains("10 PRINT \"CARD\"\n"));
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    void aDownloadedProgramGoesBackUpWhenSaved()
    {
        // Gives the same program for any request, so the download does not depend on the path
        // asked for.
        LoopbackHttpServer site([](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{200, "text/plain", "10 PRINT \"DOWN\"\n", QByteArray(), false};
        });
        LoopbackFtpServer ftp("halvick", "pw");
        QVERIFY2(ftp.error().isEmpty(), qPrintable(ftp.error()));
        // The site list is emptied first, so entry 0 is the one that counts. The download address
        // and the FTP account share index 0, and that pairing tells the editor where the program
        // goes back to.
        mFixture->pref->mDwnURL = {};
        mFixture->pref->mDwnURL[0] = site.base() + "files/";
        mFixture->pref->mFtpURL[0] = ftp.base() + "games/";
        mFixture->pref->mFtpUsr[0] = "halvick";
        mFixture->pref->mFtpPwd[0] = "pw";
        OpeningPalette palette(*mFixture);
        // The download window finds the palette through the window directory, so the palette must
        // be registered before the download starts.
        WindowDirectory::Register<ToolPalette>([&palette] { return &palette; });
        QPointer<DwnWin> download = DwnWin::instance();
        download->show();
        download->SiteCB()->setCurrentIndex(0);
        download->NameCB()->setEditText("105.txt");
        QTest::mouseClick(download->StartPB(), Qt::LeftButton);
        // The transfer runs in the event loop, so the test keeps processing events until the
        // editor has been opened and the download window has deleted itself.
        QTRY_COMPARE_WITH_TIMEOUT(palette.editors.size(), 1, kUploadWaitMs);
        QTRY_VERIFY(download.isNull());
        EditWin* editor = palette.editors.at(0);
        // Nobody ticked the box in this test: opening a downloaded program has to do it.
        QVERIFY(editor->OnlineCB()->isChecked());
        editor->SetProgramText(QStringLiteral("10 PRINT \"UP AGAIN\"\n"));
        UploadWatch watch(StartUpload);
        QVERIFY(editor->DoSave());
        QCOMPARE(watch.files, QStringList{editor->Document().mFile});
        QVERIFY(!watch.closedByWatch);
        // The program returns under the name it was downloaded by, to the folder of the paired
        // account.
        QCOMPARE(FileBytes(ftp.folder() + "/games/105.txt"), QByteArray("10 PRINT \"UP AGAIN\"\n"));
        QVERIFY(mFixture->messages.messages.isEmpty());
    }

    void aNewEditorStartsWithTheLastUsedSiteAndAccount()
    {
        // Set before the editor is made, because it takes its site and user from these preferences
        // at the start.
        mFixture->pref->mLastDwnURL = "http://down.example/d/";
        mFixture->pref->mLastFtpURL = "ftp://up.example/u/";
        mFixture->pref->mLastFtpUsr = "ichigo";
        mFixture->pref->mLastFtpPwd = "jam";
        EditWin* editor = mFixture->Make(1, QStringLiteral("10 A"));
        const OnlineAccess access = editor->onlineAccess();
        QCOMPARE(access.mDwnURL, QStringLiteral("http://down.example/d/"));
        QCOMPARE(access.mFtpURL, QStringLiteral("ftp://up.example/u/"));
        QCOMPARE(access.mFtpUsr, QStringLiteral("ichigo"));
        // The password stays in the store: the editor holds no copy of it.
        QVERIFY(access.mFtpPwd.isEmpty());
        QVERIFY(access.mUpName.isEmpty());
        QVERIFY(!access.online);
        QVERIFY(!editor->OnlineCB()->isChecked());
        editor->OnlineCB()->setChecked(true);
        // Changed since the editor opened: the upload takes it as it is now.
        mFixture->pref->mLastFtpPwd = "berry";
        QStringList fields;
        // Reads the fields as the upload window first shows them and closes it, so nothing is sent
        // to the example addresses.
        UploadWatch watch([&fields](UpWin* window) {
            fields << window->SiteCB()->currentText() << window->UserNameEF()->text() << window->PassowrdEF()->text();
            window->close();
        });
        QVERIFY(editor->DoSave());
        // The password must be the one stored after the editor opened; the earlier one would mean
        // that an old copy had been kept.
        QCOMPARE(fields, (QStringList{"ftp://up.example/u/", "ichigo", "berry"}));
    }

    void theBoxShowsTheOnlineFlagBothWays()
    {
        EditWin* editor = mFixture->Make(1);
        // Setting the access data must tick the box, and clearing the box must reach the data.
        // Only the flag may change: the upload name has to remain, so that ticking the box again
        // does not lose it.
        editor->SetOnlineAccess({"http://down.example/", "1.txt", QString(), QString(), QString(), true});
        QVERIFY(editor->OnlineCB()->isChecked());
        editor->OnlineCB()->setChecked(false);
        QVERIFY(!editor->onlineAccess().online);
        QCOMPARE(editor->onlineAccess().mUpName, QStringLiteral("1.txt"));
    }

private:
    std::unique_ptr<EditorFixture> mFixture;
};

HALVICK_TEST_MAIN(TestEditOnline)
#include "tst_editonline.moc"
