// Reading program files of every encoding and memory-stack files.
#include "boardtext/ijpkmodule.h"
#include "boardtext/programfile.h"
#include "prefs/preferclass.h"
#include "buildpaths.h"
#include "hangguard.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace IJPKModule;

namespace {

QString Fixture(const char* name) { return BuildPaths::Fixtures() + QStringLiteral("/programfiles/") + QLatin1String(name); }

QByteArray SerialOf(const ProgramLoad& load) { return U16toASCII(load.text, false); }

const QByteArray kKanaLine("10 PRINT \"\xB1\x81\"\n");

} // namespace

class TestProgramFileRead : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void encodings_data();
    void encodings();
    void utf16KeepsItsUnits();
    void memoryImagesByName_data();
    void memoryImagesByName();
    void basIsTextReadsAStackFileAsText();
    void unreadableIsNotEmpty();
    void emptyFileIsAnEmptyProgram();
    void dialogOffersProgramFiles();
    void givenBytes_data();
    void givenBytes();
    void arrangeEOL_data();
    void arrangeEOL();
    void loadTextFile();
};

void TestProgramFileRead::initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

void TestProgramFileRead::encodings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("serial");
    const QByteArray program("10 PRINT 1\n20 GOTO 10\n");
    QTest::newRow("ASCII CR LF") << Fixture("ascii-crlf.txt") << program;
    QTest::newRow("ASCII LF") << Fixture("ascii-lf.txt") << program;
    QTest::newRow("UTF-8 with mark") << Fixture("utf8-mark.txt") << kKanaLine;
    QTest::newRow("UTF-8 without mark: one code per byte")
        << Fixture("utf8-nomark.txt") << QByteArray("10 PRINT \"\xEF\xBD\xB1\xC6\x81\"\n");
    QTest::newRow("UTF-16 little-endian") << Fixture("utf16-le.txt") << kKanaLine;
    QTest::newRow("UTF-16 big-endian") << Fixture("utf16-be.txt") << kKanaLine;
    QTest::newRow("UTF-16 big-endian, odd last byte left out") << Fixture("utf16-be-odd.txt") << kKanaLine;
    QTest::newRow("memory image .bin") << Fixture("image.bin") << program;
    QTest::newRow("memory image, any letter case") << Fixture("image.Bas") << program;
    QTest::newRow("truncated image keeps its lines") << Fixture("truncated.bin") << program;
    QTest::newRow("record of length 0 ends the program") << Fixture("zero-length.bin") << QByteArray("10 PRINT 1\n");
    QTest::newRow("record running past the end is cut")
        << Fixture("runs-past.bin") << QByteArray("10 A\n20 BBBBBBBB\n");
}

void TestProgramFileRead::encodings()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, serial);
    const ProgramLoad load = LoadIJPK(file, 0, false);
    QVERIFY(load.isRead());
    QCOMPARE(load.file, file);
    QCOMPARE(SerialOf(load), serial);
}

void TestProgramFileRead::utf16KeepsItsUnits()
{
    const BoardText expected(QStringLiteral("10 PRINT \"\u01B1\u0181\"\n"));
    QCOMPARE(LoadIJPK(Fixture("utf16-le.txt"), 0, false).text, expected);
    QCOMPARE(LoadIJPK(Fixture("utf16-be.txt"), 0, false).text, expected);
}

void TestProgramFileRead::memoryImagesByName_data()
{
    QTest::addColumn<qint64>("slot");
    QTest::addColumn<QByteArray>("serial");
    QTest::newRow("slot 0 is the last image") << qint64(0) << QByteArray("100 ?1\n");
    QTest::newRow("an empty slot") << qint64(1) << QByteArray();
    QTest::newRow("slot 2 is the first image") << qint64(2) << QByteArray("300 ?3\n");
    QTest::newRow("past the first image") << qint64(3) << QByteArray();
}

void TestProgramFileRead::memoryImagesByName()
{
    QFETCH(qint64, slot);
    QFETCH(QByteArray, serial);
    const ProgramLoad load = LoadIJPK(Fixture("stack.BIN"), slot, false);
    QVERIFY(load.isRead());
    QCOMPARE(SerialOf(load), serial);
}

void TestProgramFileRead::basIsTextReadsAStackFileAsText()
{
    QFile image(Fixture("image.bin"));
    QVERIFY(image.open(QIODevice::ReadOnly));
    const BoardText asText = ASCIItoIJPK(image.readAll(), false);

    QCOMPARE(SerialOf(LoadIJPK(Fixture("image.bin"), 0, false)), QByteArray("10 PRINT 1\n20 GOTO 10\n"));
    QCOMPARE(LoadIJPK(Fixture("image.bin"), 0, true).text, asText);
}

