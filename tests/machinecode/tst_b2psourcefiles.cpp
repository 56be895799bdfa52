// The files of a machine-code window: where each save goes, when it asks, and
// what a failed save says.
#include "machinecode/b2psourcefiles.h"
#include "filesizelimit.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using Kind = B2PSourceFiles::Kind;
using Outcome = B2PSourceFiles::Outcome;

class TestB2PSourceFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstSaveAsksThenReplaces_data();
    void firstSaveAsksThenReplaces();
    void nameWithoutExtensionGetsOne();
    void cancelledDialogWritesNothing();
    void otherFileNamesTheTarget();
    void existingSiblingIsNeverReplacedWithoutAsking();
    void handAssemblyNeverGoesIntoTheCFile();
    void failedSaveSaysSo();
    void titleName_data();
    void titleName();

private:
    QString read(const QString& path) const;
};

void TestB2PSourceFiles::initTestCase()
{
    // This has to come before the tests, since nameWithoutExtensionGetsOne compares a dialog's
    // start folder with the standard documents folder.
    TestEnvironment::UseCleanStandardPaths();
}

// The text for a file that cannot be opened differs from an empty string, so a comparison with
// QString() proves that the file exists and is empty.
QString TestB2PSourceFiles::read(const QString& path) const
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

void TestB2PSourceFiles::firstSaveAsksThenReplaces_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("filter");
    // Each row gives the dialog's expected title, suggested name and first filter. The suggested
    // name also supplies the extension that the test puts on its own path.
    QTest::newRow("C") << int(Kind::CSource) << "Save C code file..." << "Untitiled.c" << "CFILE (*.c *.C)";
    QTest::newRow("hand assembly") << int(Kind::HandAssembly) << "Save Hand Assemble code file..."
                                   << "Untitiled.ias" << "AFILE (*.ias *.IAS)";
    QTest::newRow("BASIC") << int(Kind::Basic) << "Save BAS file..." << "Untitiled.bas"
                           << "BFILE (*.bas *.BAS *.bin *.BIN)";
}

void TestB2PSourceFiles::firstSaveAsksThenReplaces()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(QString, suggested);
    QFETCH(QString, filter);
    QTemporaryDir dir;
    RecordingMessageService rec;
    // Everything from the dot on is taken from the suggested name: "Untitiled.ias" gives ".ias",
    // and so the path ends in blink.ias.
    const QString path = dir.filePath(QStringLiteral("blink") + suggested.mid(suggested.indexOf(QLatin1Char('.'))));
    // The service is not handed to B2PSourceFiles; it answers the dialogs while it exists. One
    // choice is queued, and a dialog that finds the queue empty counts as cancelled.
    rec.saveChoices.enqueue({path, filter});
    B2PSourceFiles files;
    QCOMPARE(files.Save(Kind(kind), QStringLiteral("one\ntwo"), dir.path()), Outcome::Saved);
    QCOMPARE(rec.fileDialogs.size(), 1);
    QCOMPARE(rec.fileDialogs[0].title, title);
    QCOMPARE(rec.fileDialogs[0].suggestedName, suggested);
    QCOMPARE(rec.fileDialogs[0].folder, dir.path());
    QCOMPARE(rec.fileDialogs[0].filters.value(0), filter);
    QCOMPARE(read(path), QStringLiteral("one\ntwo"));
    // The second save finds the path remembered from the first and must not ask again. Its empty
    // text also shows that the old contents are cut off, not left behind.
    QCOMPARE(files.Save(Kind(kind), QString(), dir.path()), Outcome::Saved);
    QCOMPARE(rec.fileDialogs.size(), 1);
    QCOMPARE(read(path), QString());
    // This holds for the three kinds, whether the path went into mCFile or into mBFile.
    QCOMPARE(files.TitleName(), QStringLiteral("blink"));
}

void TestB2PSourceFiles::nameWithoutExtensionGetsOne()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("plain")), QStringLiteral("AFILE (*.ias *.IAS)")});
    B2PSourceFiles files;
    QCOMPARE(files.Save(Kind::HandAssembly, QStringLiteral("RET"), QString()), Outcome::Saved);
    // The extension follows from the kind that is saved. Hand assembly and C source share mCFile;
    // BASIC has mBFile.
    QCOMPARE(files.mCFile, dir.filePath(QStringLiteral("plain.ias")));
    // With no folder passed and no file known, the dialog starts in the documents folder.
    QCOMPARE(rec.fileDialogs[0].startFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestB2PSourceFiles::cancelledDialogWritesNothing()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    B2PSourceFiles files;
    // No choice is queued, which stands for the user pressing Cancel.
    QCOMPARE(files.Save(Kind::CSource, QStringLiteral("x"), dir.path()), Outcome::Cancelled);
    QVERIFY(files.mCFile.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    // Cancelling is the user's decision and not a failure, so no message may appear.
    QVERIFY(rec.messages.isEmpty());
}

void TestB2PSourceFiles::otherFileNamesTheTarget()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    B2PSourceFiles files;
    // The base name ends at the first dot, so the BASIC file becomes lesson.bas and not
    // lesson.2.bas.
    files.mCFile = dir.filePath(QStringLiteral("lesson.2.c"));
    QCOMPARE(files.Save(Kind::Basic, QStringLiteral("10 POKE#700,1"), QString()), Outcome::Saved);
    // A name derived from the other file needs no dialog as long as no file of that name exists
    // yet.
    QVERIFY(rec.fileDialogs.isEmpty());
    QCOMPARE(files.mBFile, dir.filePath(QStringLiteral("lesson.bas")));
    QCOMPARE(read(files.mBFile), QStringLiteral("10 POKE#700,1"));
    QCOMPARE(files.TitleName(), QStringLiteral("lesson"));

    // The same in the other direction: with just a BASIC file known, hand assembly takes its
    // folder and base name and gets .ias.
    B2PSourceFiles basicFirst;
    basicFirst.mBFile = dir.filePath(QStringLiteral("demo.bas"));
    QCOMPARE(basicFirst.Save(Kind::HandAssembly, QStringLiteral("RET"), QString()), Outcome::Saved);
    QCOMPARE(basicFirst.mCFile, dir.filePath(QStringLiteral("demo.ias")));
    QVERIFY(rec.fileDialogs.isEmpty());
}

