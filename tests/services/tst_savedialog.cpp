// The shared save dialog: what it asks, the type the user chose, and the
// file it gives: a name typed without an ending takes the chosen type's,
// asked about before it replaces a file of that name.
#include "recordingmessageservice.h"
#include "services/filetypes.h"
#include "services/savedialog.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSaveDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void asksWithItsArguments();
    void noFolderOpensInDocuments();
    void chosenFilterGivesTheTypeName_data();
    void chosenFilterGivesTheTypeName();
    void cancelGivesNothing();
    void aNameWithoutItsEndingTakesTheChosenTypes_data();
    void aNameWithoutItsEndingTakesTheChosenTypes();
    void theFileWithTheEndingIsAskedAboutBeforeItIsReplaced_data();
    void theFileWithTheEndingIsAskedAboutBeforeItIsReplaced();
    void aFileIsAskedAboutOnceByTheNameWritten_data();
    void aFileIsAskedAboutOnceByTheNameWritten();
    void everySaveDialogGivesTheFileWithItsEnding();
};

namespace {

// Every type with an ending, alone in the dialog, and the web-emulator
// types with each chosen: the filter, the dialog's name filter the user
// chose, and the name written for a typed "prog".
void AddEndingRows()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    for (const FileType* type : FileTypes1::AllFileTypes()) {
        if (type->Extensions.isEmpty())
            continue;
        QTest::newRow(qPrintable(type->Name)) << type->Name << FileTypes1::NameFilter(*type)
                                              << QStringLiteral("prog.") + type->extensionList().first().toLower();
    }
    const QString web = FileTypes1::URLTYPE() + FileTypes1::WEBLOCTYPE() + FileTypes1::IJWEBTXTTYPE();
    QTest::newRow("web emulator, Webloc chosen") << web << FileTypes1::NameFilter(FileTypes1::WEBLOCTYPE())
                                                 << QStringLiteral("prog.webloc");
    QTest::newRow("web emulator, a dialog that names no filter: the first") << web << QString()
                                                                          << QStringLiteral("prog.url");
    QTest::newRow("a Name where a dialog names its type") << web << QStringLiteral("RAVarText Type")
                                                           << QStringLiteral("prog.txt");
}

FileChoice Ask(const QString& folder, const QString& filter)
{
    return AppModule::MySaveAsDialog(folder, QString(), QStringLiteral("Untitled"), QString(), filter);
}

} // namespace

void TestSaveDialog::initTestCase() { TestEnvironment::UseCleanStandardPaths(); }

void TestSaveDialog::asksWithItsArguments()
{
    RecordingMessageService rec;
    rec.saveChoices.enqueue({QStringLiteral("/tmp/x/Untitled.bin"), QStringLiteral("Memoy TYPE (*.bin *.BIN *.bas *.BAS)")});
    const FileChoice choice = AppModule::MySaveAsDialog(QStringLiteral("/tmp/x"), QStringLiteral("Where?"),
                                                        QStringLiteral("Untitled.bin"), QStringLiteral("Save"),
                                                        QStringLiteral("MEMTYPE"));
    QCOMPARE(choice.path, QStringLiteral("/tmp/x/Untitled.bin"));
    QCOMPARE(choice.filter, QStringLiteral("Memoy TYPE"));
    QCOMPARE(rec.fileDialogs.size(), 1);
    const FileDialogRequest& request = rec.fileDialogs[0];
    QCOMPARE(request.folder, QStringLiteral("/tmp/x"));
    QCOMPARE(request.prompt, QStringLiteral("Where?"));
    QCOMPARE(request.suggestedName, QStringLiteral("Untitled.bin"));
    QCOMPARE(request.title, QStringLiteral("Save"));
    QCOMPARE(request.filters, QStringList{QStringLiteral("Memoy TYPE (*.bin *.BIN *.bas *.BAS)")});
}

void TestSaveDialog::noFolderOpensInDocuments()
{
    RecordingMessageService rec;
    AppModule::MySaveAsDialog(QString(), QString(), QStringLiteral("Sample.TXT"), QString(), QStringLiteral("TXTBASIC"));
    QCOMPARE(rec.fileDialogs[0].startFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestSaveDialog::chosenFilterGivesTheTypeName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("type");
    QTest::newRow("second filter") << QStringLiteral("Webloc TYPE (*.webloc *.WEBLOC)") << QStringLiteral("Webloc TYPE");
    QTest::newRow("third filter, a .txt") << QStringLiteral("RAVarText Type (*.txt *.TXT)")
                                          << QStringLiteral("RAVarText Type");
    QTest::newRow("a dialog that names no filter: the first") << QString() << QStringLiteral("Url TYPE");
}

void TestSaveDialog::chosenFilterGivesTheTypeName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, type);
    RecordingMessageService rec;
    rec.saveChoices.enqueue({QStringLiteral("/tmp/web.txt"), chosen});
    const FileChoice choice = AppModule::MySaveAsDialog(QString(), QString(), QString(), QString(),
                                                        QStringLiteral("Url TYPE;Webloc TYPE;RAVarText Type"));
    QCOMPARE(rec.fileDialogs[0].filters.size(), 3);
    QCOMPARE(choice.filter, type);
}

