// The whole-file reader: regular files read whole; folders, pipes, files past
// the limit and files it may not open refused with a message, never a wait.

#include "services/filereader.h"
#include "hangguard.h"
#include "noreadaccess.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

// Hands FileReader::ReadWhole one kind of path after another and checks that its result is
// consistent: either the bytes are there and it counts as read, or there are no bytes, an error
// text and, just for an absent file, the missing flag. The files are made in one temporary folder
// that lives as long as the test object, under a name of their own per test, so no test depends on
// what another left. Reads that could wait for ever run under a HangGuard.
class TestFileReader : public QObject {
    Q_OBJECT
private:
    QTemporaryDir mDir;

    QString pathOf(const char* name) const { return mDir.filePath(QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the remaining tests, so they may take the
        // folder for granted.
        QVERIFY(mDir.isValid());
        QLocale::setDefault(QLocale::c());  // sizes written as "2.00 GiB"
    }

    void readsTheWholeFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("10 PRINT \"A\"\r\n");
        // 256 values repeated 300 times make 76,800 bytes. Zero bytes, line ends and bytes above
        // 127 are among them, so stopping at a zero or translating line ends would show.
        QTest::newRow("every byte value") << [] {
            QByteArray all;
            for (int b = 0; b < 256; ++b)
                all.append(char(b));
            return all.repeated(300);
        }();
    }
    void readsTheWholeFile()
    {
        QFETCH(QByteArray, content);
        const QString path = pathOf("whole.bin");
        QVERIFY(TestFiles::WriteAll(path, content));
        const FileReader::WholeFile read = FileReader::ReadWhole(path);
        // For the empty row this is the point: a file without content counts as read, so callers
        // must not judge success by the bytes.
        QVERIFY2(read.isRead(), qPrintable(read.error));
        QCOMPARE(read.bytes, content);
        QVERIFY(!read.missing);
    }

    void aMissingFileIsToldApart()
    {
        const FileReader::WholeFile read = FileReader::ReadWhole(pathOf("no-such-file"));
        QVERIFY(!read.isRead());
        // The flag lets a caller treat an absent file differently from one that is there but
        // refused, without searching the error text.
        QVERIFY(read.missing);
        QVERIFY(read.bytes.isEmpty());
        QVERIFY2(read.error.contains("no-such-file") && read.error.contains("does not exist"),
                 qPrintable(read.error));
    }

    void aFolderIsRefused()
    {
        const FileReader::WholeFile read = FileReader::ReadWhole(mDir.path());
        QVERIFY(!read.isRead());
        QVERIFY(!read.missing);
        QVERIFY2(read.error.contains("is a folder"), qPrintable(read.error));
    }

    // Opened plainly, a pipe with no writer would wait for ever.
    void aPipeIsRefusedWithoutWaiting()
    {
        const QString path = pathOf("pipe");
        QVERIFY(TestFiles::MakeFifo(path));
        // Must stand before the read, since that is the call which could block.
        HangGuard guard;
        const FileReader::WholeFile read = FileReader::ReadWhole(path);
        QVERIFY(!read.isRead());
        QVERIFY(!read.missing);
        QVERIFY2(read.error.contains("not a regular file"), qPrintable(read.error));
    }

    void aDeviceIsRefused()
    {
        HangGuard guard;
        // This device yields zero bytes without end, so a reader that went on to the end of the
        // file would never return and would keep taking memory.
        const FileReader::WholeFile read = FileReader::ReadWhole(QStringLiteral("/dev/zero"));
        QVERIFY(!read.isRead());
        QVERIFY(read.bytes.isEmpty());
    }

    // The file is sparse: its size costs no disk and, refused, no memory.
    void aFileLargerThanTheLimitIsRefused()
    {
        const QString path = pathOf("huge.bin");
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // The qint64 makes the whole product 64 bits wide. The result is 2,147,483,648, one more
        // than a 32-bit int can hold.
        QVERIFY(huge.resize(qint64(2) * 1024 * 1024 * 1024));
        huge.close();
        const FileReader::WholeFile read = FileReader::ReadWhole(path);
        QVERIFY(!read.isRead());
        QVERIFY(read.bytes.isEmpty());
        // The message must give both figures, the file's size and the limit that applies when the
        // caller names none.
        QVERIFY2(read.error.contains("huge.bin") && read.error.contains("too large")
                     && read.error.contains("2.00 GiB") && read.error.contains("64.00 MiB"),
                 qPrintable(read.error));
        QVERIFY(QFile::remove(path));
    }

    void theLimitItselfIsRead_data()
    {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("isRead");
        // The limit is inclusive: a file of 10 bytes is refused at 9 and read at 10.
        QTest::newRow("one byte under the size") << qint64(9) << false;
        QTest::newRow("the size") << qint64(10) << true;
        QTest::newRow("above the size") << qint64(11) << true;
    }
    void theLimitItselfIsRead()
    {
        QFETCH(qint64, maxBytes);
        QFETCH(bool, isRead);
        const QString path = pathOf("ten.txt");
        QVERIFY(TestFiles::WriteAll(path, "0123456789"));
        const FileReader::WholeFile read = FileReader::ReadWhole(path, maxBytes);
        QCOMPARE(read.isRead(), isRead);
        // A refused file gives nothing at all, not its first 9 bytes, so a cut-off text can never
        // pass for the whole.
        QCOMPARE(read.bytes, isRead ? QByteArray("0123456789") : QByteArray());
    }

    void aFileItMayNotOpenIsReported()
    {
        const QString path = pathOf("secret.txt");
        QVERIFY(TestFiles::WriteAll(path, "hidden"));
        // Declared outside the block so that the result outlives noAccess, which is gone before
        // the checks that may leave the test early.
        FileReader::WholeFile read;
        {
            NoReadAccess noAccess(path);
            // Had the denial not taken hold, the read would succeed and the reader would be blamed
            // for it; this check names the real cause.
            QVERIFY(noAccess.isSet());
            read = FileReader::ReadWhole(path);
        }
        QVERIFY(!read.isRead());
        QVERIFY(!read.missing);
        QVERIFY(read.bytes.isEmpty());
        QVERIFY2(read.error.contains("secret.txt") && read.error.contains("Permission denied"),
                 qPrintable(read.error));
    }
};

HALVICK_TEST_GUILESS_MAIN(TestFileReader)
#include "tst_filereader.moc"
