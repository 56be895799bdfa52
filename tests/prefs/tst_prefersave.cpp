// Saving the preferences: passwords reach the secret store only when they
// changed, a store that could not be read is never emptied, an older file's
// password stays in the file until a store holds it, producing the file's
// text changes nothing; a file that cannot be written is told once, and the
// preferences folder is always one that exists.

#include "prefs/preferclass.h"
#include "prefs/preferfilewriter.h"
#include "prefs/secretstore.h"
#include "recordingmessageservice.h"
#include "services/installedfonts.h"
#include "syntax/regmodule.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

namespace {

// A secret store that may fail to read, to write, or both, as a desktop
// without a keyring does; it records every write asked of it.
class UnreliableSecretStore final : public SecretStore {
public:
    bool readable = true;
    bool writable = true;
    QHash<QString, QString> held;
    QStringList writes;

    std::optional<QString> Read(const QString& key) const override
    {
        return readable ? std::optional<QString>(held.value(key)) : std::nullopt;
    }
    bool Write(const QString& key, const QString& secret) override
    {
        writes.append(key);
        if (!writable)
            return false;
        if (secret.isEmpty())
            held.remove(key);
        else
            held.insert(key, secret);
        return true;
    }
};

// A preferences file of an older version, holding two passwords.
void writeOlderFile()
{
    PreferClass pref;
    QByteArray text = PreferFileWriter::Text(pref);
    text.replace("\r\nLastFtpPwd=\r\n", "\r\nLastFtpPwd=old-last\r\n");
    text.replace("\r\nFtpPwd=<--SEPA--><--SEPA-->", "\r\nFtpPwd=<--SEPA-->old-one<--SEPA-->");
    QVERIFY(TestFiles::WriteAll(PreferClass::PreferFile(), text));
}

QByteArray preferencesFile() { return TestFiles::ReadAll(PreferClass::PreferFile()); }

} // namespace

class TestPreferSave : public QObject {
    Q_OBJECT
private:
    UnreliableSecretStore mStore;

private slots:
    void initTestCase()
    {
        InstalledFonts::SetSource([] { return QStringList{"IchigoJam-per-Kesmit 1.4"}; });
    }

    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        mStore = UnreliableSecretStore();
        Secrets::SetCurrent(&mStore);
    }

    void cleanup()
    {
        Secrets::SetCurrent(nullptr);
        PreferClass::SetForeSyntaxColor();
    }

    void anOlderFilesPasswordsStayInItUntilAStoreTakesThem()
    {
        writeOlderFile();
        mStore.readable = false;
        mStore.writable = false;
        PreferClass first;
        first.ReadData();
        QCOMPARE(first.mLastFtpPwd, QString("old-last"));
        QCOMPARE(first.mFtpPwd[1], QString("old-one"));
        first.WriteData();
        QVERIFY(preferencesFile().contains("\r\nLastFtpPwd=old-last\r\n"));
        QVERIFY(preferencesFile().contains("\r\nFtpPwd=<--SEPA-->old-one<--SEPA-->"));

        // A later start with a keyring that answers moves them off the disk.
        mStore.readable = true;
        mStore.writable = true;
        PreferClass second;
        second.ReadData();
        QCOMPARE(mStore.held.value("LastFtpPwd"), QString("old-last"));
        QStringList stored(20);
        Secrets::UnpackList(mStore.held.value("FtpPwd"), stored);
        QCOMPARE(stored[1], QString("old-one"));
        QVERIFY(!preferencesFile().contains("old-"));
        QCOMPARE(second.mLastFtpPwd, QString("old-last"));
    }

    void aStoreThatCouldNotBeReadIsNeverEmptiedBySaving()
    {
        mStore.held.insert("LastFtpPwd", "kept");
        mStore.held.insert("FtpPwd", Secrets::PackList(QStringList{"one", "two"}));
        mStore.readable = false;
        PreferClass pref;
        pref.ReadData();
        QVERIFY(pref.mLastFtpPwd.isEmpty());
        pref.mLastOut = "OUT1";
        pref.WriteData();
        QCOMPARE(mStore.writes, QStringList());
        QCOMPARE(mStore.held.value("LastFtpPwd"), QString("kept"));

        // A password the user sets still reaches the store.
        pref.mLastFtpPwd = "typed";
        pref.WriteData();
        QCOMPARE(mStore.held.value("LastFtpPwd"), QString("typed"));
        QCOMPARE(mStore.writes, QStringList{"LastFtpPwd"});
    }

    void onlyChangedPasswordsReachTheStore()
    {
        mStore.held.insert("LastFtpPwd", "kept");
        PreferClass pref;
        pref.ReadData();
        QCOMPARE(pref.mLastFtpPwd, QString("kept"));
        mStore.writes.clear();
        pref.WriteData();
        QCOMPARE(mStore.writes, QStringList());
        // Clearing a password the store was known to hold removes it.
        pref.mLastFtpPwd.clear();
        pref.WriteData();
        QVERIFY(!mStore.held.contains("LastFtpPwd"));
    }

    void producingTheFilesTextTouchesNoStore()
    {
        mStore.held.insert("LastFtpPwd", "kept");
        mStore.held.insert("FtpPwd", Secrets::PackList(QStringList{"one"}));
        PreferClass second;
        const QByteArray text = PreferFileWriter::Text(second);
        QVERIFY(text.contains("\r\nLastFtpPwd=\r\n"));
        QCOMPARE(mStore.writes, QStringList());
        // Nor does saving an object that never read the store.
        second.WriteData();
        QCOMPARE(mStore.writes, QStringList());
        QCOMPARE(mStore.held.value("LastFtpPwd"), QString("kept"));
    }

    void aFailedWriteIsToldOnceWithTheFile()
    {
        RecordingMessageService messages;
        QVERIFY(QDir().mkpath(PreferClass::PreferFile()));  // a folder where the file should be
        PreferClass pref;
        QVERIFY(!pref.WriteData());
        QVERIFY(!pref.WriteData());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY2(messages.messages[0].message.contains(QDir::toNativeSeparators(PreferClass::PreferFile())),
                 qPrintable(messages.messages[0].message));
        QVERIFY(!messages.messages[0].explanation.isEmpty());
    }

    void thePreferencesFolderIsOneThatExists_data()
    {
        QTest::addColumn<bool>("configBlocked");
        QTest::addColumn<bool>("documentsBlocked");
        QTest::addColumn<QString>("under");
        QTest::newRow("the configuration folder") << false << false << "config";
        QTest::newRow("the documents folder stands in") << true << false << "documents";
        QTest::newRow("the home folder last") << true << true << "home";
    }

    void thePreferencesFolderIsOneThatExists()
    {
        QFETCH(bool, configBlocked);
        QFETCH(bool, documentsBlocked);
        QFETCH(QString, under);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // A file where a folder should be cannot be made a folder, even by root.
        for (const auto& [blocked, path] : {std::pair{configBlocked, config}, std::pair{documentsBlocked, documents}}) {
            if (!blocked)
                continue;
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QVERIFY(TestFiles::WriteAll(path, "not a folder"));
        }
        const QString folder = PreferClass::PreferFolder();
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        const QString expected = under == "config"      ? QDir(config).filePath("Sendrel Utilities/Halvick")
                                 : under == "documents" ? QDir(documents).filePath("Sendrel Utilities/Halvick")
                                                        : QDir::homePath();
        QCOMPARE(folder, expected);
        PreferClass pref;
        QVERIFY(pref.WriteData());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestPreferSave)
#include "tst_prefersave.moc"
