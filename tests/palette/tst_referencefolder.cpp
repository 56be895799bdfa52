// The viewers' folders: asked for once with the viewer's own dialog (title,
// prompt, the documents folder), stored and written to the preferences file
// at once; a cancelled dialog or a folder that does not exist stores
// nothing; a stored folder is used as it is, without a dialog.

#include "palette/referencefolder.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Kind = ReferenceFolder::Kind;
// Checks how a viewer's folder is found, with the folder dialogs answered from a queue and
// recorded instead of shown. The tests of ReferenceFolder::Folder start from a local preferences
// object with no folder set and a local message recorder, then look at the returned path, the
// field FolderOf refers to, the preferences file and the number of dialogs. The recorder is not
// passed to the call, so it has to exist before it. The metatype declarations let the two enums
// travel through the columns of the data tables.
Q_DECLARE_METATYPE(ReferenceFolder::Kind)
Q_DECLARE_METATYPE(WindowName)

class TestReferenceFolder : public QObject {
    Q_OBJECT
private:
    // Rows shared by the tests that run over the same five kinds. The key column is the name the
    // folder has in the preferences file; a test that has no use for it leaves it unfetched.
    static void kinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("key");
        QTest::newRow("BASIC commands") << Kind::BasicCommands << "CommandFolderShellPath0";
        QTest::newRow("pin assignment") << Kind::PinAssign << "PINFolderShellPath";
        QTest::newRow("HTML references") << Kind::Html << "HTMLFolderShellPath";
        QTest::newRow("program list") << Kind::ProgramList << "DATAFolderShellPath";
        QTest::newRow("stored program slots") << Kind::SlotList << "ROMFolderShellPath";
    }

    // A preferences object with no folder set.
    static PreferClass noFolders()
    {
        // Each folder is emptied by hand, so a test does not depend on what a new PreferClass
        // holds. Assigning {} empties all the command folders, not just the first.
        PreferClass pref;
        pref.mCmdFolder = {};
        pref.mPINFolder.clear();
        pref.mHTMLFolder.clear();
        pref.mDATAFolder.clear();
        pref.mROMFolder.clear();
        return pref;
    }

