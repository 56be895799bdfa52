// A downloaded program's folder in Temp, through the download window, the
// real palette and the editors it opens, against a loopback web server and
// real curl: the folder stays while any editor has a file in it open (one of
// this instance, opened with File > Open too, or one of another running
// instance), and goes when the last closes with the program as it was
// downloaded (changes not saved count for nothing). One the user saved into
// stays with their program, and only the download's marks go: whatever the
// save wrote, the very bytes downloaded too, in any form, with the online
// box on or off, under another name or as an export, or a file written
// there by another program. Every way the user saves (Ctrl+S, File > Save,
// the Save button, File > Save As) saves a download no save has kept yet,
// changed or not, and keeps it; so does a save into the folder of a
// download that a run which died left half-way, and one made while the
// download still runs. Marks that are not the program's own (a pipe, a link
// out of Temp) hold nothing up and lead nowhere: the folder stays as it
// stands.

#include "buildpaths.h"
#include "faketerminal.h"
#include "hangguard.h"
#include "loopbackhttpserver.h"
#include "menuchoice.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
#include "boardtext/programimage.h"
#include "boardtext/programsave.h"
#include "controls/ijlistef.h"
#include "controls/txbbb.h"
#include "editor/editwin.h"
#include "online/downloadfile.h"
#include "online/dwnwin.h"
#include "online/upwin.h"
#include "palette/toolwin.h"
#include "prefs/preferclass.h"
#include "services/appmodule.h"
#include "services/imageset.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

namespace {

constexpr int kDownloadWaitMs = 20000;
// How long the real program may take to start and open a file.
constexpr int kProgramWaitMs = 30000;

// The program most tests download.
LoopbackHttpServer::Reply ServeProgram(const LoopbackHttpServer::Request&)
{
    return LoopbackHttpServer::Reply{200, "text/plain", "10 PRINT \"DOWN\"\n", QByteArray(), false};
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList TempEntries()
{
    return QDir(DownloadFile::TempFolder())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Writes bytes over path in place, as another program may: the same file,
// changed. Written again until the system's change time shows it, which a
// write just after the file's last change may not.
bool RewriteInPlace(const QString& path, const QByteArray& bytes)
{
    const QDateTime before = QFileInfo(path).metadataChangeTime();
    for (;;) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
        file.close();
        if (QFileInfo(path).metadataChangeTime() != before)
            return true;
    }
}

// Whether the process pid holds a lock on the file lockFile (the system's
// table of locks names the file by its inode).
bool HoldsLockOn(qint64 pid, const QString& lockFile)
{
    struct stat info {};
    if (::stat(QFile::encodeName(lockFile).constData(), &info) != 0)
        return false;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inode = ':' + QByteArray::number(quint64(info.st_ino));
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        const qsizetype pidField = fields.indexOf(QByteArray::number(pid));
        if (fields.contains("FLOCK") && pidField > 0 && fields.value(pidField + 1).endsWith(inode))
            return true;
    }
    return false;
}

QList<EditWin*> OpenEditors()
{
    QList<EditWin*> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<EditWin*>(window); editor && editor->isVisible())
            editors << editor;
    }
    return editors;
}

// The editor in front with its text area focused, as after a click in it:
// keys go there and the editor's shortcuts act.
bool Activate(EditWin* editor)
{
    editor->activateWindow();
    QApplication::setActiveWindow(editor);
    editor->ListEF->setFocus();
    return QTest::qWaitForWindowActive(editor);
}

// Types text at the end of the editor's program.
void TypeAtEnd(EditWin* editor, const QString& text)
{
    editor->ListEF->moveCursor(QTextCursor::End);
    QTest::keyClicks(editor->ListEF, text);
}

// Leaves every upload window that a save of an online editor opens without
// uploading, as soon as it shows, for as long as it lives.
class UploadWindowCloser {
public:
    UploadWindowCloser()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [] {
            if (auto* upload = qobject_cast<UpWin*>(QApplication::activeModalWidget()))
                upload->close();
        });
        mTimer.start(20);
    }

