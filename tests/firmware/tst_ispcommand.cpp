// The board firmware writer's command lines as argument lists: lpc21isp's
// options, file, port, baud rate and oscillator; stm32flash's options, file
// part with the start page counted down from 126, baud part and port; and
// what is refused before anything runs. Then the command field: the chip's
// tool where the preferences say, a missing tool said (the preferences
// offered once), the port row taken as the device when no port has it.

#include "firmware/commandwords.h"
#include "firmware/ispcommand.h"
#include "firmware/ispcommandline.h"
#include "firmware/ispselection.h"
#include "prefs/preferclass.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Tests two layers that build one command line. IspCommand::Build() takes plain values and returns
// a program with its argument list, or an error. IspCommandLine::make() sits above it: from the
// window's controls, the selection and the preferences it finds the chip's tool and returns a
// text, with a kind that tells a built line from a refusal or a missing tool. The tools are small
// files in a temporary folder, created once and shared by the tests of the upper layer; no test
// runs them.
Q_DECLARE_METATYPE(IspCommandInput)

namespace {

// A complete input for lpc21isp that Build() accepts, from which the refusal rows spoil one field
// each. It leaves riscV at its default, which therefore has to mean LPC.
IspCommandInput Lpc(const QString& options, const QString& file)
{
    IspCommandInput input;
    input.tool = "/usr/bin/lpc21isp";
    input.options = options;
    input.file = file;
    input.device = "/dev/ttyUSB0";
    input.baud = "115200";
    input.osc = "12000";
    return input;
}

// The same for stm32flash, where the mode row decides between firmware and blocks and count is the
// number of blocks. No oscillator is set, as that tool's line has none.
IspCommandInput RiscV(int modeRow, int count, const QString& file, const QString& baud = "57600")
{
    IspCommandInput input;
    input.riscV = true;
    input.tool = "/usr/bin/stm32flash";
    // The firmware options belong to row 0; block modes start with an empty field, just as a mode
    // switch leaves it.
    input.options = modeRow == 0 ? "-g 0 -e 112" : "";
    input.file = file;
    input.device = "/dev/ttyUSB0";
    input.baud = baud;
    input.modeRow = modeRow;
    input.count = count;
    return input;
}

} // namespace

