// A dropped bare esp32 image becomes a preset of its own: its folder with
// the image and the support images, a list description beside it, read back
// as one preset whose command runs; each step checked, the support images
// asked for where they belong, an existing preset replaced only on Yes.

#include "firmfiles.h"
#include "firmware/bareimage.h"
#include "firmware/espcommand.h"
#include "firmware/firmcatalogue.h"
#include "recordingmessageservice.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTest>

namespace {

// Sets up what a dropped image needs, and the tests below turn it into a preset. The constructor
// makes an empty firmware folder, a support folder with the images BareImage asks for, and a
// downloaded image with a fixed file time. BareImage::Make, called directly or through
// FirmCatalogue, then builds a folder and a description from these paths. The temporary folder
// belongs to the struct, so the paths are good as long as the Drop lives.
struct Drop {
    FirmFiles files;
    QString firm;
    QString support;
    QString image;
    Drop()
    {
        firm = files.path("firmwares");
        QDir().mkpath(firm);
        support = files.path("data/tools/bin");
        // Each support image holds its own name as content; the tests need the files to exist, not
        // to be real images.
        for (const QString& name : BareImage::SupportImages())
            files.write("data/tools/bin/" + name, name.toUtf8());
        image = files.write("downloads/sample.bin", "image");
        // The version in the preset's name comes from the file's time, so a fixed time makes the
        // name predictable. Append opens the file for the change without emptying it.
        QFile file(image);
        if (file.open(QIODevice::Append))
            file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)), QFileDevice::FileModificationTime);
    }
};

} // namespace

