// The program's own folders: made readable by the user alone, and a link
// standing in place of one used as it is, the folder it leads to left as it
// was.
#include "services/ownfolder.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kShared = kOwnerOnly | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                       | QFile::ExeOther;

// The permissions as the system keeps them (the user's and the owner's
// flags are the same to us).
QFile::Permissions Mode(const QString& path)
{
    return QFileInfo(path).permissions() & (kShared | QFile::WriteGroup | QFile::WriteOther);
}

} // namespace

class TestOwnFolder : public QObject {
    Q_OBJECT
private slots:
    void aMissingFolderIsMadeForTheUserAlone();
    void aFolderThereIsMadeTheUsersAlone();
    void aLinkInItsPlaceLeavesWhatItLeadsTo();
};

void TestOwnFolder::aMissingFolderIsMadeForTheUserAlone()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("data/Temp"));
    QVERIFY(OwnFolder::Make(folder));
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(Mode(folder), kOwnerOnly);
}

void TestOwnFolder::aFolderThereIsMadeTheUsersAlone()
{
    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("Temp"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(QFile::setPermissions(folder, kShared));
    QVERIFY(OwnFolder::Make(folder));
    QCOMPARE(Mode(folder), kOwnerOnly);
}

void TestOwnFolder::aLinkInItsPlaceLeavesWhatItLeadsTo()
{
    QTemporaryDir home;
    const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkdir(elsewhere));
    QVERIFY(QFile::setPermissions(elsewhere, kShared));
    QVERIFY(TestFiles::WriteAll(elsewhere + QStringLiteral("/mine.txt"), "mine"));
    const QMap<QString, QByteArray> before = TestFiles::Contents(elsewhere);
    const QString folder = home.filePath(QStringLiteral("Temp"));
    QVERIFY(QFile::link(elsewhere, folder));
    QVERIFY(OwnFolder::Make(folder));
    QCOMPARE(Mode(elsewhere), kShared);
    QCOMPARE(TestFiles::Contents(elsewhere), before);
    QCOMPARE(QFileInfo(folder).symLinkTarget(), elsewhere);
}

HALVICK_TEST_GUILESS_MAIN(TestOwnFolder)
#include "tst_ownfolder.moc"
