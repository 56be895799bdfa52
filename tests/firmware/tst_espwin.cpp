// The ESP firmware writer's window against our esptool stand-in (the real
// esptool is not packaged for Debian) over a pseudo-terminal: esptool found
// or said to be missing, presets read from the firmware folder in Halvick's
// data folder, the composed calls run one by one with their output and
// progress, a failing or hanging esptool reported as such, the monitor
// closed for a run and the terminal's port lent and taken back, the serial
// monitor on a port of its own, bare images dropped, unsafe presets refused.

#include "app/windowdirectory.h"
#include "buildpaths.h"
#include "faketerminal.h"
#include "firmfiles.h"
#include "firmware/bareimage.h"
#include "firmware/commandwords.h"
#include "firmware/espmonitor.h"
#include "firmware/esptool.h"
#include "firmware/espwin.h"
#include "firmware/toolrun.h"
#include "firmware/uploadlistbox.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "terminal/portlister.h"
#include "ptypair.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QMimeData>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the real EspWin through its widgets while an esptool made for the tests runs as a
// separate process on a pseudo-terminal. init() sets up the global preferences, the message
// service, the port and the terminal before a test opens the window, and cleanup() closes the
// window before it takes them down. The esptool is steered by environment variables, which have to
// be set before Start is clicked, and it logs its calls to a file. Tests write presets first, open
// the window, choose the port, click and then wait with the event loop running. Results are read
// from the output field, the log, the port and the terminal's list of calls.
const QByteArray kWriteCommand = "--chip esp32 --port %port --baud %baud --before default_reset --after hard_reset "
                                 "write_flash -z --flash_mode dio --flash_freq 80m --flash_size detect "
                                 "0x1000 %PATH\\\\boot.bin 0x10000 %PATH\\\\app.bin";

// A list description with one preset of the given argument texts.
QByteArray List(const QString& name, const QByteArrayList& commands, const QString& path = "images")
{
    QByteArray text = "[\n{\n\"name\": \"" + name.toUtf8() + "\",\n\"version\": \"1.0\",\n\"path\": \""
        + path.toUtf8() + "\",\n\"commands\": [\n";
    // Each command but the last gets a comma after it. The texts are inserted unescaped, so a
    // quote in one would end its string.
    for (qsizetype i = 0; i < commands.size(); ++i)
        text += "\"" + commands[i] + (i + 1 < commands.size() ? "\",\n" : "\"\n");
    return text + "]\n}\n]\n";
}

} // namespace

