// The installed program finds its helpers: the build installed into scratch
// prefixes, the web helper and the network module are found from the
// installed program's folder where the install put them, the module loads
// from there and the helper runs with the installed core library. A network
// module that cannot load tells the user why.

#include "recordingmessageservice.h"
#include "buildpaths.h"
#include "services/besideapplication.h"
#include "services/networkaccess.h"
#include "services/networkmodule.h"
#include "testmain.h"

#include <QDirIterator>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kInstallMs = 120000;
constexpr int kHelperMs = 30000;

// The folder of the program installed under prefix; empty when none is.
QString ProgramFolder(const QString& prefix)
{
    QDirIterator files(prefix, {QStringLiteral("halvick")}, QDir::Files | QDir::Executable,
                       QDirIterator::Subdirectories);
    return files.hasNext() ? QFileInfo(files.next()).absolutePath() : QString();
}

} // namespace

class TestInstalledHelpers : public QObject {
    Q_OBJECT
private slots:
    void theInstalledProgramFindsItsHelpers()
    {
        // Two prefixes, the same build: the lookup depends on no prefix.
        for (int round = 0; round < 2; ++round) {
            QTemporaryDir prefix;
            QVERIFY(prefix.isValid());
            QProcess install;
            install.setProcessChannelMode(QProcess::MergedChannels);
            install.start(BuildPaths::CMake(),
                          {QStringLiteral("--install"), BuildPaths::BuildDir(), QStringLiteral("--prefix"),
                           prefix.path()});
            QVERIFY(install.waitForFinished(kInstallMs));
            QVERIFY2(install.exitCode() == 0, install.readAll().constData());

            const QString programFolder = ProgramFolder(prefix.path());
            QVERIFY(!programFolder.isEmpty());
            const QString inPrefix = QDir(prefix.path()).canonicalPath() + u'/';
            const QString helper = BesideApplication::HelperFile(programFolder, QStringLiteral("halvick_webhost"),
                                                                 BesideApplication::InstalledHelperFolder());
            const QString module = BesideApplication::HelperFile(
                programFolder, QStringLiteral("libhalvick_network.so"), BesideApplication::InstalledHelperFolder());
            for (const QString& found : {helper, module}) {
                QVERIFY2(QFileInfo(found).isFile(), qPrintable(found));
                QVERIFY2(QFileInfo(found).canonicalFilePath().startsWith(inPrefix), qPrintable(found));
            }

            QPluginLoader loader(module);
            QVERIFY2(qobject_cast<NetworkAccess*>(loader.instance()), qPrintable(loader.errorString()));

            // The helper ends normally when the program's side closes: it
            // started, with the core library installed beside it.
            QProcess host;
            host.start(helper, {});
            QVERIFY(host.waitForStarted(kHelperMs));
            host.closeWriteChannel();
            QVERIFY(host.waitForFinished(kHelperMs));
            QCOMPARE(host.exitStatus(), QProcess::NormalExit);
            QVERIFY2(host.exitCode() == 0, host.readAllStandardError().constData());
        }
    }

    void aNetworkModuleThatCannotLoadSaysSo()
    {
        QTemporaryDir folder;
        NetworkModule::SetPath(QDir(folder.path()).filePath(QStringLiteral("libhalvick_network.so")));
        RecordingMessageService messages;
        QVERIFY(!NetworkModule::Access());
        QCOMPARE(messages.messages.size(), 1);
        QCOMPARE(messages.messages.first().message, QStringLiteral("The network cannot be used."));
        QVERIFY(messages.messages.first().explanation.contains(QStringLiteral("libhalvick_network.so")));
    }
};

HALVICK_TEST_MAIN(TestInstalledHelpers)
#include "tst_installedhelpers.moc"
