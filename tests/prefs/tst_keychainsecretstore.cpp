// Passwords go to the desktop keyring or nowhere: never to a file in the clear,
// and a machine without a keyring neither hangs nor fails.

#include "prefs/keychainsecretstore.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QDirIterator>
#include <QStandardPaths>
#include <QtTest>

class TestKeychainSecretStore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

    void aSecretIsKeptInTheKeyringOrNowhere()
    {
        KeychainSecretStore store(QStringLiteral("Halvick test"));
        const QString secret = QStringLiteral("s3cret-%1").arg(QCoreApplication::applicationPid());
        // Without a keyring the write says it failed and the read gives nothing.
        const bool written = store.Write(QStringLiteral("FtpPwd1"), secret);
        const std::optional<QString> read = store.Read(QStringLiteral("FtpPwd1"));
        QVERIFY(written ? read == secret : read.value_or(QString()).isEmpty());
        store.Write(QStringLiteral("FtpPwd1"), QString());
        QVERIFY(store.Read(QStringLiteral("FtpPwd1")).value_or(QString()).isEmpty());

        const QString home = QDir::homePath();
        QDirIterator files(home, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(secret.toUtf8()), qPrintable(file.fileName()));
        }
    }
};

HALVICK_TEST_GUILESS_MAIN(TestKeychainSecretStore)
#include "tst_keychainsecretstore.moc"