void TestSaveDialog::cancelGivesNothing()
{
    RecordingMessageService rec;
    const FileChoice choice = AppModule::MySaveAsDialog(QString(), QString(), QString(), QString(),
                                                        QStringLiteral("TXTBASIC"));
    QVERIFY(choice.isCancelled());
    QVERIFY(choice.filter.isEmpty());
}

// Nothing stands at the name with the ending: it is the file, unasked.
void TestSaveDialog::aNameWithoutItsEndingTakesTheChosenTypes_data() { AddEndingRows(); }

void TestSaveDialog::aNameWithoutItsEndingTakesTheChosenTypes()
{
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    RecordingMessageService rec;
    QTemporaryDir dir;
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("prog")), chosen});
    QCOMPARE(Ask(dir.path(), filter).path, dir.filePath(written));
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.fileDialogs.size(), 1);
}

// A file stands at the name with the ending, which the dialog did not ask
// about: the user is asked, naming it. No shows the dialog again where the
// name was typed, with that name, and writes nothing; Yes gives the file.
void TestSaveDialog::theFileWithTheEndingIsAskedAboutBeforeItIsReplaced_data() { AddEndingRows(); }

void TestSaveDialog::theFileWithTheEndingIsAskedAboutBeforeItIsReplaced()
{
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    RecordingMessageService rec;
    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("prog"));
    QVERIFY(TestFiles::WriteAll(dir.filePath(written), "mine"));
    rec.saveChoices.enqueue({typed, chosen});
    rec.answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(Ask(QString(), filter).isCancelled());
    QCOMPARE(rec.messages.size(), 1);
    QCOMPARE(rec.messages[0].message, QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(written));
    QCOMPARE(rec.fileDialogs.size(), 2);
    QCOMPARE(rec.fileDialogs[1].folder, dir.path());
    QCOMPARE(rec.fileDialogs[1].suggestedName, QStringLiteral("prog"));
    QCOMPARE(rec.fileDialogs[1].filters, rec.fileDialogs[0].filters);

    // Named again and refused again, then the same name with Yes.
    rec.saveChoices.enqueue({typed, chosen});
    rec.saveChoices.enqueue({typed, chosen});
    rec.answers.enqueue(MessageAnswer::Cancel);
    rec.answers.enqueue(MessageAnswer::Action);
    QCOMPARE(Ask(QString(), filter).path, dir.filePath(written));
    QCOMPARE(rec.messages.size(), 3);
    QCOMPARE(rec.fileDialogs.size(), 4);
    QCOMPARE(TestFiles::ReadAll(dir.filePath(written)), QByteArray("mine"));
    QVERIFY(!QFileInfo::exists(typed));
}

// The dialog asks about no file; the file written is asked about once, by
// its own name: a name with an ending of its own, and a name of a type
// without one, with nothing more to say. A file that stands at the name as
// typed alone, which nothing writes, is not asked about.
void TestSaveDialog::aFileIsAskedAboutOnceByTheNameWritten_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("asked");
    QTest::newRow("its own ending") << "prog.txt" << "TXTBASIC" << "prog.txt" << "prog.txt" << true;
    QTest::newRow("an ending of another type") << "prog.html" << "TXTBASIC" << "prog.html" << "prog.html" << true;
    QTest::newRow("a type without an ending") << "esptool" << "AnyType" << "esptool" << "esptool" << true;
    QTest::newRow("the name as typed stands alone") << "prog" << "TXTBASIC" << "prog" << "prog.txt" << false;
}

void TestSaveDialog::aFileIsAskedAboutOnceByTheNameWritten()
{
    QFETCH(QString, typed);
    QFETCH(QString, filter);
    QFETCH(QString, existing);
    QFETCH(QString, written);
    QFETCH(bool, asked);
    RecordingMessageService rec;
    QTemporaryDir dir;
    QVERIFY(TestFiles::WriteAll(dir.filePath(existing), "mine"));
    rec.saveChoices.enqueue({dir.filePath(typed), filter});
    rec.answers.enqueue(MessageAnswer::Action);
    QCOMPARE(Ask(QString(), filter).path, dir.filePath(written));
    QCOMPARE(rec.messages.size(), asked ? 1 : 0);
    if (asked) {
        QCOMPARE(rec.messages[0].message, QStringLiteral("\"%1\" already exists. Do you want to replace it?").arg(written));
        QVERIFY(rec.messages[0].explanation.isEmpty());
    }
    QCOMPARE(rec.fileDialogs.size(), 1);
}

// Every save dialog of the program, also one asked for without the shared
// save dialog (as the firmware writer asks for the file it reads into).
void TestSaveDialog::everySaveDialogGivesTheFileWithItsEnding()
{
    RecordingMessageService rec;
    QTemporaryDir dir;
    QVERIFY(TestFiles::WriteAll(dir.filePath(QStringLiteral("read.bin")), "mine"));
    FileDialogRequest request;
    request.filters = FileTypes1::NameFilters(FileTypes1::BinFile());
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("read")), request.filters.first()});
    rec.answers.enqueue(MessageAnswer::Cancel);
    QVERIFY(AppModule::Messages().saveFile(request).isCancelled());
    QCOMPARE(rec.messages.size(), 1);
    rec.saveChoices.enqueue({dir.filePath(QStringLiteral("read")), request.filters.first()});
    QCOMPARE(AppModule::Messages().saveFile(request).path, dir.filePath(QStringLiteral("read.bin")));
    QCOMPARE(rec.messages.size(), 2);
}

HALVICK_TEST_GUILESS_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