class TestEspWin : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. Everything the window looks up globally has to exist before open()
    // makes it.
    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPath = qgetenv("PATH");
        mFiles = new FirmFiles();
        mTool = mFiles->path("tools/esptool");
        QDir().mkpath(mFiles->path("tools"));
        // A copy in the test's own folder can be given permissions and a path without touching the
        // built one.
        QVERIFY(QFile::copy(BuildPaths::FakeEsptool(), mTool));
        QFile::setPermissions(mTool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        mLog = mFiles->path("esptool.log");
        // A started process inherits the environment, so this is how the log's path reaches
        // esptool.
        qputenv("FAKE_ESPTOOL_LOG", mLog.toLocal8Bit());
        // The tests that set these variables do not clear them, so a value left over would make
        // the next test fail, hang or wait.
        qunsetenv("FAKE_ESPTOOL_FAIL");
        qunsetenv("FAKE_ESPTOOL_HANG");
        qunsetenv("FAKE_ESPTOOL_HOLD");
        mPref = new PreferClass();
        mPref->mEspToolCk = mTool;
        // The window finds its preferences through this global pointer, not through a parameter,
        // so it has to be set before the window opens.
        AppModule::gPref = mPref;
        mMessages = new RecordingMessageService();
        mPty = new PtyPair();
        QVERIFY(mPty->start());
        // The pseudo-terminal has a path only after it was started, and it must be registered
        // before the window fills its list of ports.
        PortLister::Register(mPty->portPath());
        mTerminal = new FakeTerminal();
        // The terminal is connected to another port than the one esptool uses, and the tests still
        // expect it to give that port up for a run.
        mTerminal->ports = {"ttyTERM"};
        mTerminal->selectedPort = 0;
        mTerminal->connected = true;
        // The function reads the QPointer at each call, so it returns null once the terminal is
        // deleted and not a stale address.
        WindowDirectory::Register<Terminal>([this] { return mTerminal.data(); });
        // Asked for after the standard paths were replaced, so the folder belongs to this test and
        // not to the user's data.
        mFirmwares = EspTool::FirmwareFolder();
        QVERIFY(!mFirmwares.isEmpty());
    }

    void cleanup()
    {
        // The pointer is already null if the test closed the window itself and it has been
        // deleted.
        if (EspWin* window = mWindow)
            window->close();
        // Gives the event loop a turn so that the closed window can be deleted while the objects
        // it uses are still there.
        QTest::qWait(1);
        qputenv("PATH", mPath);
        // The terminal is taken out of the directory before it is deleted, so that nobody is
        // handed a dying one.
        WindowDirectory::Unregister(WindowName::TermWin);
        delete mTerminal;
        // The path is asked of the pseudo-terminal, so this has to come before its deletion.
        PortLister::Unregister(mPty->portPath());
        delete mPty;
        delete mMessages;
        // The global pointer is cleared first, so it does not point to deleted preferences in
        // between.
        AppModule::gPref = nullptr;
        delete mPref;
        delete mFiles;
    }

    void aNewWriterShowsItsDefaults()
    {
        // The preset has to be on disk before open(), as the window reads the firmware folder when
        // it is made.
        writePreset("Sample", {kWriteCommand});
        EspWin* window = open();
        QCOMPARE(window->windowTitle(), "VUD Uruzid");
        QCOMPARE(window->BaudPM()->currentText(), "921600");
        QCOMPARE(window->BaudPM()->count(), 16);
        QCOMPARE(window->BaudPMs()->currentText(), "115200");
        QCOMPARE(window->BaudPMs()->count(), 14);
        QCOMPARE(window->ConnectPB()->text(), "Connect");
        QCOMPARE(window->EspToolEF()->toPlainText(), mTool);
        QCOMPARE(window->tooltypePM()->currentText(), "esptool-ck");
        QVERIFY(!window->tooltypePM()->isEnabled());
        QCOMPARE(window->PrisetPM()->currentText(), "Sample (v1.0)");
        QVERIFY(!window->mConnected());
        // The box is checked although it is hidden, so its state still counts even though the user
        // cannot change it.
        QVERIFY(window->AbsoluteCB()->isChecked() && !window->AbsoluteCB()->isVisible());
        QVERIFY(window->ulb()->geometry().right() < 0);  // parked out of reach
        // Neither the group nor others may read the folder; masking with the two bits has to leave
        // nothing.
        QCOMPARE(QFileInfo(mFirmwares).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    void theCommandUsesTheDevicePathAndTheImagesInTheFolder()
    {
        writePreset("Sample", {kWriteCommand, "--chip esp32 --port %port erase_region 0x9000 0x1000"});
        EspWin* window = open();
        choosePty(window);
        // The expected text is rendered with CommandWords, because temporary paths may need
        // quotes. The two calls are joined by one line end.
        const QString expected =
            CommandWords::Render({mTool, "--chip", "esp32", "--port", mPty->portPath(), "--baud", "921600",
                                  "--before", "default_reset", "--after", "hard_reset", "write_flash", "-z",
                                  "--flash_mode", "dio", "--flash_freq", "80m", "--flash_size", "detect", "0x1000",
                                  image("boot.bin"), "0x10000", image("app.bin")})
            + "\n" + CommandWords::Render({mTool, "--chip", "esp32", "--port", mPty->portPath(), "erase_region", "0x9000", "0x1000"});
        QCOMPARE(window->InstallEF()->toPlainText(), expected);
        window->InstallEF()->setPlainText("edited");
        // Changing the rate composes the command anew and throws away the text edited by hand.
        window->BaudPM()->setCurrentText("115200");
        QVERIFY(window->InstallEF()->toPlainText().contains("--baud 115200"));  // a change recomposes
    }

    void aWriteRunsEachCallAndReportsDone()
    {
        writePreset("Sample", {kWriteCommand, "--chip esp32 --port %port read_mac"});
        // esptool holds its line of 50 % until the bar has shown it: lines
        // read at once show only the last.
        const QString hold = mFiles->path("hold");
        // Opening a named pipe to read waits for a writer, which is how esptool can be held at one
        // line until release() writes to it.
        QVERIFY(::mkfifo(QFile::encodeName(hold).constData(), 0600) == 0);
        qputenv("FAKE_ESPTOOL_HOLD", QFile::encodeName(hold));
        EspWin* window = open();
        choosePty(window);
        // The bar ends at 100, so the 50 it passed through is kept by the spy.
        QSignalSpy values(window->ProgressBar(), &QProgressBar::valueChanged);
        window->StartPB()->click();
        // Checked straight after the click, with no turn of the event loop: the buttons have to be
        // locked and the port released before click() returns.
        QVERIFY(!window->StartPB()->isEnabled() && !window->PortPM()->isEnabled() && !window->ConnectPB()->isEnabled());
        QVERIFY(window->rEF()->toPlainText().startsWith("Wait...."));
        QCOMPARE(mTerminal->calls, QStringList{"ReleasePort"});
        // If the run stalls or ends early this returns false, and the output field goes into the
        // failure message.
        QVERIFY2(waitWhileRunning(window, [window] { return window->ProgressBar()->value() == 50; }),
                 qPrintable(window->rEF()->toPlainText()));
        QVERIFY(release(hold));
        QVERIFY2(waitForTheRunToEnd(window), qPrintable(window->rEF()->toPlainText()));
        const QString output = window->rEF()->toPlainText();
        QVERIFY2(output.startsWith("Wait....esptool.py v4.7.0"), qPrintable(output));
        // app.bin holds the five characters app!! and is written at 0x10000, so the last progress
        // line ends at 0x10005 with 5 bytes written.
        QVERIFY2(output.contains("Writing at 0x00010005... (100 %)\nWrote 5 bytes"), qPrintable(output));
        QVERIFY(!output.contains("(50 %)"));  // progress lines are redrawn in place
        QVERIFY2(output.trimmed().endsWith("Done."), qPrintable(output));
        QVERIFY(values.contains(QVariantList{50}));
        QCOMPARE(window->ProgressBar()->value(), 100);
        const QList<QByteArray> calls = TestFiles::ReadAll(mLog).split('\n');
        QCOMPARE(calls.size(), 3);  // two calls and the last line end
        // The log separates the arguments with tabs, so an argument with a blank in it can still
        // be told from two.
        QVERIFY(calls[0].contains("write_flash\t-z\t--flash_mode\tdio"));
        QVERIFY(calls[1].endsWith("read_mac"));
        // The length of 3 is given because the second byte is zero and would otherwise end the
        // string after one byte.
        QVERIFY(mPty->received().startsWith(QByteArray("\xc0\x00\x08", 3)));  // esptool's sync reached the port
        // The port is handed back by name, the one the terminal had selected before the run.
        QCOMPARE(mTerminal->calls, (QStringList{"ReleasePort", "TakePortBack ttyTERM"}));
    }

    void aFailingCallEndsTheRunAsAFailure()
    {
        writePreset("Sample", {kWriteCommand, "--chip esp32 --port %port read_mac"});
        EspWin* window = open();
        choosePty(window);
        // Set after the window opened but before Start, which is early enough because the process
        // inherits it when it is started.
        qputenv("FAKE_ESPTOOL_FAIL", "connect");
        window->StartPB()->click();
        QVERIFY2(waitForTheRunToEnd(window), qPrintable(window->rEF()->toPlainText()));
        const QString output = window->rEF()->toPlainText();
        // Both esptool's own words and the window's line with the exit code have to be shown, so
        // the user sees the cause and the result.
        QVERIFY2(output.contains("Failed to connect to ESP32") && output.contains("esptool failed (exit code 2)."),
                 qPrintable(output));
        QVERIFY(!output.contains("Done."));
        QCOMPARE(TestFiles::ReadAll(mLog).count('\n'), 1);  // the second call never ran
        QVERIFY(window->ProgressBar()->value() < 100);
    }

    void aSilentEsptoolIsStopped()
    {
        writePreset("Sample", {kWriteCommand});
        EspWin* window = open();
        choosePty(window);
        qputenv("FAKE_ESPTOOL_HANG", "1");
        // 700 ms keeps the test short, and the message shows it as 0.7 s. It must be set before
        // the run starts.
        window->esptool()->setInactivityLimit(700);
        window->StartPB()->click();
        QVERIFY2(waitForTheRunToEnd(window), qPrintable(window->rEF()->toPlainText()));
        QVERIFY2(window->rEF()->toPlainText().contains("Stopped: esptool printed nothing for 0.7 s."),
                 qPrintable(window->rEF()->toPlainText()));
        // A run that was stopped gives the terminal its port back just as a finished one does.
        QCOMPARE(mTerminal->calls.last(), "TakePortBack ttyTERM");
    }

    void closingDuringARunStopsEsptoolAndGivesThePortBack()
    {
        writePreset("Sample", {kWriteCommand});
        EspWin* window = open();
        choosePty(window);
        qputenv("FAKE_ESPTOOL_HANG", "1");
        window->StartPB()->click();
        // Waits for esptool's first output, so that the window is closed while a process is really
        // running.
        QVERIFY2(waitWhileRunning(window, [window] { return window->rEF()->toPlainText().contains("Connecting"); }),
                 qPrintable(window->rEF()->toPlainText()));
        window->close();
        // Checked right after close(), without waiting: the port has to be back by the time the
        // call returns. The window itself is deleted later, which the next line waits for.
        QCOMPARE(mTerminal->calls.last(), "TakePortBack ttyTERM");
        QTRY_VERIFY(!mWindow);
    }

    void withoutEsptoolTheWriterSaysSo()
    {
        writePreset("Sample", {kWriteCommand});
        mPref->mEspToolCk.clear();
        // The stored choice and PATH are the two places an esptool could come from, and both are
        // emptied here.
        qputenv("PATH", mFiles->path("empty").toLocal8Bit());
        EspWin* window = open();
        QCOMPARE(window->EspToolEF()->toPlainText(), QString());
        QVERIFY(window->rEF()->toPlainText().contains("esptool was not found"));
        choosePty(window);
        QVERIFY(window->InstallEF()->toPlainText().startsWith("\"\" --chip"));
        // The beeps are compared with the count before the click, so a beep from opening the
        // window does not matter.
        const int beeps = mMessages->beeps;
        window->StartPB()->click();
        QVERIFY(!window->esptool()->isRunning());
        QCOMPARE(mMessages->beeps, beeps + 1);
        // Start gives up before it asks for the port, so the terminal keeps its connection when
        // there is nothing to run.
        QVERIFY(mTerminal->calls.isEmpty());
    }

    void esptoolPyOnThePathIsFound()
    {
        mPref->mEspToolCk.clear();
        QDir().mkpath(mFiles->path("bin"));
        // Neither a stored choice nor a plain "esptool" is there, so the name with .py has to be
        // searched for as well.
        QVERIFY(QFile::copy(mTool, mFiles->path("bin/esptool.py")));
        QFile::setPermissions(mFiles->path("bin/esptool.py"), QFile::ReadOwner | QFile::ExeOwner);
        qputenv("PATH", mFiles->path("bin").toLocal8Bit());
        EspWin* window = open();
        QCOMPARE(window->espToolApp(), mFiles->path("bin/esptool.py"));
    }

    void aCancelledToolChoiceKeepsTheTool()
    {
        EspWin* window = open();
        // No answer was queued for the file dialog, which counts as cancelling it. The second
        // click finds the queued path.
        window->SelectESPPB()->click();
        QCOMPARE(window->espToolApp(), mTool);
        QCOMPARE(window->EspToolEF()->toPlainText(), mTool);
        const QString other = mFiles->path("tools/other");
        QVERIFY(QFile::copy(mTool, other));
        mMessages->openChoices.enqueue({other, {}});
        window->SelectESPPB()->click();
        QCOMPARE(window->espToolApp(), other);
        QCOMPARE(mPref->mEspToolCk, other);
        // The new choice has to be in the preferences file at once and not just in memory.
        QVERIFY(TestFiles::ReadAll(PreferClass::PreferFile()).contains("EspToolCkShellPath=" + other.toUtf8()));
    }

    void theMonitorWatchesTheModuleOnItsOwnPort()
    {
        EspWin* window = open();
        choosePty(window);
        window->ConnectPB()->click();
        QVERIFY(window->mConnected());
        QCOMPARE(window->ConnectPB()->text(), "Disconnect");
        QCOMPARE(window->rEF()->palette().color(QPalette::Base), QColor(0xFF, 0xE4, 0xFA));
        mPty->sendFromBoard("ets Jun  8 2016\r\nready\n");
        // The text arrives through the event loop, so the check is repeated until it holds or
        // times out.
        QTRY_VERIFY(window->rEF()->toPlainText().contains("ready"));
        window->rEF()->setFocus();
        // Keys pressed in the output field are sent to the module; the test reads them at the
        // other end of the pseudo-terminal.
        QTest::keyClicks(window->rEF(), "AT");
        QTRY_VERIFY(mPty->received().endsWith("AT"));
        QCOMPARE(window->MySerial()->recentPorts()[0], mPty->portPath());
        // Clearing the output leaves the connection open, which the next two checks tell apart.
        window->ScanBtn2()->click();
        QCOMPARE(window->rEF()->toPlainText(), QString());
        QVERIFY(window->mConnected());
        window->ConnectPB()->click();
        QVERIFY(!window->mConnected());
        QCOMPARE(window->ConnectPB()->text(), "Connect");
        QCOMPARE(mTerminal->calls, QStringList{});  // the monitor never touches the terminal
    }

    void aRunClosesTheMonitorAndOpensItAgain()
    {
        writePreset("Sample", {"--chip esp32 --port %port read_mac"});
        EspWin* window = open();
        choosePty(window);
        window->ConnectPB()->click();
        QVERIFY(window->mConnected());
        window->StartPB()->click();
        // The monitor and esptool use the same device, so the monitor has to be closed as soon as
        // Start was clicked.
        QVERIFY(!window->mConnected());
        QVERIFY(window->termConnected());
        QVERIFY2(waitForTheRunToEnd(window), qPrintable(window->rEF()->toPlainText()));
        QVERIFY2(window->rEF()->toPlainText().contains("Done."), qPrintable(window->rEF()->toPlainText()));
        // The monitor was open before the run and comes back by itself, though this test does not
        // touch AutoConnectCB.
        QVERIFY(window->mConnected());
        QCOMPARE(window->ConnectPB()->text(), "Disconnect");
    }

    void autoConnectOpensTheMonitorAfterARun()
    {
        writePreset("Sample", {"--chip esp32 --port %port read_mac"});
        EspWin* window = open();
        choosePty(window);
        // The monitor was not open before this run, so it is this box that makes it open
        // afterwards.
        window->AutoConnectCB()->setChecked(true);
        window->StartPB()->click();
        QVERIFY2(waitForTheRunToEnd(window), qPrintable(window->rEF()->toPlainText()));
        QVERIFY(window->mConnected());
    }

    void connectingToAPortThatIsGoneBeeps()
    {
        EspWin* window = open();
        const int beeps = mMessages->beeps;
        window->DoConnect("ttyGONE");
        QCOMPARE(mMessages->beeps, beeps + 1);
        QVERIFY(!window->mConnected());
        QCOMPARE(window->ConnectPB()->text(), "Connect");
    }

    void presetsFromSeveralFilesAndTheirSeparator()
    {
        writePreset("One", {kWriteCommand}, "one.json");
        writePreset("Two", {kWriteCommand}, "two.json");
        writePreset("Three", {kWriteCommand}, "three.json");
        EspWin* window = open();
        choosePty(window);
        // Three presets and one separator make four rows.
        QCOMPARE(window->PrisetPM()->count(), 4);
        const int separator = window->PrisetPM()->findText("-");
        // The separator is searched for by its text and its exact row left open; at least two rows
        // have to stand before it.
        QVERIFY(separator >= 2);
        QVERIFY(!window->InstallEF()->toPlainText().isEmpty());
        window->PrisetPM()->setCurrentIndex(separator);
        QCOMPARE(window->InstallEF()->toPlainText(), QString());  // the "-" preset clears the command
    }

    void aPresetsRateIsSelectedOrAdded()
    {
        mFiles->write("cat/core/app_0x10000.bin", "a");
        const QString catalogue = mFiles->write(
            "cat/catalogue.json", "first\n\"name\": \"Fast\",\n\"description\": \"d\",\n\"repository\": \"r\",\n"
                                  "\"firmware_category\": {\n\"path\": \"core\",\n\"default_baud\": \"2000000\",\n}\n");
        EspWin* window = open();
        choosePty(window);
        // The catalogue lies outside the firmware folder and comes in as a drop, which selects its
        // first preset.
        window->DropItems({catalogue});
        QCOMPARE(window->PrisetPM()->currentText(), "Fast ()");
        QCOMPARE(window->BaudPM()->currentText(), "2000000");
        // The list starts with 16 rates and 2000000 is not among them, so the preset's rate makes
        // it 17.
        QCOMPARE(window->BaudPM()->count(), 17);
        QVERIFY(window->InstallEF()->toPlainText().contains("--baud 2000000"));
        // Selecting row 0 while it is current would change nothing, so the selection is cleared
        // first. The rate is now in the list and must not be added twice.
        window->PrisetPM()->setCurrentIndex(-1);
        window->PrisetPM()->setCurrentIndex(0);
        QCOMPARE(window->BaudPM()->count(), 17);
    }

    void aDroppedBareImageBecomesAPresetForEsp32Only()
    {
        const QString support = EspTool::SupportFolder();
        QVERIFY(QDir().mkpath(support));
        // The support images have to be there before a bare image can become a preset. Their names
        // serve as contents, since nothing here writes them to a chip.
        for (const QString& name : BareImage::SupportImages())
            QVERIFY(TestFiles::WriteAll(QDir(support).filePath(name), name.toUtf8()));
        const QString image = mFiles->write("downloads/mixjuice.bin", "image");
        EspWin* window = open();
        choosePty(window);
        window->DropItems({image});
        QVERIFY(window->PrisetPM()->currentText().startsWith("mixjuice Ver"));
        const QString command = window->InstallEF()->toPlainText();
        // The path in the command shows that the image was copied into a folder of its own below
        // the firmware folder and is not used from where it was dropped.
        QVERIFY2(command.contains("--chip esp32") && command.contains(mFirmwares + "/mixjuice/mixjuice.bin"),
                 qPrintable(command));
        // Changing the chip composes the command again, and this time it is refused: the field is
        // emptied and the reason goes to the output.
        window->ChipPMx()->setCurrentText("esp8266");
        QCOMPARE(window->InstallEF()->toPlainText(), QString());
        QVERIFY(window->rEF()->toPlainText().contains("is a bare esp32 image"));
        // The answer has to be queued before the drop, because the question is asked while
        // DropItems runs. A total of one message shows that the first drop asked nothing.
        mMessages->answers.enqueue(MessageAnswer::Cancel);
        window->DropItems({image});  // the same image again: asked first
        QCOMPARE(mMessages->messages.size(), 1);
    }

    void aBareImageWithoutSupportImagesSaysWhereTheyGo()
    {
        const QString image = mFiles->write("downloads/mixjuice.bin", "image");
        EspWin* window = open();
        window->DropItems({image});
        // The message has to name the folder in the platform's own notation, so the user can put
        // the files there. No preset may be left behind.
        QVERIFY2(window->rEF()->toPlainText().contains(QDir::toNativeSeparators(EspTool::SupportFolder())),
                 qPrintable(window->rEF()->toPlainText()));
        QCOMPARE(window->PrisetPM()->count(), 0);
    }

    void anUnsafePresetIsRefusedAndSaid()
    {
        writePreset("Evil", {"--port %port read_mac; rm -rf ~"});
        EspWin* window = open();
        choosePty(window);
        // Nothing of the refused command may stay in the field, from where Start would run it.
        QCOMPARE(window->InstallEF()->toPlainText(), QString());
        QVERIFY(window->rEF()->toPlainText().contains("shell character ;"));
    }

    void aDescriptionEndingInsideItsCommandsIsSaid()
    {
        // The text stops after the first command, with the list, the preset and the outer array
        // all left open.
        QVERIFY(TestFiles::WriteAll(mFirmwares + "/cut.json", "[\n{\n\"name\": \"cut\",\n\"commands\": [\n\"--chip esp32\",\n"));
        EspWin* window = open();
        QVERIFY2(window->rEF()->toPlainText().contains("cut.json: the command list of \"cut\""),
                 qPrintable(window->rEF()->toPlainText()));
    }

    void aTextDropChangesNothing()
    {
        EspWin* window = open();
        QMimeData text;
        text.setText("hello");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        // An unaccepted enter event tells the platform that the window takes no drop here.
        // sendEvent returns after the event was handled, so the answer can be read at once.
        QVERIFY(!enter.isAccepted());
        QCOMPARE(window->PrisetPM()->count(), 0);
    }

    void theUploadListTakesAnInstallSettingsFile()
    {
        mFiles->write("set/app.bin", "a");
        // app.bin is named without a folder and has to be found beside the settings file.
        const QString settings = mFiles->write("set/install.csv", "app.bin,0x10000\n");
        EspWin* window = open();
        mMessages->openChoices.enqueue({settings, {}});
        window->SelectPB()->click();
        QCOMPARE(window->ulb()->rowCount(), 1);
        QVERIFY(window->ulb()->item(0, 0)->text().startsWith("app.bin ("));
        QCOMPARE(window->ulb()->item(0, 1)->text(), "0x10000");
        QCOMPARE(window->ulb()->item(0, 0)->background().color(), QColor(0xD2, 0xFF, 0xF3));
        // Delete depends on a selected row, and loading the file selects none.
        QVERIFY(!window->DeletePB()->isEnabled());
        window->ulb()->selectRow(0);
        QVERIFY(window->DeletePB()->isEnabled());
        window->DeletePB()->click();
        // Deleting empties the file name but keeps the row and its offset, so another file can be
        // put at the same place.
        QCOMPARE(window->ulb()->item(0, 0)->text(), QString());
        QCOMPARE(window->ulb()->item(0, 1)->text(), "0x10000");
    }

private:
    EspWin* open()
    {
        // The window comes from instance() and is not created here. The QPointer kept of it lets
        // cleanup() see whether it is still alive.
        mWindow = EspWin::instance();
        return mWindow;
    }

    // Waits as the user does while a run goes on, until shown() holds or the
    // run is over. A run that goes on shows it: esptool's output grows or
    // the progress moves. The window stops an esptool that prints nothing
    // for its inactivity limit, so the wait gives up only when nothing shown
    // has changed for longer than that, however slow a busy machine is.
    static bool waitWhileRunning(EspWin* window, const std::function<bool()>& shown)
    {
        constexpr int kStopMarginMs = 10000;  // for the window to stop esptool and say so
        const int stillLimitMs = window->esptool()->inactivityLimit() + kStopMarginMs;
        QString output;
        int progress = -1;
        QElapsedTimer still;
        still.start();
        // Start is disabled for the length of a run, so its being enabled again marks the end.
        // What the caller waits for is tested first.
        while (!shown() && !window->StartPB()->isEnabled()) {
            if (window->rEF()->toPlainText() != output || window->ProgressBar()->value() != progress) {
                output = window->rEF()->toPlainText();
                progress = window->ProgressBar()->value();
                // Any new output or progress starts the count again, so a slow but living run is
                // not given up.
                still.restart();
            } else if (still.hasExpired(stillLimitMs)) {
                return false;
            }
            // Waiting runs the event loop, without which neither esptool's output nor the end of
            // its process would reach the window.
            QTest::qWait(10);
        }
        // The run may have ended without the awaited thing ever showing, so the condition is asked
        // once more.
        return shown();
    }

    // Lets the esptool that holds a line go on (FAKE_ESPTOOL_HOLD).
    static bool release(const QString& hold)
    {
        // With O_NONBLOCK, opening a pipe that nobody reads fails at once. Without it, the test
        // would block here for good if esptool had already gone.
        const int fifo = ::open(QFile::encodeName(hold).constData(), O_WRONLY | O_NONBLOCK);
        const bool written = fifo >= 0 && ::write(fifo, "1", 1) == 1;
        if (fifo >= 0)
            ::close(fifo);
        return written;
    }

    // Waits until the run is over and Start can be pressed again.
    static bool waitForTheRunToEnd(EspWin* window)
    {
        return waitWhileRunning(window, [window] { return window->StartPB()->isEnabled(); });
    }

    void choosePty(EspWin* window)
    {
        // The port is found by its device path, which init() registered before the window was
        // opened.
        const int row = window->PortPM()->findText(mPty->portPath());
        QVERIFY(row >= 0);
        window->PortPM()->setCurrentIndex(row);
    }

    // A preset whose images are boot.bin and app.bin in its folder "images".
    void writePreset(const QString& name, const QByteArrayList& commands, const QString& file = "sample.json")
    {
        // Calling this again rewrites the same images, so several presets can share the folder as
        // long as each gets its own description file name.
        QDir(mFirmwares).mkpath("images");
        QVERIFY(TestFiles::WriteAll(mFirmwares + "/images/boot.bin", "boot!"));
        QVERIFY(TestFiles::WriteAll(mFirmwares + "/images/app.bin", "app!!"));
        QVERIFY(TestFiles::WriteAll(mFirmwares + "/" + file, List(name, commands)));
    }

    // Composed commands hold the resolved path, so the expected one is resolved too. The file has
    // to exist by then, or Qt gives an empty path.
    QString image(const QString& name) const { return QFileInfo(mFirmwares + "/images/" + name).canonicalFilePath(); }

    QByteArray mPath;
    FirmFiles* mFiles = nullptr;
    QString mTool;
    QString mLog;
    QString mFirmwares;
    PreferClass* mPref = nullptr;
    RecordingMessageService* mMessages = nullptr;
    PtyPair* mPty = nullptr;
    // Becomes null when the terminal is deleted, which the function registered in init() relies
    // on.
    QPointer<FakeTerminal> mTerminal;
    // Becomes null when the window is deleted after closing. Tests and cleanup() use that to tell
    // whether it is gone.
    QPointer<EspWin> mWindow;
};

// This test shows real widgets, so it takes the main function with a GUI, unlike the tests of the
// command and preset classes.
HALVICK_TEST_MAIN(TestEspWin)
#include "tst_espwin.moc"
