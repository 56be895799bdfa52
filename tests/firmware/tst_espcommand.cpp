// The ESP writer's esptool calls from a preset: placeholders filled word by
// word, image files resolved inside the preset's folder, shell characters,
// escaping files, bad offsets, unknown commands and bare esp32 images on an
// esp8266 refused before anything runs; the command field's lines read back
// into the same argument lists.

#include "firmfiles.h"
#include "firmware/espcommand.h"
#include "testmain.h"

#include <QTest>

namespace {

// Turns preset records into esptool calls with EspCommand::Compose and checks the argument lists,
// or the error if the preset is refused. Each test makes its own Preset, which writes two images
// into a folder and holds the record that points there; a test may change files or record before
// it composes. Render and Parse are then tested as a pair, because the command field keeps its
// calls as text. No esptool is started.
const QString kDevice = QStringLiteral("/dev/ttyUSB0");

// Keeps the files and the record together, so the images stay on disk for as long as a test
// composes from the record.
struct Preset {
    FirmFiles files;
    FirmClass record;
    Preset()
    {
        files.write("fw/sub/boot.bin", "b");
        files.write("fw/sub/app.bin", "a");
        record.mName = "preset";
        record.mPath = "sub";
        record.mFirmFolder = files.path("fw");
    }
    // The canonical path has links resolved, as the composed arguments do. Qt returns an empty
    // path for a file that does not exist, so the image has to be written first.
    QString image(const QString& name) const { return QFileInfo(files.path("fw/sub/" + name)).canonicalFilePath(); }
    // Replaces the record's commands but leaves its other members, so a test can set mPath first
    // and then compose.
    EspCommandResult compose(const QStringList& commands, const QString& chip = "esp32", const QString& device = kDevice)
    {
        record.mCommand = commands;
        return EspCommand::Compose({record, "/opt/esptool/esptool", device, "921600", chip});
    }
};

} // namespace