class TestIspCommand : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the clean paths and the font source must be in place before PreferClass
    // is constructed, and the tool paths need its object.
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        // The preferences ask for the installed fonts, which a test without a GUI cannot.
        InstalledFonts::SetSource([] { return QStringList(); });
        QVERIFY(mTools.isValid());
        mPreferences.emplace();
        mPreferences->mlpc21ispFile = mTools.filePath("lpc21isp");
        mPreferences->mStm32FlashFile = mTools.filePath("stm32flash");
        // The files need only exist, for a tool that is missing or a folder is reported before a
        // line is built.
        QVERIFY(TestFiles::WriteAll(mPreferences->mlpc21ispFile, "#!/bin/sh\n"));
        QVERIFY(TestFiles::WriteAll(mPreferences->mStm32FlashFile, "#!/bin/sh\n"));
    }

    // Each word is compared on its own, so a blank inside a file name or a quoted option cannot
    // pass for a word break.
    void commandLinesAreArgumentLists_data()
    {
        QTest::addColumn<IspCommandInput>("input");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("lpc21isp")
            << Lpc("-bin", "/f/my firm.bin") << QStringList{"-bin", "/f/my firm.bin", "/dev/ttyUSB0", "115200", "12000"};
        QTest::newRow("lpc21isp, no options") << Lpc("", "/f/a.hex")
                                              << QStringList{"/f/a.hex", "/dev/ttyUSB0", "115200", "12000"};
        // lpc21isp reads its last words by position. An empty word holds the file's place, as
        // otherwise the device would be taken for the file.
        QTest::newRow("lpc21isp, no file keeps the file's place")
            << Lpc("-hex", "") << QStringList{"-hex", "", "/dev/ttyUSB0", "115200", "12000"};
        QTest::newRow("lpc21isp, quoted option word")
            << Lpc("-control \"-try 5\"", "/f/a.bin")
            << QStringList{"-control", "-try 5", "/f/a.bin", "/dev/ttyUSB0", "115200", "12000"};
        // 57600 is the rate stm32flash uses by itself, so -b is left out; at 115200 the option
        // appears before the port.
        QTest::newRow("stm32flash firmware at 57600 has no -b")
            << RiscV(0, 1, "/f/firm.bin") << QStringList{"-g", "0", "-e", "112", "-w", "/f/firm.bin", "/dev/ttyUSB0"};
        QTest::newRow("stm32flash firmware at 115200")
            << RiscV(0, 1, "/f/firm.bin", "115200")
            << QStringList{"-g", "0", "-e", "112", "-w", "/f/firm.bin", "-b", "115200", "/dev/ttyUSB0"};
        QTest::newRow("stm32flash at 0 has no -b")
            << RiscV(0, 1, "/f/firm.bin", "0") << QStringList{"-g", "0", "-e", "112", "-w", "/f/firm.bin", "/dev/ttyUSB0"};
        QTest::newRow("read block 0, one block")
            << RiscV(IspSelection::kFirstReadRow, 1, "/b/file0.bin")
            << QStringList{"-r", "/b/file0.bin", "-s", "126", "-e", "1", "/dev/ttyUSB0"};
        // Pages count down while blocks count up: block 3 is page 126 - 3 = 123 and block 4 is
        // page 122. A write of two blocks must name the lower page, so -s is 122 and -e is 2; for
        // block 0 alone it is 126.
        QTest::newRow("write from block 3, two blocks")
            << RiscV(IspSelection::kFirstWriteRow + 3, 2, "/b/d.bin")
            << QStringList{"-w", "/b/d.bin", "-s", "122", "-e", "2", "/dev/ttyUSB0"};
        // Here the file belongs to -w, so without a file both words go, unlike lpc21isp's empty
        // word.
        QTest::newRow("stm32flash, no file") << RiscV(0, 1, "") << QStringList{"-g", "0", "-e", "112", "/dev/ttyUSB0"};
        // The quotes are removed and "&&" stays ordinary text within one argument, since the line
        // becomes a list of words and not a shell command.
        QTest::newRow("the automatic row's sequence is one literal word")
            << [] {
                   IspCommandInput input = RiscV(0, 1, "/f/firm.bin");
                   input.options = "-i \"dtr&&-rts,-dtr,\" -g 0 -e 112";
                   return input;
               }()
            << QStringList{"-i", "dtr&&-rts,-dtr,", "-g", "0", "-e", "112", "-w", "/f/firm.bin", "/dev/ttyUSB0"};
    }
    void commandLinesAreArgumentLists()
    {
        QFETCH(IspCommandInput, input);
        QFETCH(QStringList, arguments);
        const IspCommandResult result = IspCommand::Build(input);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(result.call.program, input.tool);
        QCOMPARE(result.call.arguments, arguments);
    }

    // The says column holds only a part of the message, the part that names what was refused.
    void badInputIsRefused_data()
    {
        QTest::addColumn<IspCommandInput>("input");
        QTest::addColumn<QString>("says");
        IspCommandInput openQuote = Lpc("-i \"dtr", "/f/a.bin");
        QTest::newRow("open quote") << openQuote << "quote";
        IspCommandInput noPort = Lpc("", "/f/a.bin");
        noPort.device.clear();
        QTest::newRow("no port") << noPort << "No serial port";
        // The text of a port row is no path, so it is refused, and the message repeats it for the
        // user to recognise.
        IspCommandInput rowText = Lpc("", "/f/a.bin");
        rowText.device = "ttyUSB9";
        QTest::newRow("a port that is not a device path") << rowText << "ttyUSB9";
        IspCommandInput baud = Lpc("", "/f/a.bin");
        // The whole field must be a number; one that only begins with digits is refused, as "12
        // MHz" is below.
        baud.baud = "115200; reboot";
        QTest::newRow("baud rate") << baud << "baud rate";
        IspCommandInput osc = Lpc("", "/f/a.bin");
        osc.osc = "12 MHz";
        QTest::newRow("oscillator") << osc << "oscillator";
        // Blocks run from 0 to 14. Two blocks from block 14 would need block 15, which does not
        // exist.
        QTest::newRow("blocks past the last") << RiscV(IspSelection::kFirstWriteRow + 14, 2, "/b/d.bin") << "outside";
        QTest::newRow("no block") << RiscV(IspSelection::kFirstReadRow, 0, "/b/d.bin") << "outside";
        QTest::newRow("stm32flash rate") << RiscV(0, 1, "/f/a.bin", "fast") << "baud rate";
    }
    void badInputIsRefused()
    {
        QFETCH(IspCommandInput, input);
        QFETCH(QString, says);
        const IspCommandResult result = IspCommand::Build(input);
        QVERIFY(!result.ok());
        QVERIFY2(result.error.contains(says), qPrintable(result.error));
    }

    // One set of controls goes through both chips. The rate 57600 and the oscillator show in
    // lpc21isp's words but not in stm32flash's.
    void theFieldRunsTheChipsTool_data()
    {
        QTest::addColumn<bool>("riscV");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("LPC: lpc21isp") << false << "-bin"
                                       << QStringList{"-bin", "/f/firm.bin", "/dev/ttyUSB7", "57600", "12000"};
        QTest::newRow("RISC-V: stm32flash") << true << "-g 0 -e 112"
                                            << QStringList{"-g", "0", "-e", "112", "-w", "/f/firm.bin", "/dev/ttyUSB7"};
    }
    void theFieldRunsTheChipsTool()
    {
        QFETCH(bool, riscV);
        QFETCH(QString, options);
        QFETCH(QStringList, arguments);
        IspSelection selection;
        selection.setChip(riscV ? IspSelection::Chip::RiscV : IspSelection::Chip::LPC);
        selection.chooseFirmware("/f/firm.bin");
        IspCommandLine commandLine;
        const IspCommandLine::Line line =
            commandLine.make({riscV, options, "/dev/ttyUSB7", "57600", "12000"}, selection, *mPreferences);
        QCOMPARE(line.kind, IspCommandLine::Line::Kind::Built);
        const QString tool = riscV ? mPreferences->mStm32FlashFile : mPreferences->mlpc21ispFile;
        // The line is text for an editable field, so the expected words go through the same
        // CommandWords::Render() that quotes them where needed.
        QCOMPARE(line.text, CommandWords::Render(QStringList{tool} + arguments));
    }

    // The row's text matches no port and is passed on unchanged as the device, then refused
    // because it is not a path. The name in the message shows that it was neither dropped nor
    // replaced.
    void aPortRowNoPortHasIsTheDeviceItself()
    {
        IspCommandLine commandLine;
        const IspCommandLine::Line line =
            commandLine.make({false, "-bin", "ttyGONE", "57600", "12000"}, IspSelection(), *mPreferences);
        QCOMPARE(line.kind, IspCommandLine::Line::Kind::Refused);  // not a device path
        QVERIFY2(line.text.contains("ttyGONE"), qPrintable(line.text));
    }

    // The three rows are a path never set, a path to nothing, and "." which cleanPath() turns into
    // the temporary folder itself: it exists but is not a file.
    void aMissingToolIsSaidAndThePreferencesOfferedOnce_data()
    {
        QTest::addColumn<bool>("riscV");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("says");
        QTest::newRow("no lpc21isp chosen") << false << QString() << "lpc21isp is not found";
        QTest::newRow("lpc21isp gone") << false << "gone/lpc21isp" << "lpc21isp is not found";
        QTest::newRow("stm32flash is a folder") << true << "." << "stm32flash is not found";
    }
    void aMissingToolIsSaidAndThePreferencesOfferedOnce()
    {
        QFETCH(bool, riscV);
        QFETCH(QString, tool);
        QFETCH(QString, says);
        // A copy is changed, because the other tests still need the shared preferences with both
        // tools in place.
        PreferClass preferences = *mPreferences;
        (riscV ? preferences.mStm32FlashFile : preferences.mlpc21ispFile) =
            tool.isEmpty() ? QString() : QDir::cleanPath(mTools.filePath(tool));
        // One object serves both calls, since it is what remembers that the preferences were
        // offered. A new one for the second call would offer them again.
        IspCommandLine commandLine;
        const IspControls controls{riscV, QString(), "/dev/ttyUSB7", "57600", "12000"};
        const IspCommandLine::Line first = commandLine.make(controls, IspSelection(), preferences);
        QCOMPARE(first.kind, IspCommandLine::Line::Kind::ToolMissing);
        QVERIFY2(first.text.contains(says), qPrintable(first.text));
        QVERIFY(first.offerPreferences);
        const IspCommandLine::Line again = commandLine.make(controls, IspSelection(), preferences);
        QCOMPARE(again.kind, IspCommandLine::Line::Kind::ToolMissing);
        // Only the offer is made once; the message has to come back in full each time.
        QCOMPARE(again.text, first.text);
        QVERIFY(!again.offerPreferences);
    }

    // The tool exists here, so the refusal comes from the settings: the rate "fast" is not a
    // number. The null oscillator does not matter for stm32flash.
    void badSettingsAreRefused()
    {
        IspCommandLine commandLine;
        const IspCommandLine::Line line =
            commandLine.make({true, "-g 0", "/dev/ttyUSB7", "fast", QString()}, IspSelection(), *mPreferences);
        QCOMPARE(line.kind, IspCommandLine::Line::Kind::Refused);
        QVERIFY2(line.text.contains("baud rate"), qPrintable(line.text));
    }

private:
    // The folder is deleted together with the test object, so the tool files last through all the
    // tests.
    QTemporaryDir mTools;
    // Optional because the test object is built before initTestCase() runs, and PreferClass must
    // not be constructed until the paths and fonts are prepared.
    std::optional<PreferClass> mPreferences;
};

HALVICK_TEST_GUILESS_MAIN(TestIspCommand)
#include "tst_ispcommand.moc"