private slots:
    void initTestCase()
    {
        // The font list is fixed here because this program runs without a GUI application and
        // should not depend on the fonts of the machine.
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam-per-Kesmit 1.4"}; });
    }

    // QtTest calls this before each data row, not just each function, so a file written by one row
    // cannot upset a later row that expects none.
    void init() { TestEnvironment::UseCleanStandardPaths(); }

    void eachKindHasItsDialogAndViewer_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<WindowName>("viewer");
        QTest::newRow("BASIC commands") << Kind::BasicCommands << "Select BASIC references folder"
                                        << "BASICコマンドファイルが入ったフォルダを選択して下さい..." << WindowName::RefWin;
        QTest::newRow("pin assignment") << Kind::PinAssign << "Select PIN Assign folder"
                                        << "PINアサイン用ファイルが入ったフォルダを選択して下さい..." << WindowName::PinWin;
        QTest::newRow("HTML references") << Kind::Html << "Select Reference folder"
                                         << "リファレンス用ファイルが入ったフォルダを選択して下さい..." << WindowName::HtmlWin;
        QTest::newRow("program list") << Kind::ProgramList << "Select Program List folder"
                                      << "プログラムリストファイルが入ったフォルダを選択して下さい..." << WindowName::DataWin;
        // The interface string and the sentence meet with no blank between them.
        QTest::newRow("stored program slots") << Kind::SlotList << "Select ROM List folder"
                                              << "ROM Listファイルを入れるフォルダを選択して下さい..." << WindowName::RomWin;
    }

    void eachKindHasItsDialogAndViewer()
    {
        QFETCH(Kind, kind);
        const FileDialogRequest dialog = ReferenceFolder::DialogOf(kind);
        // QTEST compares with the named column of the current row, which is why title, prompt and
        // viewer are not fetched above.
        QTEST(dialog.title, "title");
        QTEST(dialog.prompt, "prompt");
        QVERIFY(dialog.folder.isEmpty());  // the documents folder
        QTEST(ReferenceFolder::ViewerOf(kind), "viewer");
    }

    void aChosenFolderIsStoredAndWrittenAtOnce_data() { kinds(); }

    void aChosenFolderIsStoredAndWrittenAtOnce()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, key);
        QTemporaryDir chosen;
        RecordingMessageService messages;
        // The answer is queued before the call, because the dialog is answered while Folder runs.
        messages.folderChoices.enqueue(chosen.path());
        PreferClass pref = noFolders();
        QCOMPARE(ReferenceFolder::Folder(kind, pref), chosen.path());
        QCOMPARE(ReferenceFolder::FolderOf(kind, pref), chosen.path());
        QCOMPARE(messages.fileDialogs.size(), 1);
        QCOMPARE(messages.fileDialogs[0].title, ReferenceFolder::DialogOf(kind).title);
        QCOMPARE(messages.fileDialogs[0].prompt, ReferenceFolder::DialogOf(kind).prompt);
        const QByteArray file = TestFiles::ReadAll(PreferClass::PreferFile());
        // The line break in front of the key makes sure that the whole key matches and not the
        // tail of a longer one. The path is expected with the platform's own separators.
        QVERIFY2(file.contains("\r\n" + key.toUtf8() + "=" + QDir::toNativeSeparators(chosen.path()).toUtf8() + "\r\n"),
                 file.constData());

        // From then on the stored folder is used without asking.
        QCOMPARE(ReferenceFolder::Folder(kind, pref), chosen.path());
        // Still one dialog after the second call. The queue is empty by now, so a second dialog
        // would also have returned no folder above.
        QCOMPARE(messages.fileDialogs.size(), 1);
    }

    void aCancelledOrMissingFolderStoresNothing_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("BASIC commands, cancelled") << Kind::BasicCommands << true;
        QTest::newRow("program list, cancelled") << Kind::ProgramList << true;
        QTest::newRow("pin assignment, a folder that is gone") << Kind::PinAssign << false;
        QTest::newRow("stored program slots, a folder that is gone") << Kind::SlotList << false;
    }

    void aCancelledOrMissingFolderStoresNothing()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, cancelled);
        RecordingMessageService messages;
        // The cancelled rows queue nothing, and an empty queue counts as a cancelled dialog.
        if (!cancelled)
            messages.folderChoices.enqueue(QDir::temp().filePath("halvick-no-such-folder"));
        PreferClass pref = noFolders();
        QVERIFY(ReferenceFolder::Folder(kind, pref).isEmpty());
        QVERIFY(ReferenceFolder::FolderOf(kind, pref).isEmpty());
        QVERIFY(!QFile::exists(PreferClass::PreferFile()));
        QVERIFY(messages.messages.isEmpty());

        // The next call asks again.
        QVERIFY(ReferenceFolder::Folder(kind, pref).isEmpty());
        // In the rows with a missing folder the first call used up the queued path, so the second
        // is a cancelled dialog. Both count, which shows that a failed choice is not remembered.
        QCOMPARE(messages.fileDialogs.size(), 2);
    }

    // Its existence is the viewer's business, not the palette's.
    void aStoredFolderIsUsedUnchecked_data() { kinds(); }

    void aStoredFolderIsUsedUnchecked()
    {
        QFETCH(Kind, kind);
        RecordingMessageService messages;
        PreferClass pref = noFolders();
        // FolderOf returns a reference into pref, so assigning to it stores the folder for
        // whichever kind the row names.
        ReferenceFolder::FolderOf(kind, pref) = "/removed/since/it/was/read";
        QCOMPARE(ReferenceFolder::Folder(kind, pref), QString("/removed/since/it/was/read"));
        QVERIFY(messages.fileDialogs.isEmpty());
    }

    void theCommandReferenceAsksForItsFirstFolderOnly()
    {
        QTemporaryDir other;
        QTemporaryDir chosen;
        RecordingMessageService messages;
        messages.folderChoices.enqueue(chosen.path());
        PreferClass pref = noFolders();
        // Entries 1 and 5 are filled while entry 0 stays empty: a later folder neither stands in
        // for the first nor is changed when the first is chosen.
        pref.mCmdFolder[1] = other.path();
        pref.mCmdFolder[5] = other.path();
        QCOMPARE(ReferenceFolder::Folder(Kind::BasicCommands, pref), chosen.path());
        QCOMPARE(pref.mCmdFolder[0], chosen.path());
        QCOMPARE(pref.mCmdFolder[1], other.path());
        QCOMPARE(messages.fileDialogs.size(), 1);
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included below for the
// slots to be found.
HALVICK_TEST_GUILESS_MAIN(TestReferenceFolder)
#include "tst_referencefolder.moc"