class TestEspCommand : public QObject {
    Q_OBJECT

private slots:
    // The placeholders are written as %PORT, %Baud and %path as well as in the usual case, so
    // their case must not matter.
    void placeholdersAreFilledWordByWord()
    {
        Preset preset;
        const EspCommandResult result = preset.compose(
            {" --chip %chip --port %PORT --baud %Baud --before default_reset --after hard_reset write_flash -z "
             "--flash_mode dio --flash_freq 80m --flash_size detect 0x1000 %PATH\\\\boot.bin 0x10000 %path\\\\app.bin ",
             "--chip esp32 --port=%port erase_region 0x9000 0x2000"});
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.calls.size(), 2);
        QCOMPARE(result.calls[0].program, "/opt/esptool/esptool");
        // The command starts and ends with a blank, and neither may turn into an empty argument.
        QCOMPARE(result.calls[0].arguments,
                 (QStringList{"--chip", "esp32", "--port", kDevice, "--baud", "921600", "--before", "default_reset",
                              "--after", "hard_reset", "write_flash", "-z", "--flash_mode", "dio", "--flash_freq",
                              "80m", "--flash_size", "detect", "0x1000", preset.image("boot.bin"), "0x10000",
                              preset.image("app.bin")}));
        // %port is also filled after "--port=", within a longer word. This command names no rate,
        // and none is added to it.
        QCOMPARE(result.calls[1].arguments,
                 (QStringList{"--chip", "esp32", "--port=" + kDevice, "erase_region", "0x9000", "0x2000"}));
    }

    void aFolderWrittenWithDoubledBackslashes()
    {
        Preset preset;
        preset.files.write("fw/a/b/c.bin", "c");
        // The record holds a\\b with two backslashes, and the pair counts as one separator: the
        // image is expected under fw/a/b.
        preset.record.mPath = "a\\\\b";
        const EspCommandResult result = preset.compose({"write_flash 0x0 %PATH\\\\c.bin"});
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.calls[0].arguments.last(), QFileInfo(preset.files.path("fw/a/b/c.bin")).canonicalFilePath());
    }

    void aPlainImageNameIsFoundInThePresetsFolder()
    {
        Preset preset;
        // Without %PATH the name is looked up in the preset's folder, not in the folder the
        // program was started from.
        const EspCommandResult result = preset.compose({"--port %port write_flash 0x1000 boot.bin"});
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.calls[0].arguments.last(), preset.image("boot.bin"));
    }

    void unsafeOrBrokenPresetsAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("says");
        QTest::newRow("command separator") << "--port %port write_flash 0x1000 %PATH\\\\boot.bin; rm -rf ~" << ";";
        QTest::newRow("command substitution") << "--port $(reboot) run" << "$";
        QTest::newRow("back quotes") << "--port `reboot` run" << "`";
        QTest::newRow("redirection") << "--port %port read_mac > /etc/x" << ">";
        // The first pair of backslashes belongs to the placeholder and is accepted; the second
        // pair, after the dots, is what gets the preset refused.
        QTest::newRow("backslash outside a placeholder") << "write_flash 0x0 %PATH\\\\..\\\\x.bin" << "\\";
        // From fw/sub the two steps up lead to outside.bin beside fw. The test writes that file,
        // so the refusal is about its place and not its absence.
        QTest::newRow("a file outside the folder") << "write_flash 0x0 %PATH\\\\../../outside.bin" << "outside";
        QTest::newRow("a missing image") << "write_flash 0x0 %PATH\\\\gone.bin" << "missing";
        // The file exists on the usual system but not in the preset's folder, and so it is
        // reported as missing.
        QTest::newRow("an absolute path is inside the folder or missing") << "write_flash 0x0 /etc/passwd" << "missing";
        QTest::newRow("a placeholder inside a word") << "write_flash 0x0 x%PATH\\\\boot.bin" << "placeholder";
        QTest::newRow("an offset beyond the flash") << "write_flash 0x1000000 %PATH\\\\boot.bin" << "offset";
        QTest::newRow("an offset that is no number") << "write_flash 0xZZ %PATH\\\\boot.bin" << "offset";
        // The blank splits the name, which leaves three words after write_flash: an offset, half a
        // name and the other half. They no longer form pairs.
        QTest::newRow("a file name with a blank") << "write_flash 0x0 %PATH\\\\my boot.bin" << "pairs";
        QTest::newRow("a command that reads the flash into a file") << "read_flash 0 0x1000 out.bin" << "read_flash";
        QTest::newRow("no command") << "--chip esp32 --port %port" << "no esptool command";
        // The start 0xF00000 is below the 0x1000000 refused above, but start plus size is
        // 0x1100000, so the end of the range has to be checked as well.
        QTest::newRow("an erase past the flash") << "erase_region 0xF00000 0x200000" << "within the flash";
        QTest::newRow("words after a command that takes none") << "erase_flash now" << "now";
        QTest::newRow("a rate that is no number") << "--baud 921600x run" << "rate";
    }
    void unsafeOrBrokenPresetsAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, says);
        Preset preset;
        preset.files.write("outside.bin", "o");
        const EspCommandResult result = preset.compose({command});
        QVERIFY(!result.ok());
        QVERIFY(result.calls.isEmpty());
        // The error opens with the preset's name in quotes, so the user can tell which row is
        // meant, and no part of the command is handed over.
        QVERIFY2(result.error.startsWith("\"preset\"") && result.error.contains(says), qPrintable(result.error));
    }

    void aLinkOutOfTheFolderIsRefused()
    {
        Preset preset;
        preset.files.write("secret.bin", "s");
        // The link itself lies inside the folder, so comparing the written path would let it pass.
        // It has to be resolved before its place is judged.
        QVERIFY(QFile::link(preset.files.path("secret.bin"), preset.files.path("fw/sub/link.bin")));
        const EspCommandResult result = preset.compose({"write_flash 0x0 %PATH\\\\link.bin"});
        QVERIFY2(result.error.contains("outside"), qPrintable(result.error));
    }

    void noPortNoCommand()
    {
        Preset preset;
        // The empty device is an error of its own; otherwise esptool would get --port with nothing
        // after it.
        const EspCommandResult result = preset.compose({"--port %port run"}, "esp32", QString());
        QVERIFY2(result.error.contains("no serial port"), qPrintable(result.error));
    }

    void bareEsp32ImagesAreNotWrittenToAnEsp8266()
    {
        Preset preset;
        const QString bare = "--chip %chip --port %port write_flash 0x1000 %PATH\\\\boot.bin";
        // The same command passes for esp32, so the refusal that follows rests on the chip alone.
        QVERIFY(preset.compose({bare}, "esp32").ok());
        const EspCommandResult refused = preset.compose({bare}, "esp8266");
        QVERIFY2(refused.error.contains("esp8266"), qPrintable(refused.error));
        // A preset that names esp8266 itself is accepted, so the chip as such is not what gets
        // refused.
        QVERIFY(preset.compose({"--chip esp8266 --port %port write_flash 0x0 %PATH\\\\app.bin"}, "esp8266").ok());
    }

    void aPythonScriptThatIsNotExecutableRunsThroughPython()
    {
        Preset preset;
        // The script is written without the permission to execute, so it cannot be the program:
        // python3 is, and the script moves to the first argument.
        const QString script = preset.files.write("bin/esptool.py", "print('x')\n");
        preset.record.mCommand = {"--port %port run"};
        const EspCommandResult result = EspCommand::Compose({preset.record, script, kDevice, "115200", "esp32"});
        QVERIFY(result.ok());
        // Only the start of the name is compared, because the interpreter may carry a longer
        // version number in its file name.
        QVERIFY(QFileInfo(result.calls[0].program).fileName().startsWith("python3"));
        QCOMPARE(result.calls[0].arguments, (QStringList{script, "--port", kDevice, "run"}));
    }

    void noToolGivesAnEmptyProgram()
    {
        Preset preset;
        preset.record.mCommand = {"--port %port run"};
        const EspCommandResult result = EspCommand::Compose({preset.record, QString(), kDevice, "115200", "esp32"});
        // A missing esptool is no fault of the preset, so composing still succeeds. The empty
        // program shows as "" and keeps its place at the head of the line.
        QVERIFY(result.ok());
        QCOMPARE(result.calls[0].program, QString());
        QVERIFY(EspCommand::Render(result.calls).startsWith("\"\" --port"));
    }

    void theCommandFieldReadsBackItsCalls()
    {
        // One blank is in the program's path and one in an argument, so both need quotes to come
        // back whole. The second call has the form used for scripts run by Python.
        const QList<ToolCall> calls{{"/home/u/my tools/esptool", {"--port", "/dev/ttyUSB0", "write_flash", "0x0", "/f/a b.bin"}},
                                    {"/usr/bin/python3", {"/e/esptool.py", "erase_flash"}}};
        const QString text = EspCommand::Render(calls);
        QCOMPARE(text.count('\n'), 1);  // one call a line
        // Empty lines and lines of blanks at the end are skipped; counted as calls, they would
        // make the list longer than the one rendered.
        const EspCommandResult parsed = EspCommand::Parse(text + "\n\n   \n");
        QVERIFY(parsed.ok());
        QCOMPARE(parsed.calls, calls);
        // An open quote makes the whole text fail, while an empty text below simply holds no
        // calls.
        QVERIFY(!EspCommand::Parse("esptool \"--port").ok());
        QVERIFY(EspCommand::Parse("").calls.isEmpty());
    }
};

HALVICK_TEST_GUILESS_MAIN(TestEspCommand)
#include "tst_espcommand.moc"