private:
    QTimer mTimer;
};

// Both instances take their Temp folder from the same data folder: this
// one under the program's own names, for as long as this lives.
class ProgramNames {
public:
    ProgramNames()
        : mApplication(QCoreApplication::applicationName()), mOrganization(QCoreApplication::organizationName())
    {
        QCoreApplication::setApplicationName(QStringLiteral("Halvick"));
        QCoreApplication::setOrganizationName(QStringLiteral("Sendrel Utilities"));
    }
    ~ProgramNames()
    {
        QDir(DownloadFile::TempFolder()).removeRecursively();
        QCoreApplication::setApplicationName(mApplication);
        QCoreApplication::setOrganizationName(mOrganization);
    }

private:
    QString mApplication;
    QString mOrganization;
};

// Starts the real program on file as another instance under a home of its
// own (the data folder shared); true once it holds file's folder.
bool StartAnotherInstance(QProcess& other, const QTemporaryDir& home, const QString& file)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_CACHE_HOME", home.filePath("cache"));
    environment.insert("XDG_DATA_HOME", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    other.setProcessEnvironment(environment);
    other.start(BuildPaths::Program(), {file});
    if (!other.waitForStarted())
        return false;
    const QString lock = QFileInfo(file).path() + ".lock";
    return QTest::qWaitFor([&] { return HoldsLockOn(other.processId(), lock) || other.state() != QProcess::Running; },
                           kProgramWaitMs)
           && other.state() == QProcess::Running;
}

// The folder of a download of name that a run cut off half-way, when curl
// had written bytes of it: the run held it as the download window does and
// was killed. Empty when none came.
QString CutOffDownload(const QString& name, const QByteArray& bytes)
{
    QProcess run;
    run.start(BuildPaths::DownloadHolder(),
              {DownloadFile::TempFolder(), name, QString::fromUtf8(bytes), QStringLiteral("unfinished")});
    if (!run.waitForStarted())
        return QString();
    while (!run.canReadLine() && run.state() == QProcess::Running)
        run.waitForReadyRead();
    const QString folder = QString::fromLocal8Bit(run.readLine()).trimmed();
    run.kill();
    run.waitForFinished();
    return folder;
}

} // namespace

