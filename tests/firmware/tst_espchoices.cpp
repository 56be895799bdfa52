// What the ESP writer runs: the esptool in use (stored, found, gone or
// picked) and the presets around the command field: the firmware folder
// read afresh, a chosen folder added, a drop answered by selecting its first
// preset, the rate a preset asks for, and what the field shows for a row.

#include "firmfiles.h"
#include "firmware/espcommand.h"
#include "firmware/esppresets.h"
#include "firmware/esptool.h"
#include "firmware/esptoolchoice.h"
#include "prefs/preferclass.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QTest>

// Exercises EspToolChoice and EspPresets without a window, on real files that each test writes
// into a FirmFiles of its own. The esptool tests set the preference and PATH, open the choice and
// read back the tool and its note. The preset tests load a folder, then add or drop descriptions
// and look at the rows, the row to select and the command. PATH belongs to the whole process, so
// it is saved once and put back after each test. The declaration here lets a test table carry the
// command's kind in a QVariant.
Q_DECLARE_METATYPE(EspPresetCommand::Kind)

namespace {

// A list description with one preset whose images are boot.bin and app.bin
// in its folder "images".
QByteArray List(const QByteArray& name, const QByteArray& command)
{
    // Name and command go into the text unescaped, so a double quote in either would end its
    // string early.
    return "[\n{\n\"name\": \"" + name + "\",\n\"version\": \"1.0\",\n\"path\": \"images\",\n\"commands\": [\n\""
        + command + "\"\n]\n}\n]\n";
}

// The four backslashes of the literal are two in the text, the way presets write the separator
// after %PATH.
const QByteArray kWrite = "--chip esp32 --port %port --baud %baud write_flash 0x1000 %PATH\\\\boot.bin";

} // namespace