void TestProgramFileRead::unreadableIsNotEmpty()
{
    QTemporaryDir dir;
    const ProgramLoad missing = LoadIJPK(dir.filePath(QStringLiteral("missing.txt")), 0, false);
    QCOMPARE(missing.status, LoadStatus::Unreadable);
    QVERIFY(!missing.isRead());
    QVERIFY2(missing.error.contains("missing.txt"), qPrintable(missing.error));
    const ProgramLoad folder = LoadIJPK(dir.path(), 0, false);
    QCOMPARE(folder.status, LoadStatus::Unreadable);
    QVERIFY2(folder.error.contains("folder"), qPrintable(folder.error));

    // A pipe would hold the program up for ever if it were opened plainly.
    const QString pipe = dir.filePath(QStringLiteral("pipe.BAS"));
    QVERIFY(TestFiles::MakeFifo(pipe));
    {
        HangGuard guard;
        const ProgramLoad piped = LoadIJPK(pipe, 0, false);
        QCOMPARE(piped.status, LoadStatus::Unreadable);
        QVERIFY2(piped.error.contains("not a regular file"), qPrintable(piped.error));
        QVERIFY(!LoadTextFile(pipe).has_value());
    }

    RecordingMessageService rec;
    const ProgramLoad cancelled = LoadIJPK(QString(), 0, false);
    QCOMPARE(cancelled.status, LoadStatus::Cancelled);
    QVERIFY(cancelled.file.isEmpty());
}

void TestProgramFileRead::emptyFileIsAnEmptyProgram()
{
    QTemporaryDir dir;
    for (const char* name : {"empty.txt", "empty.bin"}) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const ProgramLoad load = LoadIJPK(path, 0, false);
        QCOMPARE(load.status, LoadStatus::Read);
        QVERIFY(load.text.isEmpty());
        QCOMPARE(load.text.toFileBytes(), QByteArray("\xFF\xFE"));
    }
}

void TestProgramFileRead::dialogOffersProgramFiles()
{
    RecordingMessageService rec;
    rec.openChoices.enqueue({Fixture("ascii-lf.txt"), {}});
    const ProgramLoad load = LoadIJPK(QString(), 0, false);
    QVERIFY(load.isRead());
    QCOMPARE(load.file, Fixture("ascii-lf.txt"));
    QCOMPARE(rec.fileDialogs.size(), 1);
    QCOMPARE(rec.fileDialogs[0].filters, QStringList{QStringLiteral("TXTBASIC (*.txt *.TXT *.bas *.BAS)")});
}

void TestProgramFileRead::givenBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("units");
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("one byte") << QByteArray("A") << QStringLiteral("A");
    QTest::newRow("EF BB without BF still goes to UTF-8") << QByteArray("\xEF\xBB" "A") << QStringLiteral("A");
    QTest::newRow("FF FE returned as it is") << QByteArray("\xFF\xFE\x01\x02", 4) << QStringLiteral("\u0201");
    QTest::newRow("FE FF swapped") << QByteArray("\xFE\xFF\x02\x01", 4) << QStringLiteral("\u0201");
    QTest::newRow("last CR LF is a line end") << QByteArray("1 A\r\n2 B\r\n") << QStringLiteral("1 A\n2 B\n");
}

void TestProgramFileRead::givenBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, units);
    QCOMPARE(LoadIJPK(bytes).units(), units);
}

void TestProgramFileRead::arrangeEOL_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("arranged");
    QTest::newRow("CR LF pairs and empty lines") << QStringLiteral("A\r\n\r\nB") << QStringLiteral("A\nB");
    QTest::newRow("lone CR") << QStringLiteral("A\rB\r") << QStringLiteral("A\nB\n");
    QTest::newRow("leading line end stays once") << QStringLiteral("\n\n\rA") << QStringLiteral("\nA");
    QTest::newRow("no line end") << QStringLiteral("A") << QStringLiteral("A");
}

void TestProgramFileRead::arrangeEOL()
{
    QFETCH(QString, text);
    QFETCH(QString, arranged);
    QCOMPARE(ArrangeEOL(text, QStringLiteral("\n")), arranged);
}

void TestProgramFileRead::loadTextFile()
{
    QCOMPARE(LoadTextFile(Fixture("utf8-nomark.txt")), std::optional<QString>(QStringLiteral("10 PRINT \"\uff71\u0181\"\n")));
    QCOMPARE(LoadTextFile(QString()), std::nullopt);
    QCOMPARE(LoadTextFile(Fixture("no-such-file.txt")), std::nullopt);
}

HALVICK_TEST_MAIN(TestProgramFileRead)
#include "tst_programfileread.moc"