class TstDownloadFolder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        ImageSet::SetFolder(BuildPaths::Resources());
        EditWin::Register();
        toolwin::Register();
        UpWin::Register();
    }
    void init()
    {
        mPref = std::make_unique<PreferClass>();
        AppModule::gPref = mPref.get();
        WindowDirectory::Register<Terminal>([this] { return &mTerminal; });
        mMessages = std::make_unique<RecordingMessageService>();
        mPalette = toolwin::instance();
    }
    void cleanup()
    {
        for (EditWin* editor : OpenEditors()) {
            mMessages->answers.enqueue(MessageAnswer::Alternate);
            editor->close();
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete mPalette.data();
        delete UpWin::instance();
        WindowDirectory::Unregister(Terminal::kWindow);
        mMessages.reset();
        AppModule::gPref = nullptr;
        mPref.reset();
        QDir(DownloadFile::TempFolder()).removeRecursively();
    }

    void closingTheEditorRemovesTheFolderUnlessTheUserSavedIntoIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        // What the folder then holds beside the downloaded file, and that file.
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray downloaded = "10 PRINT \"DOWN\"\n";
        const QByteArray mine = "10 PRINT \"MINE\"\n";
        QTest::newRow("closed as downloaded") << "untouched" << false << "" << QByteArray();
        QTest::newRow("changed but not saved") << "changed" << false << "" << QByteArray();
        QTest::newRow("saved with the online box on") << "saved online" << true << "" << mine;
        QTest::newRow("saved with the online box off") << "saved" << true << "" << mine;
        QTest::newRow("saved unchanged") << "saved unchanged" << true << "" << downloaded;
        QTest::newRow("saved unchanged with the online box on") << "saved unchanged online" << true << "" << downloaded;
        QTest::newRow("changed back before the save") << "changed back" << true << "" << downloaded;
        QTest::newRow("saved as another file in the folder") << "saved as" << true << "mine.txt" << downloaded;
        QTest::newRow("exported into the folder") << "exported" << true << "105.html" << downloaded;
        QTest::newRow("the same bytes written over it by another program")
            << "rewritten" << true << "" << downloaded;
        QTest::newRow("a file put beside it by another program") << "put beside" << true << "notes.txt" << downloaded;
    }
    void closingTheEditorRemovesTheFolderUnlessTheUserSavedIntoIt()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        LoopbackHttpServer server(ServeProgram);
        QPointer<EditWin> editor = Download(server, "105.txt");
        QVERIFY(editor);
        const QString file = editor->Document().mFile;
        const QString folder = QFileInfo(file).path();
        QCOMPARE(QFileInfo(folder).path(), DownloadFile::TempFolder());
        QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"DOWN\"\n"));
        QVERIFY(editor->OnlineCB()->isChecked());
        if (!how.endsWith("online"))
            editor->OnlineCB()->setChecked(false);

        if (how == "changed" || how == "saved" || how == "saved online" || how == "changed back")
            editor->SetProgramText(QStringLiteral("10 PRINT \"MINE\"\n"));
        if (how == "changed back") {
            editor->CheckDataTimer_Action();
            editor->SetProgramText(QStringLiteral("10 PRINT \"DOWN\"\n"));
        }
        if (how.startsWith("saved") || how == "changed back") {
            const UploadWindowCloser closer;
            if (how == "saved as") {
                mMessages->saveChoices.enqueue({QDir(folder).filePath("mine.txt"), QString()});
                QVERIFY(editor->DoSaveAs());
            } else {
                QVERIFY(editor->DoSave());
            }
        } else if (how == "exported") {
            editor->SaveTypePU()->setCurrentIndex(IJPKModule::kSaveHtml);
            mMessages->saveChoices.enqueue({QDir(folder).filePath("105.html"), QString()});
            QVERIFY(editor->DoSave());
        } else if (how == "rewritten") {
            QVERIFY(RewriteInPlace(file, FileBytes(file)));
        } else if (how == "put beside") {
            QVERIFY(TestFiles::WriteAll(QDir(folder).filePath("notes.txt"), "mine\n"));
        }
        QVERIFY(QFileInfo(folder).isDir());

        // Changes not saved are dropped ("Don't Save").
        mMessages->answers.enqueue(MessageAnswer::Alternate);
        QVERIFY(editor->close());
        QTRY_VERIFY(editor.isNull());
        if (kept) {
            QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
            QFETCH(QByteArray, bytes);
            QCOMPARE(FileBytes(file), bytes);
            QFETCH(QString, beside);
            if (!beside.isEmpty())
                QVERIFY(QFileInfo(QDir(folder).filePath(beside)).isFile());
        } else {
            QCOMPARE(TempEntries(), QStringList());
        }
        // Only the question about the changes not saved.
        QCOMPARE(mMessages->messages.size(), how == "changed" ? 1 : 0);
    }

    // The downloaded file saved again in each form the editor saves a
    // program in, the bytes it writes being those downloaded: a file that
    // form wrote is downloaded, then saved unchanged. A .bin file is served
    // as the memory image it names from the start, since text under that
    // name is read as text and the user is told so.
    void aProgramSavedUnchangedInAnyFormKeepsItsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("saveType");
        QTest::newRow("ASCII with CR LF") << "105.txt" << int(IJPKModule::kSaveAsciiCRLF);
        QTest::newRow("UTF-16") << "105.txt" << int(IJPKModule::kSaveUtf16);
        QTest::newRow("UTF-8") << "105.txt" << int(IJPKModule::kSaveUtf8);
        QTest::newRow("ASCII with LF") << "105.txt" << int(IJPKModule::kSaveAsciiLF);
        QTest::newRow("memory image") << "105.bin" << int(IJPKModule::kSaveMemory);
    }
    void aProgramSavedUnchangedInAnyFormKeepsItsFolder()
    {
        QFETCH(QString, name);
        QFETCH(int, saveType);
        QByteArray served = "10 PRINT \"DOWN\"\n";
        if (saveType == int(IJPKModule::kSaveMemory))
            served = IJPKModule::ConvertBasicToMem(served).image;
        LoopbackHttpServer server([&served](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{200, "application/octet-stream", served, QByteArray(), false};
        });
        QByteArray written;
        for (int round = 0; round < 2; ++round) {
            QPointer<EditWin> editor = Download(server, name);
            QVERIFY(editor);
            const QString file = editor->Document().mFile;
            QCOMPARE(FileBytes(file), served);
            editor->OnlineCB()->setChecked(false);
            editor->SaveTypePU()->setCurrentIndex(saveType);
            QVERIFY(editor->DoSave());
            QCOMPARE(editor->Document().mFile, file);
            written = FileBytes(file);
            mMessages->answers.enqueue(MessageAnswer::Alternate);
            QVERIFY(editor->close());
            QTRY_VERIFY(editor.isNull());
            QVERIFY(QFileInfo(file).isFile());
            served = written;
        }
        // The second round saved the very bytes it downloaded.
        QCOMPARE(written, served);
        QCOMPARE(TempEntries().size(), 2);
        QVERIFY(mMessages->messages.isEmpty());
    }

    // The editor the download opened closes first; the folder stays for the
    // second editor, which File > Open opened on the same file, until that
    // one closes too: kept when it saved, gone when it did not.
    void aFolderStaysWhileAnotherEditorHasItsFileOpen_data()
    {
        QTest::addColumn<bool>("secondSaves");
        QTest::newRow("the second editor saves") << true;
        QTest::newRow("the second editor closes unchanged") << false;
    }
    void aFolderStaysWhileAnotherEditorHasItsFileOpen()
    {
        QFETCH(bool, secondSaves);
        LoopbackHttpServer server(ServeProgram);
        QPointer<EditWin> first = Download(server, "105.txt");
        QVERIFY(first);
        const QString file = first->Document().mFile;
        const QString folder = QFileInfo(file).path();
        mMessages->openChoices.enqueue({file, QString()});
        ProgramEditor* opened = mPalette->DoFileOpen(QString());
        QVERIFY(opened);
        QPointer<EditWin> second = qobject_cast<EditWin*>(opened->editorWindow());
        QVERIFY(second);
        QCOMPARE(second->Document().mFile, file);

        QVERIFY(first->close());
        QTRY_VERIFY(first.isNull());
        QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"DOWN\"\n"));
        QCOMPARE(TempEntries().size(), 3);  // the folder and its two marks

        second->OnlineCB()->setChecked(false);
        if (secondSaves) {
            second->SetProgramText(QStringLiteral("10 PRINT \"MINE\"\n"));
            QVERIFY(second->DoSave());
        }
        QVERIFY(second->close());
        QTRY_VERIFY(second.isNull());
        if (secondSaves) {
            QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
            QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"MINE\"\n"));
        } else {
            QCOMPARE(TempEntries(), QStringList());
        }
        QVERIFY(mMessages->messages.isEmpty());
    }

    // The real program, started on the downloaded file, is another instance
    // with the file open in its editor: closing this instance's editor
    // leaves the folder; once that instance has gone (killed, letting go of
    // nothing) the next start's clean-up finds the folder nobody's and
    // removes it.
    void aFolderStaysWhileAnotherInstanceHasItsFileOpen()
    {
        LoopbackHttpServer server(ServeProgram);
        const ProgramNames names;
        QPointer<EditWin> editor = Download(server, "105.txt");
        QVERIFY(editor);
        const QString file = editor->Document().mFile;

        QTemporaryDir home;
        QProcess other;
        const auto endOther = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });
        QVERIFY(StartAnotherInstance(other, home, file));

        QVERIFY(editor->close());
        QTRY_VERIFY(editor.isNull());
        QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"DOWN\"\n"));
        QCOMPARE(TempEntries().size(), 3);  // the folder and its two marks

        other.kill();
        QVERIFY(other.waitForFinished());
        DownloadFile::RemoveLeftovers();
        QCOMPARE(TempEntries(), QStringList());
    }

    void eachDownloadHasItsOwnFolderAsLongAsItsEditor()
    {
        int served = 0;
        LoopbackHttpServer server([&served](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{200, "text/plain", "10 PRINT " + QByteArray::number(++served) + "\n",
                                             QByteArray(), false};
        });
        QPointer<EditWin> first = Download(server, "0.txt");
        QPointer<EditWin> second = Download(server, "0.txt");
        QVERIFY(first && second);
        const QString secondFile = second->Document().mFile;
        mMessages->answers.enqueue(MessageAnswer::Alternate);
        QVERIFY(first->close());
        QTRY_VERIFY(first.isNull());
        QCOMPARE(FileBytes(secondFile), QByteArray("10 PRINT 2\n"));
        QCOMPARE(TempEntries().size(), 3);  // the second's folder and its two marks
    }

    // Whichever way the user saves a download, changed or not, the program
    // is written and kept: closing the editor asks nothing and leaves the
    // folder with the saved file, and so does the next start.
    void everyWayOfSavingADownloadKeepsIt_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("online");
        for (const char* way : {"Ctrl+S", "File > Save", "the Save button", "File > Save As"}) {
            for (const char* change : {"unchanged", "changed", "changed back"}) {
                for (const bool online : {false, true})
                    QTest::addRow("%s, %s, online box %s", way, change, online ? "on" : "off") << way << change << online;
            }
        }
    }
    void everyWayOfSavingADownloadKeepsIt()
    {
        QFETCH(QString, way);
        QFETCH(QString, change);
        QFETCH(bool, online);
        LoopbackHttpServer server(ServeProgram);
        QPointer<EditWin> editor = Download(server, "105.txt");
        QVERIFY(editor);
        const QString file = editor->Document().mFile;
        const QString folder = QFileInfo(file).path();
        QVERIFY(editor->OnlineCB()->isChecked());
        if (!online)
            QTest::mouseClick(editor->OnlineCB(), Qt::LeftButton);
        QCOMPARE(editor->OnlineCB()->isChecked(), online);
        QVERIFY(Activate(editor));

        QByteArray saved = "10 PRINT \"DOWN\"\n";
        if (change != "unchanged")
            TypeAtEnd(editor, QStringLiteral("20 END"));
        if (change == "changed back") {
            for (int typed = 0; typed < 6; ++typed)
                QTest::keyClick(editor->ListEF, Qt::Key_Backspace);
        } else if (change == "changed") {
            saved += "20 END";
        }

        {
            const UploadWindowCloser closer;
            if (way == "Ctrl+S") {
                QTest::keyClick(editor->ListEF, Qt::Key_S, Qt::ControlModifier);
            } else if (way == "File > Save") {
                QVERIFY(ChooseFromMenu(editor, "FileMenu", "FileSave"));
            } else if (way == "the Save button") {
                QTest::mouseClick(editor->SaveBB(), Qt::LeftButton);
            } else {
                mMessages->saveChoices.enqueue({file, QString()});
                QVERIFY(ChooseFromMenu(editor, "FileMenu", "FileSaveAs"));
                QVERIFY(mMessages->saveChoices.isEmpty());
                QVERIFY(TakeReplaceQuestion(file));
            }
        }
        QCOMPARE(FileBytes(file), saved);
        QVERIFY(!editor->Document().mDirty);

        QVERIFY(editor->close());
        QTRY_VERIFY(editor.isNull());
        QVERIFY(mMessages->messages.isEmpty());
        QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
        QCOMPARE(FileBytes(file), saved);
        DownloadFile::RemoveLeftovers();
        QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
        QCOMPARE(FileBytes(file), saved);
    }

    // Ctrl+S on the program as downloaded, then the run dies while the
    // folder is held (here by another instance that has the file open too,
    // killed): the next start finds the save and keeps the folder.
    void aSavedDownloadOutlivesARunThatDiedHoldingIt()
    {
        LoopbackHttpServer server(ServeProgram);
        const ProgramNames names;
        QPointer<EditWin> editor = Download(server, "105.txt");
        QVERIFY(editor);
        const QString file = editor->Document().mFile;
        const QString folder = QFileInfo(file).path();
        QTest::mouseClick(editor->OnlineCB(), Qt::LeftButton);

        QTemporaryDir home;
        QProcess other;
        const auto endOther = qScopeGuard([&other] {
            other.kill();
            other.waitForFinished();
        });
        QVERIFY(StartAnotherInstance(other, home, file));

        QVERIFY(Activate(editor));
        QTest::keyClick(editor->ListEF, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(editor->close());
        QTRY_VERIFY(editor.isNull());
        QCOMPARE(TempEntries().size(), 3);  // the folder and its two marks

        other.kill();
        QVERIFY(other.waitForFinished());
        DownloadFile::RemoveLeftovers();
        QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
        QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"DOWN\"\n"));
        QVERIFY(mMessages->messages.isEmpty());
    }

    // Another run was downloading b.txt and was killed half-way, leaving
    // its folder with the bytes curl had written. The user opens that file
    // with the palette's Open button: what the user then saves over it, in
    // whatever way, is kept; a file only looked at goes as the remains it
    // is.
    void aFileSavedIntoACutOffDownloadsFolderIsKept_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("opened and closed unchanged") << "looked at" << false << QByteArray();
        QTest::newRow("changed and saved with Ctrl+S") << "Ctrl+S" << true << QByteArray("10 PRI\n20 END");
        QTest::newRow("saved unchanged with File > Save") << "File > Save" << true << QByteArray("10 PRI\n");
        QTest::newRow("written over by another program while open")
            << "rewritten" << true << QByteArray("10 PRINT \"MINE\"\n");
        QTest::newRow("saved over from a new editor with File > Save As")
            << "Save As" << true << QByteArray("10 PRINT 1");
    }
    void aFileSavedIntoACutOffDownloadsFolderIsKept()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        const QString folder = CutOffDownload(QStringLiteral("b.txt"), "10 PRI");
        QVERIFY(QFileInfo(folder).isDir());
        const QString file = QDir(folder).filePath(QStringLiteral("b.txt"));
        QCOMPARE(FileBytes(file), QByteArray("10 PRI"));

        QPointer<EditWin> editor;
        if (how == "Save As") {
            QTest::mouseClick(mPalette->BevelButton2(), Qt::LeftButton);
        } else {
            mMessages->openChoices.enqueue({file, QString()});
            QTest::mouseClick(mPalette->BevelButton3(), Qt::LeftButton);
        }
        QCOMPARE(OpenEditors().size(), 1);
        editor = OpenEditors().constFirst();
        editor->OnlineCB()->setChecked(false);
        QVERIFY(Activate(editor));
        if (how == "Ctrl+S") {
            TypeAtEnd(editor, QStringLiteral("20 END"));
            QTest::keyClick(editor->ListEF, Qt::Key_S, Qt::ControlModifier);
        } else if (how == "File > Save") {
            QVERIFY(ChooseFromMenu(editor, "FileMenu", "FileSave"));
        } else if (how == "rewritten") {
            QVERIFY(RewriteInPlace(file, "10 PRINT \"MINE\"\n"));
        } else if (how == "Save As") {
            TypeAtEnd(editor, QStringLiteral("10 PRINT 1"));
            mMessages->saveChoices.enqueue({file, QString()});
            QVERIFY(ChooseFromMenu(editor, "FileMenu", "FileSaveAs"));
            QVERIFY(mMessages->saveChoices.isEmpty());
            QVERIFY(TakeReplaceQuestion(file));
        }

        QVERIFY(editor->close());
        QTRY_VERIFY(editor.isNull());
        QVERIFY(mMessages->messages.isEmpty());
        const QStringList left = kept ? QStringList{QFileInfo(folder).fileName()} : QStringList();
        QCOMPARE(TempEntries(), left);
        DownloadFile::RemoveLeftovers();
        QCOMPARE(TempEntries(), left);
        if (kept) {
            QFETCH(QByteArray, bytes);
            QCOMPARE(FileBytes(file), bytes);
        }
    }

    // A save made while the download still runs (the site is slow), as in
    // another running instance that opened the file: when the download
    // ends, its editor shows the save, and the folder stays with it after
    // every editor closed and after the next start.
    void aSaveWhileTheDownloadRunsKeepsIt()
    {
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
            LoopbackHttpServer::Reply reply{200, "text/plain", "10 PRINT \"DOWN\"\n", QByteArray(), false};
            reply.stall = true;
            return reply;
        });
        QPointer<DwnWin> window = DwnWin::instance();
        window->show();
        window->SiteCB()->setEditText(server.base());
        window->NameCB()->setEditText(QStringLiteral("105.txt"));
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        QString file;
        QVERIFY(QTest::qWaitFor(
            [&file] {
                const QStringList folders = QDir(DownloadFile::TempFolder()).entryList({"download-*"}, QDir::Dirs);
                file = folders.size() == 1
                    ? QDir(DownloadFile::TempFolder()).filePath(folders.constFirst() + "/105.txt")
                    : QString();
                return QFileInfo(file).isFile();
            },
            kDownloadWaitMs));
        QVERIFY(window && !window->StartPB()->isEnabled());

        mMessages->openChoices.enqueue({file, QString()});
        QTest::mouseClick(mPalette->BevelButton3(), Qt::LeftButton);
        QCOMPARE(OpenEditors().size(), 1);
        QPointer<EditWin> mine = OpenEditors().constFirst();
        mine->OnlineCB()->setChecked(false);
        mine->SetProgramText(QString());
        QVERIFY(Activate(mine));
        TypeAtEnd(mine, QStringLiteral("10 PRINT \"MINE\""));
        QTest::keyClick(mine->ListEF, Qt::Key_S, Qt::ControlModifier);
        const QByteArray saved = "10 PRINT \"MINE\"";
        QCOMPARE(FileBytes(file), saved);
        QVERIFY(window && !window->StartPB()->isEnabled());

        server.endStalledReplies();
        QVERIFY(QTest::qWaitFor([&] { return window.isNull() && OpenEditors().size() == 2; }, kDownloadWaitMs));
        QPointer<EditWin> downloaded;
        for (EditWin* editor : OpenEditors()) {
            if (editor != mine)
                downloaded = editor;
        }
        QVERIFY(downloaded);
        QCOMPARE(downloaded->Document().mFile, file);
        QCOMPARE(downloaded->ProgramText(), QString::fromUtf8(saved + '\n'));

        for (EditWin* editor : {mine.data(), downloaded.data()})
            QVERIFY(editor->close());
        QTRY_VERIFY(mine.isNull() && downloaded.isNull());
        QVERIFY(mMessages->messages.isEmpty());
        const QString folder = QFileInfo(file).path();
        QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
        QCOMPARE(FileBytes(file), saved);
        DownloadFile::RemoveLeftovers();
        QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
        QCOMPARE(FileBytes(file), saved);
    }

    // Another run was downloading b.txt and was killed half-way; then one
    // of its folder's marks was put in place by something else. The user
    // opens the file with the palette's Open button, changes it, saves it
    // with Ctrl+S and closes the editor: nothing waits on a pipe, nothing is
    // made or written at a link's target, the save is written, and Temp
    // stands as it did but for the save, also after the next start.
    void aFolderWhoseMarksAreNotTheProgramsOwnStaysAsItStands_data()
    {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("stands");
        QTest::newRow("a lock that is a pipe") << ".lock" << "pipe";
        QTest::newRow("a record that is a pipe") << ".download" << "pipe";
        QTest::newRow("a lock that links to a missing file outside") << ".lock" << "link to missing";
        QTest::newRow("a record that links to a missing file outside") << ".download" << "link to missing";
        QTest::newRow("a record that links to a record outside") << ".download" << "link to record";
        QTest::newRow("a lock that is a folder") << ".lock" << "folder";
    }
    void aFolderWhoseMarksAreNotTheProgramsOwnStaysAsItStands()
    {
        QFETCH(QString, mark);
        QFETCH(QString, stands);
        const QString folder = CutOffDownload(QStringLiteral("b.txt"), "10 PRI");
        QVERIFY(QFileInfo(folder).isDir());
        const QString file = QDir(folder).filePath(QStringLiteral("b.txt"));
        QTemporaryDir outside;
        // A record as the program writes one, naming the download unfinished.
        QVERIFY(TestFiles::WriteAll(outside.filePath("record"), "b.txt\n"));
        const QString odd = folder + mark;
        QVERIFY(QFile::remove(odd));
        if (stands == "pipe")
            QVERIFY(TestFiles::MakeFifo(odd));
        else if (stands == "folder")
            QVERIFY(QDir().mkdir(odd));
        else if (stands == "link to missing")
            QVERIFY(QFile::link(outside.filePath("made"), odd));
        else
            QVERIFY(QFile::link(outside.filePath("record"), odd));
        const QMap<QString, QByteArray> outsideBefore = TestFiles::Contents(outside.path());
        QMap<QString, QByteArray> tempAfter = TestFiles::Contents(DownloadFile::TempFolder());

        {
            const HangGuard guard(60);
            mMessages->openChoices.enqueue({file, QString()});
            QTest::mouseClick(mPalette->BevelButton3(), Qt::LeftButton);
            QCOMPARE(OpenEditors().size(), 1);
            QPointer<EditWin> editor = OpenEditors().constFirst();
            editor->OnlineCB()->setChecked(false);
            QVERIFY(Activate(editor));
            TypeAtEnd(editor, QStringLiteral("20 END"));
            QTest::keyClick(editor->ListEF, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(editor->close());
            QTRY_VERIFY(editor.isNull());
            DownloadFile::RemoveLeftovers();
        }

        QVERIFY(mMessages->messages.isEmpty());
        QCOMPARE(TestFiles::Contents(outside.path()), outsideBefore);
        QVERIFY(!QFileInfo::exists(outside.filePath("made")));
        tempAfter.insert(QFileInfo(folder).fileName() + "/b.txt", "10 PRI\n20 END");
        QCOMPARE(TestFiles::Contents(DownloadFile::TempFolder()), tempAfter);
    }

private:
    // Downloads name from the server's site through the download window;
    // the editor the palette opened for it, nullptr when none opened.
    EditWin* Download(const LoopbackHttpServer& server, const QString& name)
    {
        const QList<EditWin*> before = OpenEditors();
        QPointer<DwnWin> window = DwnWin::instance();
        window->show();
        window->SiteCB()->setEditText(server.base());
        window->NameCB()->setEditText(name);
        QTest::mouseClick(window->StartPB(), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return OpenEditors().size() > before.size() && window.isNull(); },
                             kDownloadWaitMs))
            return nullptr;
        for (EditWin* editor : OpenEditors()) {
            if (!before.contains(editor))
                return editor;
        }
        return nullptr;
    }

    // Save As onto the editor's own file asked, once, whether to replace
    // it; the question is taken from those recorded.
    bool TakeReplaceQuestion(const QString& file)
    {
        const QString question =
            QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(QFileInfo(file).fileName());
        return mMessages->messages.size() == 1 && mMessages->messages.takeFirst().message == question;
    }

    std::unique_ptr<PreferClass> mPref;
    std::unique_ptr<RecordingMessageService> mMessages;
    FakeTerminal mTerminal;
    QPointer<toolwin> mPalette;
};

HALVICK_TEST_MAIN(TstDownloadFolder)
#include "tst_downloadfolder.moc"
