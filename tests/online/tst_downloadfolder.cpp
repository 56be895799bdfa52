// A downloaded program's folder in Temp, through the download window, the
// real palette and the editor it opens, against a loopback web server and
// real curl: the folder is the editor's, and goes when the editor closes
// with the program as it was downloaded (changes not saved count for
// nothing); one the user saved into, with the online box on or off, stays
// with their program, and only the download's marks go.

#include "buildpaths.h"
#include "faketerminal.h"
#include "loopbackhttpserver.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testmain.h"

#include "app/terminal.h"
#include "app/windowdirectory.h"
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
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr int kDownloadWaitMs = 20000;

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

QList<EditWin*> OpenEditors()
{
    QList<EditWin*> editors;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* editor = qobject_cast<EditWin*>(window); editor && editor->isVisible())
            editors << editor;
    }
    return editors;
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
        QTest::newRow("closed as downloaded") << "untouched" << false;
        QTest::newRow("changed but not saved") << "changed" << false;
        QTest::newRow("saved with the online box on") << "saved online" << true;
        QTest::newRow("saved with the online box off") << "saved" << true;
    }
    void closingTheEditorRemovesTheFolderUnlessTheUserSavedIntoIt()
    {
        QFETCH(QString, how);
        QFETCH(bool, kept);
        LoopbackHttpServer server([](const LoopbackHttpServer::Request&) {
            return LoopbackHttpServer::Reply{200, "text/plain", "10 PRINT \"DOWN\"\n", QByteArray(), false};
        });
        QPointer<EditWin> editor = Download(server, "105.txt");
        QVERIFY(editor);
        const QString file = editor->Document().mFile;
        const QString folder = QFileInfo(file).path();
        QCOMPARE(QFileInfo(folder).path(), DownloadFile::TempFolder());
        QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"DOWN\"\n"));

        if (how != "untouched")
            editor->SetProgramText(QStringLiteral("10 PRINT \"MINE\"\n"));
        if (how == "saved online") {
            QVERIFY(editor->OnlineCB()->isChecked());
            // The upload window the save opens is left without uploading.
            QTimer closer;
            connect(&closer, &QTimer::timeout, this, [] {
                if (auto* upload = qobject_cast<UpWin*>(QApplication::activeModalWidget()))
                    upload->close();
            });
            closer.start(20);
            QVERIFY(editor->DoSave());
        } else if (how == "saved") {
            editor->OnlineCB()->setChecked(false);
            QVERIFY(editor->DoSave());
        }
        QCOMPARE(editor->Document().mFile, file);
        QVERIFY(QFileInfo(folder).isDir());

        // Changes not saved are dropped ("Don't Save").
        mMessages->answers.enqueue(MessageAnswer::Alternate);
        QVERIFY(editor->close());
        QTRY_VERIFY(editor.isNull());
        if (kept) {
            QCOMPARE(TempEntries(), QStringList{QFileInfo(folder).fileName()});
            QCOMPARE(FileBytes(file), QByteArray("10 PRINT \"MINE\"\n"));
        } else {
            QCOMPARE(TempEntries(), QStringList());
        }
        // Only the question about the changes not saved.
        QCOMPARE(mMessages->messages.size(), how == "changed" ? 1 : 0);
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

    std::unique_ptr<PreferClass> mPref;
    std::unique_ptr<RecordingMessageService> mMessages;
    FakeTerminal mTerminal;
    QPointer<toolwin> mPalette;
};

HALVICK_TEST_MAIN(TstDownloadFolder)
#include "tst_downloadfolder.moc"