class TestEspChoices : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this once before the first test, so the font source is replaced before any
    // PreferClass is made.
    void initTestCase()
    {
        // The preferences ask for the installed fonts, which a test without a GUI cannot.
        InstalledFonts::SetSource([] { return QStringList(); });
        mPath = qgetenv("PATH");
    }

    // QTest runs this before each data row too, not just once for each test function.
    void init() { TestEnvironment::UseCleanStandardPaths(); }
    // Runs after a failed test as well, so a check that returns early cannot leave the changed
    // PATH to the next test.
    void cleanup() { qputenv("PATH", mPath); }

    // Paths are relative to the test's own folder. An empty app means that no esptool is expected,
    // and an empty says means that no note is expected.
    void theEsptoolInUse_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("says");
        QTest::newRow("the stored one") << "tools/mine" << "tools/mine" << QString();
        // bin/esptool is on PATH in this row too, yet app() has to stay empty: a choice the user
        // made is reported as gone, not silently swapped.
        QTest::newRow("a stored one that is gone is not replaced by the one on PATH")
            << "tools/gone" << QString() << "The esptool chosen before (%1) is gone. ";
        QTest::newRow("none stored: the one on PATH") << QString() << "bin/esptool" << QString();
    }
    void theEsptoolInUse()
    {
        QFETCH(QString, stored);
        QFETCH(QString, app);
        QFETCH(QString, says);
        FirmFiles files;
        files.write("tools/mine", "#!/bin/sh\n");
        files.write("bin/esptool", "#!/bin/sh\n");
        // tools/mine does not get this permission, and the row that stores it still expects it to
        // be used.
        QFile::setPermissions(files.path("bin/esptool"), QFile::ReadOwner | QFile::ExeOwner);
        // PATH holds this one folder, so an esptool installed on the machine cannot be found
        // instead.
        qputenv("PATH", files.path("bin").toLocal8Bit());
        PreferClass preferences;
        // An empty value stays empty and is not turned into a path, because empty means that
        // nothing was chosen.
        preferences.mEspToolCk = stored.isEmpty() ? QString() : files.path(stored);
        EspToolChoice tool;
        tool.open(&preferences, files.path("program"));
        QCOMPARE(tool.app(), app.isEmpty() ? QString() : files.path(app));
        // stored() has to match the preference whatever app() turned out to be. With nothing
        // stored, the esptool found on PATH does not count as stored.
        QCOMPARE(tool.stored(), preferences.mEspToolCk);
        QCOMPARE(tool.note().isEmpty(), says.isEmpty());
        // The note names the lost path in place of %1 and then goes on with the general message
        // about a missing esptool.
        if (!says.isEmpty())
            QCOMPARE(tool.note(), says.arg(preferences.mEspToolCk) + EspTool::MissingMessage());
    }

    void withoutPreferencesOrAnyEsptoolTheNoteSaysSo()
    {
        FirmFiles files;
        // The folder "empty" is not created, so the search along PATH finds nothing.
        qputenv("PATH", files.path("empty").toLocal8Bit());
        EspToolChoice tool;
        tool.open(nullptr, files.path("program"));
        QCOMPARE(tool.app(), QString());
        QCOMPARE(tool.note(), EspTool::MissingMessage());
    }

    void aPickedEsptoolIsKeptInThePreferences()
    {
        FirmFiles files;
        const QString picked = files.write("tools/esptool", "#!/bin/sh\n");
        PreferClass preferences;
        EspToolChoice tool;
        tool.choose(picked, &preferences);
        QCOMPARE(tool.app(), picked);
        QCOMPARE(preferences.mEspToolCk, picked);
        // Reading the file proves that choose() has saved the preferences itself; the test makes
        // no separate call to save them.
        QVERIFY(TestFiles::ReadAll(PreferClass::PreferFile()).contains("EspToolCkShellPath=" + picked.toUtf8()));
        tool.choose("/opt/other", nullptr);  // no preferences loaded
        QCOMPARE(tool.app(), "/opt/other");
    }

    void theFirmwareFolderIsReadAfresh()
    {
        FirmFiles files;
        files.write("fw/one.json", List("One", kWrite));
        files.write("more/two.json", List("Two", kWrite));
        EspPresets presets;
        QVERIFY(presets.loadFirmwareFolder(files.path("fw"), files.path("support")));
        QCOMPARE(presets.rows(), QStringList{"One (v1.0)"});
        // Adding keeps the rows already there but moves firmFolder() to the added folder. A single
        // row before it brings no "-" separator, unlike the two rows in whatTheCommandFieldShows.
        presets.addFolder(files.path("more"));
        QCOMPARE(presets.rows(), (QStringList{"One (v1.0)", "Two (v1.0)"}));
        QCOMPARE(presets.catalogue().firmFolder(), files.path("more"));
        // Loading replaces the rows instead of appending to them, so "Two", which came from the
        // added folder, is gone again.
        QVERIFY(presets.loadFirmwareFolder(files.path("fw"), files.path("support")));
        QCOMPARE(presets.rows(), QStringList{"One (v1.0)"});
        // An empty folder name makes the load fail, and it clears the rows instead of leaving the
        // old ones. With no rows the row to select is -1.
        QVERIFY(!presets.loadFirmwareFolder(QString(), files.path("support")));
        QCOMPARE(presets.rows(), QStringList());
        QCOMPARE(presets.takeRowToSelect(), -1);
    }

    void aDropSelectsItsFirstPresetOnce_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("selected");
        // Old0 to Old2 take rows 0 to 2 and the separator takes row 3, so the dropped preset lands
        // on row 4.
        QTest::newRow("after three presets: past the separator") << 3 << 4;
        QTest::newRow("onto an empty list: the first row") << 0 << 0;
    }
    void aDropSelectsItsFirstPresetOnce()
    {
        QFETCH(int, before);
        QFETCH(int, selected);
        FirmFiles files;
        QByteArray list = "[\n";
        // With before at 0 the loop adds nothing and the file holds an empty list, which loads
        // without any row.
        for (int i = 0; i < before; ++i)
            list += "{\n\"name\": \"Old" + QByteArray::number(i) + "\",\n\"commands\": [\n\"run\"\n]\n},\n";
        files.write("fw/old.json", list + "]\n");
        const QString dropped = files.write("drop/new.json", List("New", kWrite));
        EspPresets presets;
        presets.loadFirmwareFolder(files.path("fw"), files.path("support"));
        // Loading asks for row 0 if there is one. Taking that answer here also clears it, so the
        // later check sees the drop's own request.
        QCOMPARE(presets.takeRowToSelect(), before > 0 ? 0 : -1);
        // The missing file comes first on purpose: the selection has to go to the first preset
        // that was really added, not to the first path.
        presets.drop({files.path("drop/missing.json"), dropped});
        QCOMPARE(presets.rows().value(selected), "New (v1.0)");
        QCOMPARE(presets.takeRowToSelect(), selected);
        QCOMPARE(presets.takeRowToSelect(), 0);  // answered: the next load selects the first row
    }

    void theRateAPresetAsksFor_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rate");
        QTest::newRow("a catalogue preset with its own rate") << 0 << "2000000";
        QTest::newRow("a list preset names none") << 1 << QString();
        // Rows outside the list, such as -1 here and 2 below, give an empty rate instead of
        // reaching past the ends.
        QTest::newRow("no row") << -1 << QString();
        QTest::newRow("past the rows") << 2 << QString();
    }
    void theRateAPresetAsksFor()
    {
        QFETCH(int, row);
        QFETCH(QString, rate);
        FirmFiles files;
        files.write("fw/core/app_0x10000.bin", "a");
        // This text is not valid JSON: it starts with a bare word and has a comma before the
        // closing brace. The row appears only if the reader accepts that form.
        files.write("fw/catalogue.json",
                    "first\n\"name\": \"Fast\",\n\"description\": \"d\",\n\"repository\": \"r\",\n"
                    "\"firmware_category\": {\n\"path\": \"core\",\n\"default_baud\": \"2000000\",\n}\n");
        EspPresets presets;
        presets.loadFirmwareFolder(files.path("fw"), files.path("support"));
        presets.drop({files.write("more/list.json", List("Plain", kWrite))});
        // A preset without a version still shows its brackets, empty. The rows asked for are 0 for
        // the catalogue's and 1 for the dropped list's.
        QCOMPARE(presets.rows(), (QStringList{"Fast ()", "Plain (v1.0)"}));
        QCOMPARE(presets.rateOf(row), rate);
    }

    void whatTheCommandFieldShows_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<EspPresetCommand::Kind>("kind");
        QTest::addColumn<QString>("says");
        // Rows 0 and 1 come from the firmware folder, row 2 is the separator and row 3 is the
        // dropped preset with this row's command.
        QTest::newRow("a preset's calls") << kWrite << 3 << EspPresetCommand::Kind::Composed << "--baud 460800";
        QTest::newRow("the separator") << kWrite << 2 << EspPresetCommand::Kind::Separator << QString();
        // A refused preset puts the reason into the text, so the check below looks for the words
        // of the message and not for a command.
        QTest::newRow("an unsafe preset") << QByteArray("--port %port read_mac; reboot") << 3
                                          << EspPresetCommand::Kind::Refused << "shell character ;";
        QTest::newRow("no row") << kWrite << -1 << EspPresetCommand::Kind::NoPreset << QString();
    }
    void whatTheCommandFieldShows()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, row);
        QFETCH(EspPresetCommand::Kind, kind);
        QFETCH(QString, says);
        FirmFiles files;
        files.write("fw/two.json", "[\n{\n\"name\": \"First\",\n\"commands\": [\n\"read_mac\"\n]\n},\n"
                                   "{\n\"name\": \"Also\",\n\"commands\": [\n\"read_mac\"\n]\n}\n]\n");
        // The preset's path "images" counts from the folder of the dropped file, so the image has
        // to lie under drop. kWrite names no other image.
        files.write("drop/images/boot.bin", "boot");
        EspPresets presets;
        presets.loadFirmwareFolder(files.path("fw"), files.path("support"));
        presets.drop({files.write("drop/second.json", List("Second", command))});
        QCOMPARE(presets.rows().value(2), "-");
        // The first member is left empty where EspCommand::Compose takes the preset's record,
        // since the row number picks the preset here.
        const EspPresetCommand shown = presets.commandOf(row, {{}, "/opt/esptool", "/dev/ttyUSB3", "460800", "esp32"});
        QCOMPARE(shown.kind, kind);
        // Every text contains the empty string, so the separator and the missing row are judged by
        // their kind alone.
        QVERIFY2(shown.text.contains(says), qPrintable(shown.text));
        if (kind == EspPresetCommand::Kind::Composed) {
            // Parsing the shown text proves that the field can be run as it stands: one call, with
            // the tool as program and the port among its arguments.
            const EspCommandResult parsed = EspCommand::Parse(shown.text);
            QCOMPARE(parsed.calls.size(), 1);
            QCOMPARE(parsed.calls[0].program, "/opt/esptool");
            QVERIFY(parsed.calls[0].arguments.contains("/dev/ttyUSB3"));
        }
    }

private:
    QByteArray mPath;
};

HALVICK_TEST_GUILESS_MAIN(TestEspChoices)
#include "tst_espchoices.moc"
