// What the program's start does with the download folders in its Temp
// folder: it removes those that earlier runs left holding only their
// download (the run died, the lock is gone, the download was cut off), and
// keeps what the user saved there (also the very bytes downloaded), folders
// without the download marks, other files, and every folder another
// running instance holds. Marks and folders that are not what the program
// writes there (a pipe, a link, a folder) neither hold its start up nor lead
// it out of Temp: they stay as they stand. The folders are made by the
// program's own code in helper processes; the real program starts offscreen
// under a fresh home.
#include "buildpaths.h"
#include "testfiles.h"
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
    void aStartLeavesMarksThatAreNotItsOwnAsTheyStand_data();
    void aStartLeavesMarksThatAreNotItsOwnAsTheyStand();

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

// A download folder that a run which died left, one of its marks or the
// folder itself then put in place by something else: a pipe, which a plain
// open waits on for a writer, a link out of Temp, a folder. The start is not
// held up, makes nothing at a link's target, and leaves Temp and what lies
// outside it as they were.
void TestDownloadLeftovers::aStartLeavesMarksThatAreNotItsOwnAsTheyStand_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("stands");
    // Which of the folder's entries stands in place of the program's own.
    const QString lock = QStringLiteral(".lock");
    const QString record = QStringLiteral(".download");
    QTest::newRow("a lock that is a pipe") << lock << "pipe";
    QTest::newRow("a record that is a pipe") << record << "pipe";
    QTest::newRow("a lock that links to a missing file outside") << lock << "link to missing";
    QTest::newRow("a lock that links to a file outside") << lock << "link to file";
    QTest::newRow("a record that links to a missing file outside") << record << "link to missing";
    QTest::newRow("a record that links to a record outside") << record << "link to record";
    QTest::newRow("a lock that is a folder") << lock << "folder";
    QTest::newRow("a record that is a folder") << record << "folder";
    QTest::newRow("a download folder that links to a folder outside") << QString() << "link to folder";
}

void TestDownloadLeftovers::aStartLeavesMarksThatAreNotItsOwnAsTheyStand()
{
    QFETCH(QString, what);
    QFETCH(QString, stands);
    const QString folder = LeftByADeadRun(QStringLiteral("0.txt"), "10 PRINT 0\n", true);
    QVERIFY(QFileInfo(folder).isDir());
    const QString outside = mHome->filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(WriteFile(outside + "/mine.txt", "mine\n"));
    // A record as the program writes one, naming the download unfinished.
    QVERIFY(WriteFile(outside + "/record", "0.txt\n"));

    const QString odd = folder + what;
    QVERIFY(what.isEmpty() ? QDir().rename(folder, outside + "/download") : QFile::remove(odd));
    if (stands == "pipe")
        QVERIFY(TestFiles::MakeFifo(odd));
    else if (stands == "folder")
        QVERIFY(QDir().mkdir(odd));
    else if (stands == "link to missing")
        QVERIFY(QFile::link(outside + "/made", odd));
    else if (stands == "link to file")
        QVERIFY(QFile::link(outside + "/mine.txt", odd));
    else if (stands == "link to record")
        QVERIFY(QFile::link(outside + "/record", odd));
    else
        QVERIFY(QFile::link(outside + "/download", odd));
    const QMap<QString, QByteArray> outsideBefore = TestFiles::Contents(outside);
    const QMap<QString, QByteArray> tempBefore = TestFiles::Contents(Temp());

    QVERIFY2(StartTheProgram(), "the program did not finish its start");

    QCOMPARE(TestFiles::Contents(outside), outsideBefore);
    QVERIFY(!QFileInfo::exists(outside + "/made"));
    if (what.isEmpty()) {
        // The link stays, pointing where it did; only the download's own
        // marks beside it go.
        const QString link = QFileInfo(folder).fileName();
        QCOMPARE(TestFiles::Contents(Temp()), (QMap<QString, QByteArray>{{link, tempBefore.value(link)}}));
    } else {
        QCOMPARE(TestFiles::Contents(Temp()), tempBefore);
    }
}

HALVICK_TEST_GUILESS_MAIN(TestDownloadLeftovers)
#include "tst_downloadleftovers.moc"
