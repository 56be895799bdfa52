// The file an online editor without a file of its own saves into: one per
// editor, in the user's cache folder, readable by the user alone, named for
// the save type and board; none for the export types.

#include "app/onlineuploadfile.h"
#include "support/testenvironment.h"
#include "testmain.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QtTest>

// Asks OnlineUploadFile::UploadFile for paths by editor number, save type and board type, and
// checks the file name, the separation of editors and the folder's permissions. The tests write no
// file themselves; they judge the returned path and the folder found on disk after the call. Each
// test starts from fresh standard paths set by init.
class TstOnlineUploadFile : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnvironment::UseCleanStandardPaths(); }

    void theNameFollowsTheSaveTypeAndBoard_data()
    {
        QTest::addColumn<int>("saveType");
        QTest::addColumn<int>("boardType");
        QTest::addColumn<QString>("name");
        QTest::newRow("IchigoJam text") << 0 << 1 << "UpTemp.TXT";
        QTest::newRow("IchigonQuest text") << 3 << 3 << "UpTemp.TXT";
        QTest::newRow("IchigoLatte text") << 2 << 2 << "UpTemp.js";
        QTest::newRow("memory image") << 4 << 2 << "UpTemp.bin";
        // An empty name stands for no upload file, so the export types expect the empty string.
        QTest::newRow("HTML export asks as usual") << 5 << 1 << "";
        QTest::newRow("web shortcut asks as usual") << 10 << 1 << "";
    }
    void theNameFollowsTheSaveTypeAndBoard()
    {
        QFETCH(int, saveType);
        QFETCH(int, boardType);
        QTEST(QFileInfo(OnlineUploadFile::UploadFile(1, saveType, boardType)).fileName(), "name");
    }

    void twoEditorsNeverShareAFile()
    {
        const QString first = OnlineUploadFile::UploadFile(1, 0, 1);
        const QString second = OnlineUploadFile::UploadFile(2, 0, 1);
        QVERIFY(first != second);
        // Asking again for editor 1 after editor 2 must give the first path, so the name depends
        // on the editor and not on the number of calls.
        QCOMPARE(OnlineUploadFile::UploadFile(1, 0, 1), first);
    }

    void theFileLivesInTheUsersCacheFolderForTheUserAlone()
    {
        const QString file = OnlineUploadFile::UploadFile(3, 0, 1);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // The added slash keeps a sibling folder whose name merely begins like the cache folder's
        // from passing.
        QVERIFY2(file.startsWith(cache + '/'), qPrintable(file));
        const QFileInfo folder(QFileInfo(file).path());
        QVERIFY(folder.isDir());
        // A folder with mode 0700 leaves nothing under this mask, while 0755 would leave ReadGroup
        // and ReadOther and fail.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }
};

HALVICK_TEST_GUILESS_MAIN(TstOnlineUploadFile)
#include "tst_onlineuploadfile.moc"
