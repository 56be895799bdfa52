// The shared save dialog: what it asks and the type the user chose.
#include "recordingmessageservice.h"
#include "services/savedialog.h"
#include "testenvironment.h"
#include "testmain.h"

#include <QStandardPaths>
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
};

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

HALVICK_TEST_GUILESS_MAIN(TestSaveDialog)
#include "tst_savedialog.moc"
