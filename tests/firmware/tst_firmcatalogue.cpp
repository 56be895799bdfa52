// The ESP writer's description readers, line by line as the files are
// written: which files are descriptions and of which kind, the list reader
// (type 0) with its command gathering, the catalogue reader (type 1) with
// its running defaults and flash scripts, the separator records between
// files, the folder walk (hidden entries skipped, symbolic link loops
// walked once) and the preset rows.

#include "firmfiles.h"
#include "firmware/firmcatalogue.h"
#include "testmain.h"

#include <QTest>

namespace {

// After C++ unescaping the path reads %PATH followed by two backslashes and a.bin, which is the
// JSON-escaped form. The expected commands hold the same two backslashes, so the reader must hand
// them through without undoing the JSON escape.
const QByteArray kSampleList = "[\n"
                               "    {\n"
                               "        \"name\": \"sample\",\n"
                               "        \"version\": \"1.0.2\",\n"
                               "        \"path\": \"sample\",\n"
                               "        \"commands\": [\n"
                               "\t\t\t\"--chip esp32 --port %port write_flash 0x1000 %PATH\\\\a.bin\",\n"
                               "\t\t\t\"--chip esp32 --port %port erase_flash\"\n"
                               "        ]\n"
                               "    }\n"
                               "]\n";

// The markers that make a file a catalogue, on a last line of their own.
const QByteArray kCatalogueMarkers = "\"description\": \"\", \"repository\": \"\", \"firmware_category\": \n";

// Separator records are kept in the result and show up as "-", so one comparison checks the names,
// their order and where the separators fall.
QStringList Names(const FirmCatalogue& catalogue)
{
    QStringList names;
    for (const FirmClass& record : catalogue.records())
        names.append(record.mName);
    return names;
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The catalogues are local to a slot, which matters because separators depend on what
// was loaded before: a shared catalogue would change the counts.
class TestFirmCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Expected kinds are 0 for a list, 1 for a catalogue and -1 for neither. The key texts match
    // whatever their case and may stand on different lines, but the blank after the colon is part
    // of the match.
    void theKindOfADescription_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind");
        QTest::newRow("list") << "\"commands\": [" << 0;
        // All three catalogue markers are present here, yet the commands key, in capitals, still
        // gives 0. The list test therefore has to take precedence over the catalogue test.
        QTest::newRow("commands win over catalogue markers")
            << "\"description\": x \"repository\": y \"firmware_category\": { \"COMMANDS\": [" << 0;
        QTest::newRow("catalogue") << "\"Description\": x\n\"repository\": y\n\"firmware_category\": {" << 1;
        QTest::newRow("markers without the blank") << "\"description\":x \"repository\":y \"firmware_category\":{" << -1;
        QTest::newRow("nothing") << "{}" << -1;
    }
    void theKindOfADescription()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QCOMPARE(FirmCatalogue::CheckJsonType(text), kind);
    }

    void aListGivesItsPresetsWithTheirCommands()
    {
        FirmFiles files;
        const QString file = files.write("fw/sample.json", kSampleList);
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(file, false);
        // A failed QCOMPARE leaves the slot at once, so checking the size first keeps first() from
        // being called on an empty list.
        QCOMPARE(catalogue.records().size(), 1);
        const FirmClass& record = catalogue.records().first();
        QCOMPARE(record.mName, "sample");
        QCOMPARE(record.mVersion, "1.0.2");
        QCOMPARE(record.mPath, "sample");
        // The folder is the one that holds the description file, here fw. It is not joined with
        // the record's own path value "sample".
        QCOMPARE(record.mFirmFolder, files.path("fw"));
        // The blanks are part of the result: gathering begins with one and the closing bracket
        // leaves one. The first command therefore has a leading blank, the last a trailing one,
        // and the split between them adds none.
        QCOMPARE(record.mCommand, (QStringList{" --chip esp32 --port %port write_flash 0x1000 %PATH\\\\a.bin",
                                               "--chip esp32 --port %port erase_flash "}));
    }

    // Every row writes the same valid list, so the file name alone decides whether it is read. The
    // ending is compared without regard to case and must be the last one, and a leading dot rules
    // the file out.
    void onlyDescriptionEndingsAreRead_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("records");
        QTest::newRow("capital JSON") << "a.JSON" << 1;
        QTest::newRow("m5bj") << "a.M5bj" << 1;
        QTest::newRow("backup") << "a.json.bak" << 0;
        QTest::newRow("hidden") << ".a.json" << 0;
    }
    void onlyDescriptionEndingsAreRead()
    {
        QFETCH(QString, name);
        QFETCH(int, records);
        FirmFiles files;
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(files.write(name, kSampleList), false);
        QCOMPARE(catalogue.records().size(), records);
    }

    void listLinesAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("commands");
        // The value is cut at a quote followed by a comma. Without that comma the closing quote
        // stays, so the expected name is n plus a quote. The empty command list still yields one
        // command, a single blank.
        QTest::newRow("a last value keeps its closing quote")
            << QByteArray("[\n{\n\"name\": \"n\"\n\"commands\": [\n]\n}\n]\n") << "n\"" << QStringList{" "};
        // The record is still appended when its brace closes; only the name stays empty. An
        // unrecognised key line does not drop the record.
        QTest::newRow("a key without the blank is not recognised")
            << QByteArray("{\n\"name\":\"n\",\n\"commands\": [\n]\n}\n") << "" << QStringList{" "};
        // Only a bare closing bracket ends the gathering, so the line with the comma becomes
        // command text and "b" is still taken. The comma after the bracket does not split either,
        // since no quote stands before it.
        QTest::newRow("a closing line \"],\" does not end the commands")
            << QByteArray("{\n\"name\": \"n\",\n\"commands\": [\n\"a\"\n],\n\"b\"\n]\n}\n") << "n"
            << QStringList{" a ],b "};
        // The comma after the closing quote is what separates commands. Without it the two lines
        // are joined by a blank, giving " a b " as one entry.
        QTest::newRow("two lines without a comma are one command")
            << QByteArray("{\n\"name\": \"n\",\n\"commands\": [\n\"a\"\n\"b\"\n]\n}\n") << "n" << QStringList{" a b "};
        // The file holds a backslash and a quote on both sides of %PATH. Both pairs disappear and
        // nothing takes their place, so the y follows the placeholder directly.
        QTest::newRow("quoted placeholders lose their escapes")
            << QByteArray("{\n\"name\": \"n\",\n\"commands\": [\n\"x \\\"%PATH\\\"y\"\n]\n}\n") << "n"
            << QStringList{" x %PATHy "};
        QTest::newRow("a value holding \\\", is cut there")
            << QByteArray("{\n\"name\": \"a\",b\",\n\"commands\": [\n]\n}\n") << "a" << QStringList{" "};
    }
    void listLinesAsTheyAreWritten()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, name);
        QFETCH(QStringList, commands);
        FirmFiles files;
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(files.write("l.json", text), false);
        // Each row must give exactly one record, even those with odd lines inside, so a row cannot
        // pass by having its record dropped or doubled.
        QCOMPARE(catalogue.records().size(), 1);
        QCOMPARE(catalogue.records().first().mName, name);
        QCOMPARE(catalogue.records().first().mCommand, commands);
    }

    // The lines "}" and "}," each append the current record, hence two entries from one. The
    // version line that follows must reach both of them, not just the latest.
    void twoClosingLinesAppendTheRecordTwice()
    {
        FirmFiles files;
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(
            files.write("l.json", "{\n\"name\": \"n\",\n\"commands\": [\n]\n}\n},\n\"version\": \"2\",\n"), false);
        QCOMPARE(Names(catalogue), (QStringList{"n", "n"}));
        QCOMPARE(catalogue.records()[0].mVersion, "2");  // later lines still change it
        QCOMPARE(catalogue.records()[1].mVersion, "2");
    }

    // A file can add only so many presets: a dropped file of millions of
    // records, or of closing lines repeating one record, must not fill the
    // menu or hold the window; what is read up to the cap stays.
    void aFileAddsAtMostItsCapOfPresets_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QString>("version");
        QByteArray records = "[\n";
        // Going 500 past the cap makes sure the reader stops by itself. The last name kept is p
        // followed by the cap minus one, because numbering starts at 0.
        for (int i = 0; i < FirmCatalogue::kMaxPresetsPerFile + 500; ++i)
            records += "{\n\"name\": \"p" + QByteArray::number(i) + "\",\n\"commands\": [\n]\n},\n";
        QTest::newRow("many records") << records + "]\n" << "p0"
                                      << "p" + QString::number(FirmCatalogue::kMaxPresetsPerFile - 1) << "";
        QByteArray closings = "{\n\"name\": \"n\",\n\"commands\": [\n]\n";
        // The closings run to three times the cap, so reading has stopped before the version line
        // is reached. That is why this row expects an empty version.
        closings += QByteArray("},\n").repeated(3 * FirmCatalogue::kMaxPresetsPerFile);
        QTest::newRow("one record closed again and again") << closings + "\"version\": \"2\",\n" << "n" << "n" << "";
        QByteArray changed = "{\n\"name\": \"n\",\n\"commands\": [\n]\n";
        // One closing fewer than the cap, then the version line, then a final brace that brings
        // the count to exactly the cap. Nothing is cut off, so no warning is due, and the version
        // must reach the records closed before it as well.
        changed += QByteArray("},\n").repeated(FirmCatalogue::kMaxPresetsPerFile - 1);
        QTest::newRow("a record closed up to the cap, changed after")
            << changed + "\"version\": \"2\",\n}\n" << "n" << "n" << "2";
    }
    void aFileAddsAtMostItsCapOfPresets()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QString, version);
        FirmFiles files;
        FirmCatalogue catalogue;
        // Two records listed beforehand make the big file start with a separator. The total is
        // then 2 samples, 1 separator and the cap, which shows that neither earlier files nor the
        // separator use up a file's allowance.
        catalogue.LoadFirmJsonFile(files.write("ok.json", kSampleList), false);
        catalogue.LoadFirmJsonFile(files.write("ok.json", kSampleList), false);
        catalogue.LoadFirmJsonFile(files.write("big.json", text), false);
        const QList<FirmClass>& records = catalogue.records();
        QCOMPARE(records.size(), 3 + FirmCatalogue::kMaxPresetsPerFile);
        QCOMPARE(records[2].mName, "-");
        QCOMPARE(records[3].mName, firstName);
        QCOMPARE(records.last().mName, lastName);
        // Starts at 3 to pass over the two samples, which carry their own version, and the
        // separator.
        for (qsizetype i = 3; i < records.size(); ++i)
            QCOMPARE(records[i].mVersion, version);
        const QStringList warnings = catalogue.takeWarnings();
        // Only the row that ends exactly at the cap finishes with a brace line; the other two end
        // in "]" or a version line. A new row has to keep to this, or the expected number of
        // warnings will be wrong.
        const bool capped = !text.endsWith("}\n");
        QCOMPARE(warnings.size(), capped ? 1 : 0);
        if (capped)
            QVERIFY2(warnings[0].startsWith("big.json: ")
                         && warnings[0].contains(QString::number(FirmCatalogue::kMaxPresetsPerFile)),
                     qPrintable(warnings[0]));
    }

    // The catalogue reader keeps the same limit as the list reader. Each record here is a lone
    // brace and then a key that names it; with no running name set, the name is a blank plus the
    // key, as in " p0".
    void aCatalogueAddsAtMostItsCapOfPresets()
    {
        FirmFiles files;
        QByteArray text = "[\n";
        for (int i = 0; i < FirmCatalogue::kMaxPresetsPerFile + 10; ++i)
            text += "{\n\"p" + QByteArray::number(i) + "\": {\n},\n";
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(files.write("cat.json", text + "]\n" + kCatalogueMarkers), false);
        QCOMPARE(catalogue.records().size(), FirmCatalogue::kMaxPresetsPerFile);
        QCOMPARE(catalogue.records().last().mName, " p" + QString::number(FirmCatalogue::kMaxPresetsPerFile - 1));
        QCOMPARE(catalogue.takeWarnings().size(), 1);
    }

    // The complete record after the early key line is not read either: the reader gives up on the
    // whole file instead of skipping the line.
    void aKeyLineWithoutARecordEndsTheFile()
    {
        FirmFiles files;
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(files.write("l.json", "\"name\": \"early\",\n{\n\"name\": \"n\",\n\"commands\": [\n]\n}\n"),
                                   false);
        QVERIFY(catalogue.records().isEmpty());
    }

    // The closing bracket never comes, so the unfinished record is dropped while the one loaded
    // earlier stays. The warning begins with the bare file name and quotes the record's name.
    void aListEndingInsideItsCommandsEndsWithAWarning()
    {
        FirmFiles files;
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(files.write("ok.json", kSampleList), false);
        catalogue.LoadFirmJsonFile(
            files.write("cut-short.json", "[\n{\n\"name\": \"cut\",\n\"commands\": [\n\"--chip esp32 erase_flash\",\n"),
            false);
        QCOMPARE(Names(catalogue), QStringList{"sample"});
        const QStringList warnings = catalogue.takeWarnings();
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].startsWith("cut-short.json: ") && warnings[0].contains("\"cut\""), qPrintable(warnings[0]));
        // Taking the warnings empties the store, so a caller sees each one once.
        QVERIFY(catalogue.takeWarnings().isEmpty());
    }

    // The separator goes in before a file's records, and only when at least two records are
    // already listed. Separators count towards those two, so the last load finds three entries and
    // adds another "-".
    void separatorsComeBetweenFilesOnceTwoRecordsAreListed()
    {
        FirmFiles files;
        FirmCatalogue catalogue;
        const QString one = files.write("one.json", kSampleList);
        // The commands key makes this a list description, but no brace ever closes a record, so
        // the separator is all it adds.
        const QString none = files.write("none.json", "[\n]\n\"commands\": []\n");
        catalogue.LoadFirmJsonFile(one, false);
        catalogue.LoadFirmJsonFile(one, false);
        QCOMPARE(Names(catalogue), (QStringList{"sample", "sample"}));  // one record is not enough
        catalogue.LoadFirmJsonFile(none, false);
        QCOMPARE(Names(catalogue), (QStringList{"sample", "sample", "-"}));  // a file without records adds its separator
        catalogue.LoadFirmJsonFile(one, false);
        QCOMPARE(Names(catalogue), (QStringList{"sample", "sample", "-", "-", "sample"}));
    }

    void aCatalogueGivesPresetsWithRunningDefaults()
    {
        FirmFiles files;
        // The script's backslash continues the command on the next line. Joining the lines leaves
        // two blanks after write_flash in the expected command.
        files.write("cat/core/flash.sh", "esptool.py --chip esp32 --port /dev/${port} --baud 921600 write_flash \\\n"
                                         "0x1000 boot.bin\n\n");
        // This folder has no flash.sh, so the reader has to make the command from the image
        // itself. The flash offset comes from the file name: app_0x10000.bin is written at
        // 0x10000.
        files.write("cat/core2/app_0x10000.bin", "x");
        // The brace after firmware_category opens the first record, named by the running name
        // alone. The later lone brace and the "Core2" key open the second, named "Sample Core2".
        // Rate and path are set anew inside it.
        const QString file = files.write(
            "cat/catalogue.json",
            "\"name\": \"lost first line\",\n"
            "\"name\": \"Sample\",\n"
            "\"description\": \"d\",\n"
            "\"repository\": \"r\",\n"
            "\"firmware_category\": {\n"
            "\"path\": \"core\",\n"
            "\"default_baud\": 115200,\n"
            "\"device\": \"ignored\",\n"
            "\"M5Stack\"\n"
            "\"dropped line\": \"x\",\n"
            "},\n"
            "{\n"
            "\"Core2\": {\n"
            "\"default_baud\": \"460800\",\n"
            "\"path\": \"core2\",\n"
            "}\n"
            "\"version\": \"1.0\",\n"
            "\"framework\": \"Arduino\",\n");
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(file, false);
        QCOMPARE(Names(catalogue), (QStringList{"Sample", "Sample Core2"}));
        const FirmClass& first = catalogue.records()[0];
        QCOMPARE(first.mType, 1);
        QCOMPARE(first.mDescription, "d");
        QCOMPARE(first.mBaud, "115200");
        // The device comes from the bare quoted line, not from the "device" key, whose value is
        // passed over.
        QCOMPARE(first.mDevice, "M5Stack");
        QCOMPARE(first.mVersion, "1.0");  // given after the presets, through the final pass
        // Here the quotes are removed but the comma after the value stays, unlike the version just
        // above.
        QCOMPARE(first.mFramework, "Arduino,");
        // The tool name is dropped, the port becomes %port, the script's fixed rate 921600 becomes
        // %baud, and the image name gets the %PATH prefix. The record's own rate of 115200 is kept
        // apart in mBaud.
        QCOMPARE(first.mCommand, QStringList{" --chip esp32 --port %port --baud %baud write_flash  0x1000 %PATH\\\\boot.bin "});
        const FirmClass& second = catalogue.records()[1];
        QCOMPARE(second.mBaud, "460800");  // a quoted rate loses its quotes
        QCOMPARE(second.mFirmFolder, files.path("cat"));
        QCOMPARE(second.mCommand.size(), 1);
        QVERIFY2(second.mCommand[0].endsWith("0x10000 %PATH\\\\app_0x10000.bin "), qPrintable(second.mCommand[0]));
        QVERIFY(!QFile::exists(files.path("cat/core2/flash.sh")));  // a made script is never left behind
    }

    // The folder "core" is named 1000 times in a row and once more after "extra". Remembering only
    // the previous folder would read its script again at the end, so the reader must know all
    // folders the record has used.
    void aRecordThatNamesItsFolderAgainReadsItsScriptOnce()
    {
        FirmFiles files;
        files.write("cat/core/flash.sh", "esptool.py --chip esp32 write_flash 0x1000 boot.bin\n");
        files.write("cat/extra/flash.sh", "esptool.py --chip esp32 write_flash 0x9000 extra.bin\n");
        QByteArray record = "x\n\"description\": \"d\",\n\"repository\": \"r\",\n\"firmware_category\": {\n";
        for (int i = 0; i < 1000; ++i)
            record += "\"path\": \"core\",\n";
        record += "\"path\": \"extra\",\n\"path\": \"core\",\n}\n";
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(files.write("cat/catalogue.json", record), false);
        QCOMPARE(catalogue.records().size(), 1);
        const QStringList commands = catalogue.records()[0].mCommand;
        QCOMPARE(commands.size(), 2);
        // Commands stay in the order in which their folders were first named; the later return to
        // "core" does not move its command.
        QVERIFY2(commands[0].contains("boot.bin") && commands[1].contains("extra.bin"), qPrintable(commands.join('|')));
    }

    void catalogueLinesAsTheyAreWritten_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("names");
        // The line that would open the record comes first and is passed over, so the closing brace
        // has nothing to append. This is why the other texts begin with a throwaway "x" line.
        QTest::newRow("the first line is never looked at")
            << QByteArray("\"firmware_category\": {\n\"name\": \"n\",\n}\n") << QStringList{};
        QTest::newRow("a lone brace without a running name")
            << QByteArray("x\n{\n\"Core\": {\n}\n") << QStringList{" Core"};
        QTest::newRow("a category line without the blank starts nothing")
            << QByteArray("x\n\"firmware_category\":{\n\"name\": \"n\",\n}\n") << QStringList{};
        // The name is given only inside the first record, yet the second is also called "A".
        // Values set in a record stay as defaults for those that follow.
        QTest::newRow("a default changed in a record goes on")
            << QByteArray("x\n\"firmware_category\": {\n\"name\": \"A\",\n},\n\"firmware_category\": {\n}\n")
            << QStringList{"A", "A"};
    }
    void catalogueLinesAsTheyAreWritten()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, names);
        FirmFiles files;
        FirmCatalogue catalogue;
        // The markers go at the end so that each text counts as a catalogue whatever it holds,
        // without shifting its first line, which the reader treats specially.
        catalogue.LoadFirmJsonFile(files.write("c.json", text + kCatalogueMarkers), false);
        QCOMPARE(Names(catalogue), names);
    }

    void catalogueRatesAreNumbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("baud");
        QTest::newRow("bare with a comma") << QByteArray("115200,") << "115200";
        QTest::newRow("bare") << QByteArray("115200") << "115200";
        QTest::newRow("quoted") << QByteArray("\"2000000\",") << "2000000";
        // A value that is not a number leaves the rate empty, and the record itself is still
        // listed.
        QTest::newRow("no number") << QByteArray("\"fast\",") << "";
    }
    void catalogueRatesAreNumbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, baud);
        FirmFiles files;
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFile(
            files.write("c.json", "x\n\"firmware_category\": {\n\"default_baud\": " + value + "\n}\n" + kCatalogueMarkers),
            false);
        QCOMPARE(catalogue.records().size(), 1);
        QCOMPARE(catalogue.records()[0].mBaud, baud);
    }

    // Two descriptions count, one directly in fw and one three folders down. A hidden folder hides
    // what is inside it, even a file with an ordinary name. No separator appears, as only one
    // record is listed when the second file is read.
    void theWalkSkipsHiddenEntriesAndGoesDeep()
    {
        FirmFiles files;
        files.write("fw/a.json", kSampleList);
        files.write("fw/one/two/three/b.json", kSampleList);
        files.write("fw/.hidden/c.json", kSampleList);
        files.write("fw/.d.json", kSampleList);
        files.write("fw/loose.bin", "x");
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFolder(files.path("fw"), false);
        QCOMPARE(Names(catalogue), (QStringList{"sample", "sample"}));
    }

    void aSymbolicLinkLoopIsWalkedOnce()
    {
        FirmFiles files;
        files.write("fw/inner/a.json", kSampleList);
        // The first link leads from inner back up to fw, the second from inner to itself.
        // Following either without remembering visited folders would find a.json again by a longer
        // path, and the list would hold more than one "sample".
        QVERIFY(QFile::link(files.path("fw"), files.path("fw/inner/back")));
        QVERIFY(QFile::link(files.path("fw/inner"), files.path("fw/inner/self")));
        FirmCatalogue catalogue;
        catalogue.LoadFirmJsonFolder(files.path("fw"), false);
        QCOMPARE(Names(catalogue), QStringList{"sample"});
    }

    void presetRowsShowNameAndVersion_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("row");
        QTest::newRow("v added") << "MixJuice" << "1.0.2" << "MixJuice (v1.0.2)";
        // A version that already starts with a capital V gets no second prefix and keeps its case.
        QTest::newRow("V kept") << "m" << "V2" << "m (V2)";
        QTest::newRow("no version") << "m" << "" << "m ()";
        // The separator's row is the bare dash, without the empty brackets that a preset with no
        // version shows.
        QTest::newRow("separator") << "-" << "" << "-";
    }
    void presetRowsShowNameAndVersion()
    {
        QFETCH(QString, name);
        QFETCH(QString, version);
        QFETCH(QString, row);
        FirmClass record;
        record.mName = name;
        record.mVersion = version;
        QCOMPARE(FirmCatalogue::PresetRow(record), row);
    }

    void theRowSelectedAfterADrop()
    {
        FirmFiles files;
        const QString one = files.write("one.json", kSampleList);
        FirmCatalogue catalogue;
        // With no rows there is nothing to select, so the answer is -1 whatever row is passed in.
        QCOMPARE(catalogue.RowToSelect(0), -1);
        catalogue.LoadFirmJsonFile(one, false);
        QCOMPARE(catalogue.RowToSelect(-1), 0);  // dropped on an empty list
        catalogue.LoadFirmJsonFile(one, false);
        catalogue.LoadFirmJsonFile(one, false);  // separator, then the drop's record at row 3
        // The rows are now sample, sample, "-", sample. Coming from row 1, the last before the
        // drop, the selection must pass over the separator at row 2 and land on the new preset.
        QCOMPARE(catalogue.RowToSelect(1), 3);
        QCOMPARE(catalogue.RowToSelect(5), 3);  // fewer rows than that: the last
    }
};

HALVICK_TEST_GUILESS_MAIN(TestFirmCatalogue)
#include "tst_firmcatalogue.moc"
