// A firmware writer's run, before and after: the terminal's port lent for
// the run and given back once, a refusal said when the terminal cannot open
// it again; the ESP writer's command field read back into calls or refused,
// and its monitor opened again afterwards or not; the board writer's
// command field split into words or refused, the header its output begins
// with, and the firmware folder remembered after a firmware write that
// succeeded.

#include "firmware/esprun.h"
#include "firmware/esptool.h"
#include "firmware/ispselection.h"
#include "firmware/isprun.h"
#include "firmware/portloan.h"
#include "prefs/preferclass.h"
#include "services/installedfonts.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Checks the values and messages around a firmware run; the ports and tools are only names in the
// rows and a lambda plays the terminal. Each check is a pair: the _data function fills a table,
// and Qt Test calls the function of the same name once for each row, where QFETCH reads the
// columns by name and type. Before each row init() resets the paths, since the last check reads
// the saved preference file. The enum is declared a metatype because a table column holds its
// values in a QVariant.
Q_DECLARE_METATYPE(IspSelection::Mode)

class TestFirmwareRun : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the font source is replaced before the
    // folder test constructs its PreferClass.
    void initTestCase()
    {
        // The preferences ask for the installed fonts, which a test without a GUI cannot.
        InstalledFonts::SetSource([] { return QStringList(); });
    }

    // Qt Test calls this before each row, not only once: a preference file left by the row that
    // saves would make the rows expecting no saved folder fail.
    void init() { TestEnvironment::UseCleanStandardPaths(); }

    // A null port stands for a terminal that had nothing open. The calls column lists the names
    // the terminal must be asked for, and said is the exact message giveBack() must return.
    void aLentPortGoesBackOnce_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("takenBack");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("said");
        QTest::newRow("the terminal held none: nothing goes back") << QString() << true << QStringList() << QString();
        QTest::newRow("taken back") << "/dev/ttyUSB0" << true << QStringList{"/dev/ttyUSB0"} << QString();
        QTest::newRow("the terminal cannot open it again")
            << "/dev/ttyUSB0" << false << QStringList{"/dev/ttyUSB0"}
            << "The terminal could not open /dev/ttyUSB0 again.";
    }
    // The loan is given back twice: the first call asks the terminal and returns the row's
    // message, the second must ask nobody and return nothing.
    void aLentPortGoesBackOnce()
    {
        QFETCH(QString, port);
        QFETCH(bool, takenBack);
        QFETCH(QStringList, calls);
        QFETCH(QString, said);
        PortLoan loan;
        loan.lend(port);
        QCOMPARE(loan.lent(), !port.isEmpty());
        QStringList asked;
        // Plays the terminal: it notes the name it is asked to open and answers as the row says.
        // The list is captured by reference, so it grows over both giveBack() calls and a second
        // request would show.
        const auto takeBack = [&](const QString& name) {
            asked.append(name);
            return takenBack;
        };
        QCOMPARE(loan.giveBack(takeBack), said);
        QCOMPARE(asked, calls);
        // In the refused row the lambda would say no again, so an empty answer here shows that the
        // loan no longer asks and the user is told only once.
        QCOMPARE(loan.giveBack(takeBack), QString());
        QCOMPARE(asked, calls);  // the port went back, or was said lost, once
        QCOMPARE(loan.lent(), !port.isEmpty());  // still tells how the run began
    }

    // The refusal column is a part of the expected message, and empty for a text that is accepted.
    void theEspWritersFieldIsReadBackOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<ToolCall>>("calls");
        QTest::addColumn<QString>("refusal");
        // Four lines give two calls: the empty line and the one of two blanks add nothing, and the
        // quotes keep "/dev/tty USB" one argument.
        QTest::newRow("a call a line, blank lines passed over")
            << "/opt/esptool --port \"/dev/tty USB\" read_mac\n\n  \n/opt/esptool erase_flash"
            << QList<ToolCall>{{"/opt/esptool", {"--port", "/dev/tty USB", "read_mac"}},
                               {"/opt/esptool", {"erase_flash"}}}
            << QString();
        QTest::newRow("blank") << "\n " << QList<ToolCall>() << "There is no command to run: choose a preset.";
        // The first line is a good call, yet no call may come back: one line whose program is an
        // empty word refuses the whole field, so a run cannot stop halfway through its list for
        // that reason.
        QTest::newRow("a call without esptool") << "/opt/esptool read_mac\n\"\" --chip esp32" << QList<ToolCall>()
                                                << EspTool::MissingMessage();
        QTest::newRow("open quote") << "/opt/esptool \"read_mac" << QList<ToolCall>() << "quote";
    }
    void theEspWritersFieldIsReadBackOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QList<ToolCall>, calls);
        QFETCH(QString, refusal);
        const EspRun::Plan plan = EspRun::Check(text);
        QCOMPARE(plan.calls, calls);
        QCOMPARE(plan.ok(), refusal.isEmpty());
        // Every string contains the empty one, so this line tests the refused rows only; accepted
        // rows rest on the ok() check above.
        QVERIFY2(plan.refusal.contains(refusal), qPrintable(plan.refusal));
    }

    // Either reason, a monitor open before the run or auto connection, is enough to open it again.
    // A monitor already open or a closing window overrules both, which is why the last two rows
    // set both reasons to true.
    void theEspMonitorOpensAgainAfterARun_data()
    {
        QTest::addColumn<bool>("wasOpen");
        QTest::addColumn<bool>("autoConnect");
        QTest::addColumn<bool>("openNow");
        QTest::addColumn<bool>("closing");
        QTest::addColumn<bool>("reopens");
        QTest::newRow("it was open") << true << false << false << false << true;
        QTest::newRow("auto connection") << false << true << false << false << true;
        QTest::newRow("neither") << false << false << false << false << false;
        QTest::newRow("already open again") << true << true << true << false << false;
        QTest::newRow("the window closes") << true << true << false << true << false;
    }
    void theEspMonitorOpensAgainAfterARun()
    {
        QFETCH(bool, wasOpen);
        QFETCH(bool, autoConnect);
        QFETCH(bool, openNow);
        QFETCH(bool, closing);
        QFETCH(bool, reopens);
        EspRun run;
        run.begin(wasOpen);
        // The window closes during the run, so close() follows begin(). It must stop the reopening
        // without changing what monitorWasOpen() answers.
        if (closing)
            run.close();
        QCOMPARE(run.monitorWasOpen(), wasOpen);
        QCOMPARE(run.reopensMonitor(autoConnect, openNow), reopens);
    }

    void theBoardWritersFieldIsSplitOrRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("quoted words") << "lpc21isp -bin \"/f/my firm.bin\""
                                      << QStringList{"lpc21isp", "-bin", "/f/my firm.bin"} << QString();
        // A line break only separates words here, so two lines make one command of three words; in
        // the ESP writer's field each line is a call of its own.
        QTest::newRow("lines are blanks") << "stm32flash\n-w a.bin\n" << QStringList{"stm32flash", "-w", "a.bin"}
                                          << QString();
        QTest::newRow("blank") << " \n\t" << QStringList() << "There is no command line to run.";
        QTest::newRow("open quote") << "lpc21isp \"-bin" << QStringList() << "quote";
    }
    void theBoardWritersFieldIsSplitOrRefused()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QString, refusal);
        const IspRun::Plan plan = IspRun::Check(text);
        QCOMPARE(plan.words, words);
        QCOMPARE(plan.ok(), refusal.isEmpty());
        QVERIFY2(plan.refusal.contains(refusal), qPrintable(plan.refusal));
    }

    // The word with a blank comes back in quotes, so the line shown can be told apart from one
    // with three words. The limit is given in milliseconds and shown in seconds: 60000 becomes 60
    // without decimals, 400 becomes 0.4.
    void theBoardWritersOutputBeginsWithTheLineAndTheTimeOut_data()
    {
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<QString>("header");
        QTest::newRow("a minute") << 60000
                                  << "printf \"a b\"\n(A tool that prints nothing for 60 s is stopped.)\n\n";
        QTest::newRow("part of a second") << 400
                                          << "printf \"a b\"\n(A tool that prints nothing for 0.4 s is stopped.)\n\n";
    }
    void theBoardWritersOutputBeginsWithTheLineAndTheTimeOut()
    {
        QFETCH(int, limitMs);
        QFETCH(QString, header);
        QCOMPARE(IspRun::Header({"printf", "a b"}, limitMs), header);
    }

    // For IchigoJam/1.4/ichigojam.bin the file's own folder is 1.4 and the remembered one is
    // IchigoJam, so the next dialog can start above the version folders. "before" means the
    // preference is unchanged, an empty name that it was cleared, and saved whether its key stands
    // in the preference file.
    void aWrittenFirmwareRemembersTheFolderAboveItsOwn_data()
    {
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<IspSelection::Mode>("mode");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<bool>("saved");
        const QString versioned = "IchigoJam/1.4/ichigojam.bin";
        QTest::newRow("written") << true << IspSelection::Mode::Firm << versioned << "IchigoJam" << true;
        QTest::newRow("failed") << false << IspSelection::Mode::Firm << versioned << "before" << false;
        QTest::newRow("a block write") << true << IspSelection::Mode::Write << versioned << "before" << false;
        QTest::newRow("no firmware chosen") << true << IspSelection::Mode::Firm << QString() << "before" << false;
        QTest::newRow("at the root: no folder above") << true << IspSelection::Mode::Firm << "/ichigojam.bin"
                                                      << QString() << false;
    }
    // Builds a selection as the user would, calls RememberFirmFolder() and then looks at two
    // places: the field in memory and the text of the saved file.
    void aWrittenFirmwareRemembersTheFolderAboveItsOwn()
    {
        QFETCH(bool, succeeded);
        QFETCH(IspSelection::Mode, mode);
        QFETCH(QString, firmware);
        QFETCH(QString, remembered);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        // Relative names move into the temporary folder; an empty name and the one at the root
        // must stay as they are, for they are the cases under test.
        const QString path = firmware.startsWith('/') || firmware.isEmpty() ? firmware : dir.filePath(firmware);
        // Only files below the temporary folder are created, so the row with a file at the root
        // writes nothing there.
        if (path.startsWith(dir.path())) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QVERIFY(TestFiles::WriteAll(path, "firm"));
        }
        IspSelection selection;
        // The chip comes first because an LPC board has no block modes and would not accept the
        // write row below.
        selection.setChip(IspSelection::Chip::RiscV);
        if (!path.isEmpty())
            QCOMPARE(selection.chooseFirmware(path), IspSelection::Choice::Taken);
        if (mode == IspSelection::Mode::Write)
            QVERIFY(selection.setModeRow(IspSelection::kFirstWriteRow));
        PreferClass preferences;
        // Set in memory only. If the key turns up in the file later, RememberFirmFolder() has
        // saved it.
        preferences.mFirmFolder = dir.filePath("before");
        IspRun::RememberFirmFolder(succeeded, selection, preferences);
        QCOMPARE(preferences.mFirmFolder, remembered.isEmpty() ? QString() : dir.filePath(remembered));
        QCOMPARE(TestFiles::ReadAll(PreferClass::PreferFile()).contains("FirmFolderShellPath"), saved);
    }
};

// The test class is declared in a .cpp file, so moc's output for it has to be included at the end.
HALVICK_TEST_GUILESS_MAIN(TestFirmwareRun)
#include "tst_firmwarerun.moc"