void TestB2PSourceFiles::existingSiblingIsNeverReplacedWithoutAsking()
{
    QTemporaryDir dir;
    const QString sibling = dir.filePath(QStringLiteral("prog.bas"));
    QFile existing(sibling);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("10 PRINT \"KEEP\"");
    existing.close();

    RecordingMessageService rec;
    B2PSourceFiles files;
    files.mCFile = dir.filePath(QStringLiteral("prog.c"));
    // The derived target prog.bas exists and was not chosen by the user, so the dialog comes up.
    // With no choice queued it is cancelled and the old program must survive.
    QCOMPARE(files.Save(Kind::Basic, QStringLiteral("10 POKE#700,1"), QString()), Outcome::Cancelled);
    QCOMPARE(rec.fileDialogs.size(), 1);
    // The folder comes from the known source file, although the folder passed to Save is empty.
    QCOMPARE(rec.fileDialogs[0].folder, dir.path());
    QCOMPARE(rec.fileDialogs[0].suggestedName, QStringLiteral("prog.bas"));
    QCOMPARE(read(sibling), QStringLiteral("10 PRINT \"KEEP\""));

    // Picking the existing file in the dialog counts as consent to replace it.
    rec.saveChoices.enqueue({sibling, QStringLiteral("BFILE")});
    QCOMPARE(files.Save(Kind::Basic, QStringLiteral("10 POKE#700,1"), QString()), Outcome::Saved);
    QCOMPARE(read(sibling), QStringLiteral("10 POKE#700,1"));
}

void TestB2PSourceFiles::handAssemblyNeverGoesIntoTheCFile()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    B2PSourceFiles files;
    const QString cFile = dir.filePath(QStringLiteral("prog.c"));
    files.mCFile = cFile;
    QCOMPARE(files.Save(Kind::CSource, QStringLiteral("int f;"), QString()), Outcome::Saved);
    // mCFile names a .c file, which does not fit this kind, so the target becomes prog.ias. That
    // file does not exist yet and is written without a question.
    QCOMPARE(files.Save(Kind::HandAssembly, QStringLiteral("RET"), QString()), Outcome::Saved);
    QCOMPARE(read(cFile), QStringLiteral("int f;"));
    // The remembered source has moved on to the .ias file. That is why the C save below has to
    // derive prog.c anew and treats it as a file the user did not choose.
    QCOMPARE(files.mCFile, dir.filePath(QStringLiteral("prog.ias")));
    QCOMPARE(read(files.mCFile), QStringLiteral("RET"));
    QCOMPARE(files.Save(Kind::CSource, QStringLiteral("int g;"), QString()), Outcome::Cancelled);
    QCOMPARE(rec.fileDialogs.size(), 1);  // prog.c exists: asked, not replaced
    QCOMPARE(read(cFile), QStringLiteral("int f;"));
}

void TestB2PSourceFiles::failedSaveSaysSo()
{
    QTemporaryDir dir;
    RecordingMessageService rec;
    B2PSourceFiles files;
    // The folders of this path do not exist, so the file cannot be created. The path is already
    // known, which keeps the dialog out of the test.
    files.mBFile = dir.filePath(QStringLiteral("no/such/folder/x.bas"));
    QCOMPARE(files.Save(Kind::Basic, QStringLiteral("10 END"), QString()), Outcome::Failed);
    QCOMPARE(rec.messages.size(), 1);
    QVERIFY(rec.messages[0].message.contains(QStringLiteral("x.bas")));
    QVERIFY(!rec.messages[0].explanation.isEmpty());

    B2PSourceFiles full;
    full.mCFile = dir.filePath(QStringLiteral("big.c"));
    {
        // The limit has a block of its own so that it ends before the checks below. 100 characters
        // against 16 bytes make the write itself fail, unlike the case above, where the folder is
        // absent.
        FileSizeLimit limit(16);
        QCOMPARE(full.Save(Kind::CSource, QString(100, QLatin1Char('x')), QString()), Outcome::Failed);
    }
    // A failed first save must not leave a cut-off file of up to 16 bytes under the chosen name.
    QVERIFY(!QFileInfo::exists(full.mCFile));
}

void TestB2PSourceFiles::titleName_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("basic");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << "" << "" << "";
    // When both names are known the source gives the title, here blink and not other.
    QTest::newRow("source wins") << "/x/blink.c" << "/x/other.bas" << "blink";
    QTest::newRow("basic alone") << "" << "/x/demo.bas" << "demo";
    QTest::newRow("first dot") << "/x/lesson.2.c" << "" << "lesson";
}

void TestB2PSourceFiles::titleName()
{
    QFETCH(QString, source);
    QFETCH(QString, basic);
    QFETCH(QString, name);
    B2PSourceFiles files;
    files.mCFile = source;
    files.mBFile = basic;
    QCOMPARE(files.TitleName(), name);
    // Forget has to drop both names: if one of them stayed, the title would still show it in the
    // rows that have a name.
    files.Forget();
    QCOMPARE(files.TitleName(), QString());
}

// The moc output follows the class because Q_OBJECT is used in a source file.
HALVICK_TEST_MAIN(TestB2PSourceFiles)
#include "tst_b2psourcefiles.moc"
