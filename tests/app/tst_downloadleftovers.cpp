// What the program's start does with the download folders in its Temp
// folder: it removes those that earlier runs left holding only their
// download (the run died, the lock is gone, the download was cut off), and
// keeps what the user saved there (also the very bytes downloaded), folders
// without the download marks, other files, and every folder another
// running instance holds. The folders are made by the program's own code in
// helper processes; the real program starts offscreen under a fresh home.
#include "buildpaths.h"
#include "testmain.h"

#include "services/atomicfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kStartWaitMs = 30000;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestDownloadLeftovers : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void aStartRemovesOnlyDownloadsThatEarlierRunsLeft();
    void aStartKeepsTheFoldersARunningInstanceHolds();

private:
    // The program's Temp folder under the fresh home.
    QString Temp() const { return mHome->filePath(QStringLiteral("data/Sendrel Utilities/Halvick/Temp")); }
    QStringList TempEntries() const
    {
        return QDir(Temp()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }
    // A download folder held by a process of its own; empty when none came.
    QString Hold(const QString& name, const QByteArray& bytes, bool unfinished = false);
    // A download folder that a run which then died was holding.
    QString LeftByADeadRun(const QString& name, const QByteArray& bytes, bool unfinished = false);
    // Runs the program until its start-up is over (it has written its
    // preferences), then ends it.
    bool StartTheProgram();

    std::unique_ptr<QTemporaryDir> mHome;
    std::vector<std::unique_ptr<QProcess>> mHolders;
};

void TestDownloadLeftovers::init()
{
    mHome = std::make_unique<QTemporaryDir>();
    QVERIFY(mHome->isValid());
    QVERIFY(QDir().mkpath(Temp()));
}

void TestDownloadLeftovers::cleanup()
{
    for (const std::unique_ptr<QProcess>& holder : mHolders) {
        holder->closeWriteChannel();
        if (!holder->waitForFinished(5000))
            holder->kill();
        holder->waitForFinished();
    }
    mHolders.clear();
    mHome.reset();
}

QString TestDownloadLeftovers::Hold(const QString& name, const QByteArray& bytes, bool unfinished)
{
    auto holder = std::make_unique<QProcess>();
    QStringList arguments{Temp(), name, QString::fromUtf8(bytes)};
    if (unfinished)
        arguments << QStringLiteral("unfinished");
    holder->start(BuildPaths::DownloadHolder(), arguments);
    if (!holder->waitForStarted())
        return QString();
    QDeadlineTimer deadline(10000);
    while (!holder->canReadLine() && holder->state() == QProcess::Running && !deadline.hasExpired())
        holder->waitForReadyRead(100);
    const QString folder = QString::fromLocal8Bit(holder->readLine()).trimmed();
    mHolders.push_back(std::move(holder));
    return folder;
}

QString TestDownloadLeftovers::LeftByADeadRun(const QString& name, const QByteArray& bytes, bool unfinished)
{
    const QString folder = Hold(name, bytes, unfinished);
    if (!folder.isEmpty()) {
        mHolders.back()->kill();
        mHolders.back()->waitForFinished();
    }
    return folder;
}