class TestBareImage : public QObject {
    Q_OBJECT

private slots:
    void theDescriptionTemplate()
    {
        const QString text = BareImage::Description("a", "V", "f.bin");
        // The four markers are 17, 20, 17 and 21 characters long, 75 together. The 10 characters
        // put in their place give 451 - 75 + 10 = 386.
        const int replaced = int(QStringLiteral("<--ReplaceName-->").size() + QStringLiteral("<--ReplaceVersion-->").size()
                                 + QStringLiteral("<--ReplacePath-->").size()
                                 + QStringLiteral("<--ReplaceFileName-->").size());
        QCOMPARE(text.size(), 451 - replaced + 3 + 1 + 1 + 5);
        QCOMPARE(text.count('\n'), 10);
        QVERIFY(text.contains("\"name\": \"a V\","));
        // The text holds two backslashes here, which JSON reads as one.
        QVERIFY(text.contains("0x10000 %PATH\\\\f.bin 0x8000"));
        QCOMPARE(BareImage::VersionText(QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2))), "Ver240305_090702");
    }

    void aDroppedImageBecomesAPreset()
    {
        RecordingMessageService messages;
        Drop drop;
        FirmCatalogue catalogue;
        catalogue.setFirmFolder(drop.firm);
        catalogue.setSupportFolder(drop.support);
        // The catalogue takes the image's path where a description file would go, makes the preset
        // and reads it back as a record.
        catalogue.LoadFirmJsonFile(drop.image, true);
        QVERIFY2(catalogue.takeWarnings().isEmpty(), "no warning");
        QCOMPARE(catalogue.records().size(), 1);
        const FirmClass& record = catalogue.records().first();
        // The name is the image's name without its ending, a blank and the version text; folder
        // and description use the first part alone.
        QCOMPARE(record.mName, "sample Ver240305_090702");
        QCOMPARE(record.mPath, "sample");
        QCOMPARE(record.mFirmFolder, drop.firm);
        for (const QString& name : BareImage::SupportImages() + QStringList{"sample.bin"})
            QVERIFY2(QFile::exists(drop.firm + "/sample/" + name), qPrintable(name));
        QVERIFY(QFile::exists(drop.firm + "/sample.json"));
        const EspCommandResult command = EspCommand::Compose({record, "/bin/esptool", "/dev/ttyUSB0", "921600", "esp32"});
        QVERIFY2(command.ok(), qPrintable(command.error));
        // The command carries the resolved path, so the expected one is resolved too; a temporary
        // folder may lie behind a symbolic link.
        QVERIFY(command.calls[0].arguments.contains(QFileInfo(drop.firm + "/sample/sample.bin").canonicalFilePath()));
        // Nothing was there to replace, so no question may have been asked.
        QVERIFY(messages.messages.isEmpty());
    }

    void missingSupportImagesAreAskedForWhereTheyBelong()
    {
        Drop drop;
        QFile::remove(drop.support + "/partitions.bin");
        const BareImage::Result result = BareImage::Make(drop.image, drop.firm, drop.support);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains("partitions.bin") && result.error.contains(drop.support), qPrintable(result.error));
        // The support images are checked before the folder is made, so a refusal leaves nothing
        // half built.
        QVERIFY(!QFileInfo::exists(drop.firm + "/sample"));
    }

    void anExistingPresetIsReplacedOnlyOnYes()
    {
        RecordingMessageService messages;
        Drop drop;
        QVERIFY(BareImage::Make(drop.image, drop.firm, drop.support).ok());
        QVERIFY(messages.messages.isEmpty());
        // Different content shows afterwards which of the two images the preset holds.
        QVERIFY(TestFiles::WriteAll(drop.image, "newer image"));
        messages.answers.enqueue(MessageAnswer::Cancel);
        const BareImage::Result declined = BareImage::Make(drop.image, drop.firm, drop.support);
        // Declining is no error: ok() holds while the description is empty. A caller has to look
        // at both before it reads the description.
        QVERIFY(declined.ok() && declined.description.isEmpty());
        QCOMPARE(messages.messages.size(), 1);
        QVERIFY(messages.messages[0].message.contains("\"sample\""));
        QVERIFY(messages.messages[0].destructive);  // Return keeps it too
        QCOMPARE(TestFiles::ReadAll(drop.firm + "/sample/sample.bin"), QByteArray("image"));
        messages.answers.enqueue(MessageAnswer::Action);
        const BareImage::Result replaced = BareImage::Make(drop.image, drop.firm, drop.support);
        QCOMPARE(replaced.description, drop.firm + "/sample.json");
        QCOMPARE(TestFiles::ReadAll(drop.firm + "/sample/sample.bin"), QByteArray("newer image"));
    }

    void eachStepIsChecked()
    {
        RecordingMessageService messages;
        Drop drop;
        // A plain file takes the name of the preset's folder, so the folder cannot be created.
        drop.files.write("firmwares/sample", "a file where the folder goes");
        // Agrees to a replacement, so that the failure comes from the step itself and not from a
        // refusal.
        messages.answers.enqueue(MessageAnswer::Action);
        const BareImage::Result result = BareImage::Make(drop.image, drop.firm, drop.support);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains("cannot be made"), qPrintable(result.error));
        // No description may be left that points to a folder which was not made.
        QVERIFY(!QFile::exists(drop.firm + "/sample.json"));
    }

    void namesACommandCannotCarryAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("blank") << "my firm.bin";
        QTest::newRow("semicolon") << "a;b.bin";
        QTest::newRow("dollar") << "$x.bin";
        // Without its ending this name is empty, which leaves nothing to call the folder.
        QTest::newRow("only the ending") << ".bin";
    }
    void namesACommandCannotCarryAreRefused()
    {
        QFETCH(QString, name);
        Drop drop;
        const QString image = drop.files.write("downloads/" + name, "x");
        const BareImage::Result result = BareImage::Make(image, drop.firm, drop.support);
        QVERIFY(!result.ok());
        // Hidden entries are listed as well: an empty name would give ".json", which a plain
        // listing leaves out on Unix.
        QCOMPARE(QDir(drop.firm).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{});
    }

    void noFirmwareFolderNothingMade()
    {
        Drop drop;
        // An empty firmware folder is an error, unlike a declined replacement, though both leave
        // the description empty.
        const BareImage::Result result = BareImage::Make(drop.image, QString(), drop.support);
        QVERIFY(!result.ok());
        QVERIFY(result.description.isEmpty());
    }

};

HALVICK_TEST_GUILESS_MAIN(TestBareImage)
#include "tst_bareimage.moc"