bool TestDownloadLeftovers::StartTheProgram()
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), mHome->path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), mHome->filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), mHome->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), mHome->filePath(QStringLiteral("cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(BuildPaths::Program(), {});
    if (!program.waitForStarted())
        return false;
    const QString preferences = mHome->filePath(QStringLiteral("config/Sendrel Utilities/Halvick/qorv.txt"));
    QDeadlineTimer deadline(kStartWaitMs);
    while (!QFile::exists(preferences) && program.state() == QProcess::Running && !deadline.hasExpired())
        QTest::qWait(50);
    const bool started = QFile::exists(preferences);
    program.kill();
    program.waitForFinished();
    return started;
}

void TestDownloadLeftovers::aStartRemovesOnlyDownloadsThatEarlierRunsLeft()
{
    const QString died = LeftByADeadRun(QStringLiteral("0.bin"), "10 PRINT 0\n");
    const QString lockGone = LeftByADeadRun(QStringLiteral("1.txt"), "10 PRINT 1\n");
    const QString cutOff = LeftByADeadRun(QStringLiteral("2.txt"), "10 PRI", true);
    const QString saved = LeftByADeadRun(QStringLiteral("3.txt"), "10 PRINT 3\n");
    const QString besides = LeftByADeadRun(QStringLiteral("4.txt"), "10 PRINT 4\n");
    const QString savedAsDownloaded = LeftByADeadRun(QStringLiteral("6.txt"), "10 PRINT 6\n");
    for (const QString& folder : {died, lockGone, cutOff, saved, besides, savedAsDownloaded})
        QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFile::exists(died + ".lock"));
    QVERIFY(QFile::remove(lockGone + ".lock"));
    // The user's own work in download folders, and what is not one.
    QVERIFY(WriteFile(saved + "/3.txt", "10 PRINT \"MINE\"\n"));
    // Saved as the program saves, with the bytes that were downloaded.
    QVERIFY(AtomicFile::Write(savedAsDownloaded + "/6.txt", "10 PRINT 6\n"));
    QVERIFY(WriteFile(besides + "/mine.txt", "10 PRINT \"MINE TOO\"\n"));
    QVERIFY(QDir(Temp()).mkdir("download-older"));
    QVERIFY(WriteFile(Temp() + "/download-older/5.txt", "10 PRINT 5\n"));
    QVERIFY(WriteFile(Temp() + "/notes.txt", "mine\n"));

    QVERIFY2(StartTheProgram(), "the program did not finish its start");

    const QStringList kept{QFileInfo(besides).fileName(), "download-older", "notes.txt", QFileInfo(saved).fileName(),
                           QFileInfo(savedAsDownloaded).fileName()};
    QStringList expected = kept;
    expected.sort();
    QCOMPARE(TempEntries(), expected);
    QCOMPARE(FileBytes(saved + "/3.txt"), QByteArray("10 PRINT \"MINE\"\n"));
    QCOMPARE(FileBytes(savedAsDownloaded + "/6.txt"), QByteArray("10 PRINT 6\n"));
    QCOMPARE(FileBytes(besides + "/4.txt"), QByteArray("10 PRINT 4\n"));
    QCOMPARE(FileBytes(besides + "/mine.txt"), QByteArray("10 PRINT \"MINE TOO\"\n"));
    QCOMPARE(FileBytes(Temp() + "/download-older/5.txt"), QByteArray("10 PRINT 5\n"));
}

void TestDownloadLeftovers::aStartKeepsTheFoldersARunningInstanceHolds()
{
    const QString held = Hold(QStringLiteral("0.txt"), "10 PRINT 0\n");
    const QString heldLong = Hold(QStringLiteral("1.txt"), "10 PRINT 1\n");
    const QString died = LeftByADeadRun(QStringLiteral("2.txt"), "10 PRINT 2\n");
    for (const QString& folder : {held, heldLong, died})
        QVERIFY(QFileInfo(folder).isDir());
    // Held for longer than a lock file is usually trusted.
    QFile lock(heldLong + ".lock");
    QVERIFY(lock.open(QIODevice::Append));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lock.close();

    QVERIFY2(StartTheProgram(), "the program did not finish its start");

    QVERIFY(!QFileInfo::exists(died));
    for (const QString& folder : {held, heldLong}) {
        QVERIFY(QFile::exists(folder + ".lock"));
        QVERIFY(QFile::exists(folder + ".download"));
    }
    QCOMPARE(FileBytes(held + "/0.txt"), QByteArray("10 PRINT 0\n"));
    QCOMPARE(FileBytes(heldLong + "/1.txt"), QByteArray("10 PRINT 1\n"));
    QCOMPARE(TempEntries().size(), 6);

    // The instance lets them go as its editors close: nothing is left.
    for (const std::unique_ptr<QProcess>& holder : mHolders) {
        holder->closeWriteChannel();
        QVERIFY(holder->state() != QProcess::Running || holder->waitForFinished(5000));
    }
    QCOMPARE(TempEntries(), QStringList());
}

HALVICK_TEST_GUILESS_MAIN(TestDownloadLeftovers)
#include "tst_downloadleftovers.moc"
