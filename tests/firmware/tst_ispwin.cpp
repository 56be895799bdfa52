// The board firmware writer's window: its controls as built, the chip and
// file-mode switches, option picks, the file dialogs and their refusals,
// the command line built as an argument list, and runs of the real lpc21isp
// and stm32flash over a pseudo-terminal: their output streams in, the
// terminal lends its port and takes it back, and a failure is reported as a
// failure. Closing during a run stops the tool and gives the port back.
// Execute follows one rule in every state of the window, beside a stand-in
// terminal and beside the real one on the simulated board.

#include "stubwindows.h"
#include "app/windowdirectory.h"
#include "boardsim.h"
#include "faketerminal.h"
#include "firmware/commandwords.h"
#include "firmware/ispoptions.h"
#include "firmware/ispwin.h"
#include "firmware/toolrun.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "terminal/portlister.h"
#include "terminal/termwin.h"
#include "ptypair.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// lpc21isp tries to synchronise this many times before it gives up.
const QString kQuickLpcOptions = QStringLiteral("-try3 -bin");

// Looks the program up on the PATH. The result is empty when it is not found, which is what
// initTestCase checks for.
QString Tool(const char* name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

} // namespace

// For each test, init sets up preferences, a recording message service, a pseudo-terminal listed
// as a port, a fake terminal and a firmware file. The tests then drive the window through its own
// controls: dialog answers are queued before the button that opens the dialog is pressed, and
// results are read from the fields, the recorded calls and the output. Changes to the controls
// reach the command line after a short timer, so checks of that field mostly wait for it. cleanup
// closes the window first and then takes the rest apart.
class TestIspWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip all the test functions, so a missing tool
        // is named once and not by a string of failing runs.
        QVERIFY2(!Tool("lpc21isp").isEmpty(), "lpc21isp (Debian package lpc21isp) is needed");
        QVERIFY2(!Tool("stm32flash").isEmpty(), "stm32flash (Debian package stm32flash) is needed");
    }

    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPref = new PreferClass();
        mPref->mlpc21ispFile = Tool("lpc21isp");
        mPref->mStm32FlashFile = Tool("stm32flash");
        // The window takes the tools' paths from these preferences, so they are in place before a
        // test opens it. Tests change the paths through mPref.
        AppModule::gPref = mPref;
        mMessages = new RecordingMessageService();
        mPty = new PtyPair();
        QVERIFY(mPty->start());
        // The pseudo-terminal is not a port the system would list, so it is registered to count as
        // present. The fake terminal below offers the same path as its selected port.
        PortLister::Register(mPty->portPath());
        mTerminal = new FakeTerminal();
        mTerminal->ports = {mPty->portPath()};
        mTerminal->selectedPort = 0;
        mTerminal->connected = true;
        // The lambda reads the QPointer at every lookup, so a terminal that has been deleted is
        // seen as null and not as a dangling pointer.
        WindowDirectory::Register<Terminal>([this] { return mTerminal.data(); });
        mFiles = new QTemporaryDir();
        // The file lies two folders deep on purpose: the test of the remembered folder expects
        // IchigoJam, the one above 1.4.
        mFirmware = mFiles->filePath("IchigoJam/1.4/ichigojam.bin");
        QDir().mkpath(QFileInfo(mFirmware).absolutePath());
        QVERIFY(TestFiles::WriteAll(mFirmware, QByteArray(1500, '\x5a')));
    }

    void cleanup()
    {
        // The window goes first, while the terminal, messages and preferences are still there:
        // closing it during a run stops the tool and hands the port back to the terminal. The
        // QPointer is null if no window was opened or it is gone already.
        if (IspWin* window = mWindow)
            window->close();
        // Runs the event loop for a moment, which also carries out deferred deletes, before the
        // objects the window uses are deleted.
        QTest::qWait(1);
        WindowDirectory::Unregister(WindowName::TermWin);
        delete mTerminal;
        PortLister::Unregister(mPty->portPath());
        delete mPty;
        delete mMessages;
        delete mFiles;
        // The global pointer is cleared before the object is deleted, so that it never points at
        // freed memory.
        AppModule::gPref = nullptr;
        delete mPref;
    }

    void aNewWriterShowsItsDefaults()
    {
        IspWin* window = open();
        QCOMPARE(window->windowTitle(), "IchigoJam Firm Writer");
        QCOMPARE(window->size(), IspWin::kDesignSize);
        QCOMPARE(window->minimumSize(), window->maximumSize());  // not resizable
        QCOMPARE(window->BaudCB()->count(), 12);
        QCOMPARE(window->BaudCB()->itemText(6), "57600");
        QCOMPARE(window->BaudCB()->currentText(), "57600");
        QCOMPARE(window->OscCB()->currentText(), "1200");
        QCOMPARE(window->CPUTypePM()->currentText(), "LPC");
        // No row is selected in the option lists: they work as menus of things to add, and the
        // option field holds the result.
        QCOMPARE(window->OptionPMAt(0)->currentIndex(), -1);
        QCOMPARE(window->OptionPMAt(1)->currentIndex(), -1);
        QVERIFY(window->OptionPMAt(0)->isVisible() && !window->OptionPMAt(1)->isVisible());
        // The two chips' option lists lie in the same place, so just one of them may be visible at
        // a time.
        QCOMPARE(window->OptionPMAt(1)->pos(), window->OptionPMAt(0)->pos());
        QVERIFY(!window->FirmFilePM()->isVisible() && !window->FileCntPM()->isVisible()
                && !window->FileCntLv()->isVisible() && !window->TestPB()->isVisible());
        QCOMPARE(window->FirmFilePM()->count(), 33);
        // QRect's bottom is top plus height minus one, hence the last term. The sum is -46, above
        // the parent's top edge, so the area is out of sight.
        QCOMPARE(window->TextArea1()->geometry().bottom(), -83 + 38 - 1);
        QCOMPARE(window->PortPM()->currentText(), mPty->portPath());
        QCOMPARE(window->selection().binCount(), 1);
        QCOMPARE(window->rEF()->toPlainText(), QString());
    }

    void theCommandLineIsBuiltFromTheControls()
    {
        IspWin* window = open();
        // The first command line comes from the change timer and not from the constructor's
        // caller, so the test waits for it before it touches the controls.
        QTRY_VERIFY(!window->ExecEF()->toPlainText().isEmpty());
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        window->BaudCB()->setCurrentText("115200");
        window->OscCB()->setCurrentText("12000");
        // Render quotes the words just as the window does, so a path with blanks compares
        // correctly. The words run tool, options, file, port, baud rate, oscillator; the -bin
        // comes from the firmware's ending, as no option was picked.
        const QString expected = CommandWords::Render(
            {Tool("lpc21isp"), "-bin", mFirmware, mPty->portPath(), "115200", "12000"});
        QTRY_COMPARE(window->ExecEF()->toPlainText(), expected);
        QCOMPARE(window->OptionEF()->text(), "-bin");
        QCOMPARE(window->FirmEF()->toPlainText(), mFirmware);
        QCOMPARE(mMessages->fileDialogs.last().title, "Select IchigoJam BASIC firm Bin or Hex");
    }

    void aMissingToolIsSaidAndThePreferencesOpenOnce()
    {
        StubPreferences preferences;
        // The stub lives on this test's stack, so it is unregistered at the end of the test,
        // before it goes out of scope.
        WindowDirectory::Register<PreferenceWindow>([&preferences] { return &preferences; });
        mPref->mlpc21ispFile = "/no/such/lpc21isp";
        IspWin* window = open();
        QTRY_VERIFY(window->rEF()->toPlainText().contains("lpc21isp is not found"));
        QCOMPARE(preferences.pages, QList<int>{PreferenceWindow::kUtilitiesPage});
        // The first miss was reported when the window opened. Asking again beeps once more, but
        // must neither repeat the message nor open the Preferences a second time.
        const int beeps = mMessages->beeps;
        window->CreateExecte();
        QCOMPARE(mMessages->beeps, beeps + 1);
        QCOMPARE(window->rEF()->toPlainText().count("not found"), 1);
        QCOMPARE(window->ExecEF()->toPlainText(), QString());
        QCOMPARE(preferences.pages.size(), 1);
        WindowDirectory::Unregister(WindowName::PrefWin);
    }

    void theChipSwitchesToolAndControls()
    {
        IspWin* window = open();
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        window->CPUTypePM()->setCurrentIndex(1);
        // Choosing RISC-V fills in that chip's preset for firmware, replacing what the field held
        // for LPC.
        QCOMPARE(window->OptionEF()->text(), "-g 0 -e 112");
        QVERIFY(window->FirmFilePM()->isVisible() && window->OptionPMAt(1)->isVisible());
        QVERIFY(!window->OscCB()->isVisible() && !window->OscLV()->isVisible());
        QCOMPARE(window->FirmEF()->toPlainText(), mFirmware);  // the firmware file is kept
        QCOMPARE(window->CPUTypePM()->toolTip(), "stm32flash...");
        // For stm32flash the options come before -w and the file, and the port is the last word.
        // The baud rate and oscillator words of the other tool have no place here.
        QTRY_COMPARE(window->ExecEF()->toPlainText(),
                     CommandWords::Render({Tool("stm32flash"), "-g", "0", "-e", "112", "-w", mFirmware, mPty->portPath()}));
        // A read row is chosen before going back to LPC, to show that the switch resets the mode
        // to row 0 and hides the block controls again.
        window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstReadRow + 3);
        QVERIFY(window->FileCntPM()->isVisible() && window->FileCntPM()->isEnabled());
        window->CPUTypePM()->setCurrentIndex(0);
        QCOMPARE(window->OptionEF()->text(), QString());
        QVERIFY(!window->FirmFilePM()->isVisible() && !window->FileCntPM()->isVisible());
        QCOMPARE(window->selection().modeRow(), 0);
    }

    void optionPicksAppendOrReplace()
    {
        IspWin* window = open();
        window->OptionPMAt(0)->setCurrentIndex(0);
        // The list returns to -1 after each pick. Without that, picking the same row twice running
        // would change no index, and so give no signal to act on.
        window->OptionPMAt(0)->setCurrentIndex(16);
        QCOMPARE(window->OptionEF()->text(), "-bin -verify");
        QCOMPARE(window->OptionPMAt(0)->currentIndex(), -1);
        window->CPUTypePM()->setCurrentIndex(1);
        window->OptionPMAt(1)->setCurrentIndex(1);
        QCOMPARE(window->OptionEF()->text(), "-i \"dtr&&-rts,-dtr,\" -g 0 -e 112");
        // The quotes typed in the option field hold the value together as a single word, with the
        // quotes themselves taken off. Render then puts back whatever quoting that word needs.
        QTRY_VERIFY(window->ExecEF()->toPlainText().startsWith(
            CommandWords::Render({Tool("stm32flash"), "-i", "dtr&&-rts,-dtr,"})));
    }

    void readAndWriteRowsChangeThePresets()
    {
        IspWin* window = open();
        window->CPUTypePM()->setCurrentIndex(1);
        // Write12 is chosen before the file on purpose: 5,000 bytes take 5 blocks, and 12 + 5 = 17
        // is past the end, so choosing the file has to move the row to Write10.
        window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstWriteRow + 12);
        QCOMPARE(window->OptionEF()->text(), QString());
        QCOMPARE(window->OptionPMAt(1)->itemText(0), IspOptions::Stm32flashBlockRows().at(0));
        QVERIFY(!window->FileCntPM()->isEnabled());
        const QString data = mFiles->filePath("data.bin");
        QVERIFY(TestFiles::WriteAll(data, QByteArray(5000, 'd')));
        mMessages->openChoices.enqueue({data, {}});
        window->SelectPB()->click();
        QCOMPARE(mMessages->fileDialogs.last().title, "Select write file");
        QCOMPARE(window->FileCntPM()->currentText(), "5");
        QCOMPARE(window->FirmFilePM()->currentText(), "Write10");
        // The line carries the start and count as they are after the move: -s 112 for block 10,
        // and -e 5 for the five blocks.
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(
            CommandWords::Render({"-w", data, "-s", "112", "-e", "5", mPty->portPath()})));
        window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstReadRow + 12);
        QCOMPARE(window->FirmEF()->toPlainText(), QString());  // the write file is never a read's target
        mMessages->saveChoices.enqueue({mFiles->filePath("file12.bin"), {}});
        window->SelectPB()->click();
        // The suggested name carries the start block, here 12. Reading from there leaves 15 - 12 =
        // 3 blocks, so the 5 of the write file is lowered to 3.
        QCOMPARE(mMessages->fileDialogs.last().suggestedName, "file12.bin");
        QCOMPARE(window->FileCntPM()->currentText(), "3");  // the count lowered to fit
        window->FirmFilePM()->setCurrentIndex(0);
        // Going back to the Firm row puts the firmware preset back, which the block rows had
        // cleared.
        QCOMPARE(window->OptionEF()->text(), "-g 0 -e 112");
    }

    // The file a read goes into, named without its ending, is the one with
    // it: an existing one is asked about first, and No chooses nothing.
    void aReadFileNamedWithoutItsEndingAsksBeforeReplacing()
    {
        IspWin* window = open();
        window->CPUTypePM()->setCurrentIndex(1);
        window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstReadRow + 3);
        const QString existing = mFiles->filePath("board.bin");
        QVERIFY(TestFiles::WriteAll(existing, "mine"));
        mMessages->saveChoices.enqueue({mFiles->filePath("board"), {}});
        // Answering the question with Cancel opens the file dialog again. Nothing more is queued,
        // so that second dialog counts as cancelled, which is why two dialogs are expected and no
        // file is chosen.
        mMessages->answers.enqueue(MessageAnswer::Cancel);
        window->SelectPB()->click();
        QCOMPARE(mMessages->messages.size(), 1);
        QCOMPARE(mMessages->messages[0].message, "\"board.bin\" already exists. Do you want to replace it?");
        QCOMPARE(mMessages->fileDialogs.size(), 2);
        QCOMPARE(window->FirmEF()->toPlainText(), QString());
        QTRY_VERIFY(!window->ExecEF()->toPlainText().contains(mFiles->filePath("board")));

        // The same name is given again, this time without a queued refusal, so the replacement
        // goes ahead and the path gets its .bin ending.
        mMessages->saveChoices.enqueue({mFiles->filePath("board"), {}});
        window->SelectPB()->click();
        QCOMPARE(mMessages->messages.size(), 2);
        QCOMPARE(window->FirmEF()->toPlainText(), QDir::toNativeSeparators(existing));
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(existing));
        // Choosing a file to read into leaves the existing one as it was; its contents are not
        // touched at that point.
        QCOMPARE(TestFiles::ReadAll(existing), QByteArray("mine"));
    }

    void aWriteFileBeyondFifteenBlocksIsRefused()
    {
        IspWin* window = open();
        window->CPUTypePM()->setCurrentIndex(1);
        window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstWriteRow);
        const QString big = mFiles->filePath("big.bin");
        QVERIFY(TestFiles::WriteAll(big, QByteArray(15 * 1024 + 1, 'b')));
        mMessages->openChoices.enqueue({big, {}});
        window->SelectPB()->click();
        QCOMPARE(mMessages->messages.size(), 1);
        // 15 x 1,024 + 1 is 15,361, one byte past the fifteen blocks, and the message has to give
        // the real size.
        QVERIFY(mMessages->messages[0].explanation.contains("15361 bytes"));
        QCOMPARE(window->FirmEF()->toPlainText(), QString());
        QTRY_VERIFY(!window->ExecEF()->toPlainText().contains(big));
    }

    void refusedAndCancelledFirmwareStayOffTheCommandLine()
    {
        IspWin* window = open();
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(mFirmware));
        const QString elf = mFiles->filePath("firm.elf");
        QVERIFY(TestFiles::WriteAll(elf, "e"));
        mMessages->openChoices.enqueue({elf, {}});
        window->SelectPB()->click();
        QCOMPARE(mMessages->messages.last().message, "ファイル選択エラー");
        // The refusal clears the good file chosen before it as well. Otherwise the next run would
        // write a firmware other than the one the user picked last.
        QCOMPARE(window->FirmEF()->toPlainText(), QString());
        QCOMPARE(window->selection().firmwareFile(), QString());
        // The line is built again after a delay, so this check waits. Once the old path is gone
        // the line is the new one, and the next check can look at it straight away.
        QTRY_VERIFY(!window->ExecEF()->toPlainText().contains(mFirmware));
        QVERIFY(!window->ExecEF()->toPlainText().contains(elf));
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(mFirmware));
        window->SelectPB()->click();  // cancelled
        QCOMPARE(window->FirmEF()->toPlainText(), QString());
        QTRY_VERIFY(!window->ExecEF()->toPlainText().contains(mFirmware));
    }

    // Whether Execute can run follows one rule in every state of the window:
    // a file for the mode that is there to be worked on, the tool found, a
    // command line in the field, and no run under way. Pressed while it
    // cannot run, it runs nothing.
    void executeFollowsOneRule_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("runs");

        QTest::newRow("at opening") << QStringList{"open"} << false;
        QTest::newRow("RISC-V chosen, no file") << QStringList{"open", "RISC-V"} << false;
        QTest::newRow("a firmware file chosen") << QStringList{"open", "firmware"} << true;
        QTest::newRow("a firmware file, then a cancelled dialog") << QStringList{"open", "firmware", "cancel"}
                                                                  << false;
        // Nothing tells the window that a file has gone. The baud step makes it build the command
        // line again, and the file is checked then; the rows with a missing tool use the same
        // step.
        QTest::newRow("a firmware file gone from the disk")
            << QStringList{"open", "firmware", "firmware gone", "baud"} << false;
        QTest::newRow("an empty firmware file") << QStringList{"open", "empty firmware"} << false;
        QTest::newRow("RISC-V takes a firmware file of any name") << QStringList{"open", "RISC-V", "image firmware"}
                                                                  << true;
        // The firmware file stays chosen across a chip switch, but LPC takes just .bin and .hex,
        // so the .img that RISC-V accepted no longer serves.
        QTest::newRow("which LPC does not") << QStringList{"open", "RISC-V", "image firmware", "LPC"} << false;
        QTest::newRow("the firmware file kept across chip switches")
            << QStringList{"open", "firmware", "RISC-V", "LPC"} << true;
        QTest::newRow("a read row before its file") << QStringList{"open", "RISC-V", "firmware", "read row"} << false;
        QTest::newRow("a read file chosen") << QStringList{"open", "RISC-V", "read row", "read file"} << true;
        QTest::newRow("a read file in a folder that is gone")
            << QStringList{"open", "RISC-V", "read row", "read file, folder gone"} << false;
        // Moving from read to write drops the block file, so the new mode starts without one.
        QTest::newRow("a write row after a read file")
            << QStringList{"open", "RISC-V", "read row", "read file", "write row"} << false;
        QTest::newRow("a write file chosen") << QStringList{"open", "RISC-V", "write row", "write file"} << true;
        QTest::newRow("back from a write row to the firmware")
            << QStringList{"open", "RISC-V", "firmware", "write row", "firm row"} << true;
        QTest::newRow("a count changed") << QStringList{"open", "RISC-V", "read row", "read file", "count"} << true;
        // The ports are cleared before the window is opened, because it takes its list from the
        // terminal at that time.
        QTest::newRow("no port listed") << QStringList{"no ports", "open", "firmware"} << false;
        QTest::newRow("a port that is not present chosen")
            << QStringList{"absent port listed", "open", "firmware", "absent port"} << false;
        QTest::newRow("the board's port chosen again")
            << QStringList{"absent port listed", "open", "firmware", "absent port", "board port"} << true;
        QTest::newRow("the tool gone") << QStringList{"open", "firmware", "tool gone", "baud"} << false;
        QTest::newRow("the tool back") << QStringList{"open", "firmware", "tool gone", "baud", "tool back", "baud"}
                                       << true;
        QTest::newRow("an emptied command field") << QStringList{"open", "firmware", "empty field"} << false;
        QTest::newRow("while a run is under way") << QStringList{"open", "firmware", "long run"} << false;
        QTest::newRow("after a run") << QStringList{"open", "firmware", "run"} << true;
        // The mode changes while the tool is running. The end of the run must not simply switch
        // Execute back on: the rule is applied again, and the read row has no file.
        QTest::newRow("after a run during which the mode lost its file")
            << QStringList{"open", "RISC-V", "firmware", "long run", "read row", "end run"} << false;
    }

    void executeFollowsOneRule()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, runs);
        // The actions below capture this variable by reference. It stays null until the open step
        // runs, so steps placed before that one may touch nothing but the terminal.
        IspWin* window = nullptr;
        const QString imageFirmware = mFiles->filePath("IchigoJam/riscv.img");
        QVERIFY(TestFiles::WriteAll(imageFirmware, QByteArray(2048, '\x11')));
        const QString emptyFirmware = mFiles->filePath("IchigoJam/empty.bin");
        QVERIFY(TestFiles::WriteAll(emptyFirmware, QByteArray()));
        const QString writeFile = mFiles->filePath("blocks.bin");
        QVERIFY(TestFiles::WriteAll(writeFile, QByteArray(3000, 'w')));
        // A read asks through a save dialog and the other modes through an open dialog, so the
        // answer has to go into the matching queue before the button is pressed.
        const auto select = [&](const QString& path, bool saves) {
            (saves ? mMessages->saveChoices : mMessages->openChoices).enqueue({path, {}});
            window->SelectPB()->click();
        };
        // A QVERIFY inside one of these lambdas returns from the lambda alone. The loop that runs
        // the steps therefore asks after each one whether the test has failed.
        const QHash<QString, std::function<void()>> actions{
            {"no ports", [&] {
                 mTerminal->ports.clear();
                 mTerminal->selectedPort = -1;
             }},
            {"absent port listed", [&] { mTerminal->ports.append("COM9"); }},
            {"open", [&] { window = open(); }},
            {"RISC-V", [&] { window->CPUTypePM()->setCurrentIndex(1); }},
            {"LPC", [&] { window->CPUTypePM()->setCurrentIndex(0); }},
            {"firmware", [&] { select(mFirmware, false); }},
            {"image firmware", [&] { select(imageFirmware, false); }},
            {"empty firmware", [&] { select(emptyFirmware, false); }},
            {"cancel", [&] { window->SelectPB()->click(); }},
            {"firmware gone", [&] { QVERIFY(QFile::remove(mFirmware)); }},
            {"baud", [&] {  // another rate, so the command line is built again
                 // The rate has to differ from the current one, since setting the same text again
                 // changes nothing and would not start the timer. Used twice, the step goes from
                 // 57600 to 115200 and back.
                 const bool fast = window->BaudCB()->currentText() == "115200";
                 window->BaudCB()->setCurrentText(fast ? "57600" : "115200");
             }},
            {"read row", [&] { window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstReadRow + 3); }},
            {"read file", [&] { select(mFiles->filePath("file3.bin"), true); }},
            {"read file, folder gone", [&] { select(mFiles->filePath("gone/file3.bin"), true); }},
            {"write row", [&] { window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstWriteRow + 2); }},
            {"write file", [&] { select(writeFile, false); }},
            {"firm row", [&] { window->FirmFilePM()->setCurrentIndex(0); }},
            {"count", [&] { window->FileCntPM()->setCurrentIndex(1); }},
            {"absent port", [&] { window->PortPM()->setCurrentIndex(1); }},
            {"board port", [&] { window->PortPM()->setCurrentIndex(0); }},
            {"tool gone", [&] { mPref->mlpc21ispFile = mPref->mStm32FlashFile = "/no/such/tool"; }},
            {"tool back", [&] {
                 mPref->mlpc21ispFile = Tool("lpc21isp");
                 mPref->mStm32FlashFile = Tool("stm32flash");
             }},
            {"empty field", [&] { window->ExecEF()->clear(); }},
            {"long run", [&] {
                 // A command typed into the field stands in for the tool. sleep prints nothing and
                 // lasts far longer than the test, so the run is still going when the state is
                 // checked.
                 window->ExecEF()->setPlainText("sleep 30");
                 window->StartPB()->click();
                 QVERIFY(window->Isp()->isRunning());
             }},
            {"end run", [&] {
                 window->Isp()->stop();
                 QTRY_VERIFY(!window->Isp()->isRunning());
             }},
            {"run", [&] {
                 window->ExecEF()->setPlainText("true");
                 window->StartPB()->click();
                 QTRY_VERIFY(window->rEF()->toPlainText().contains("Done."));
             }},
        };
        for (const QString& step : std::as_const(steps)) {
            // A misspelt step has to fail here: looking up a missing key gives an empty
            // std::function, and calling that would throw.
            QVERIFY2(actions.contains(step), qPrintable(step));
            actions[step]();
            if (QTest::currentTestFailed())
                return;
            // Each step settles before the next one begins, so the button is judged by the
            // finished command line. Before the window is open there is nothing to wait for.
            if (window)
                QTRY_VERIFY(!window->ChangeTimer()->isActive());
        }
        QCOMPARE(window->StartPB()->isEnabled(), runs);
        // The tool tip gives the reason why Execute is off, so it is empty exactly when the button
        // can be pressed.
        QCOMPARE(window->StartPB()->toolTip().isEmpty(), runs);
        if (!runs) {
            // A run may be under way already, as after the long run step, so the state is compared
            // with the one before the click and not with false. The terminal's calls show that its
            // port was not asked for either.
            const bool wasRunning = window->Isp()->isRunning();
            const QStringList calls = mTerminal->calls;
            window->StartPB()->click();
            QCOMPARE(window->Isp()->isRunning(), wasRunning);
            QCOMPARE(mTerminal->calls, calls);
        }
    }

    // A choice made just before Execute is pressed is in the line that runs,
    // though the command field had not shown it yet.
    void aChoiceJustMadeIsInTheLineThatRuns()
    {
        IspWin* window = open();
        window->OptionEF()->setText("-try1");
        // The window settles first, so that choosing the file is the one change still pending when
        // Execute is pressed.
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains("-try1"));
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        // The running timer shows that the command field still holds the old line; pressing
        // Execute now has to build the new one first.
        QVERIFY(window->ChangeTimer()->isActive());
        window->StartPB()->click();
        QVERIFY(window->Isp()->isRunning());
        // The output begins with the command as it was run, so its first line shows what was
        // really started. The -bin after -try1 was added for the chosen file's ending.
        const QString header = window->rEF()->toPlainText().section(u'\n', 0, 0);
        QCOMPARE(header, CommandWords::Render({Tool("lpc21isp"), "-try1", "-bin", mFirmware, mPty->portPath(),
                                               "57600", "1200"}));
        QTRY_VERIFY_WITH_TIMEOUT(!window->Isp()->isRunning(), 30000);
    }

    // A firmware file that goes after it was chosen: Execute runs nothing,
    // says why and stays off.
    void aFirmwareFileGoneSinceItWasChosenRunsNothing()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        QVERIFY(window->StartPB()->isEnabled());
        // No control changes after the file is removed, so the button is still on. It is the press
        // itself that has to look at the disk again.
        QVERIFY(QFile::remove(mFirmware));
        const int beeps = mMessages->beeps;
        window->StartPB()->click();
        QVERIFY(!window->Isp()->isRunning());
        // The check comes before the terminal is asked for its port, so a run that cannot start
        // does not break the connection.
        QVERIFY(mTerminal->calls.isEmpty());
        QCOMPARE(mMessages->beeps, beeps + 1);
        QVERIFY2(window->rEF()->toPlainText().contains(mFirmware + " is gone."),
                 qPrintable(window->rEF()->toPlainText()));
        QVERIFY(!window->StartPB()->isEnabled());
        QCOMPARE(window->StartPB()->toolTip(), mFirmware + " is gone.");
    }

    // The writer opened beside the real terminal, connected to the simulated
    // board: Execute waits for the firmware file; then the run takes the
    // terminal's port for lpc21isp and gives it back.
    void besideTheRealTerminalExecuteWaitsForTheFirmware()
    {
        BoardSim board;
        QVERIFY2(board.start(), qPrintable(board.errorString()));
        PortLister::Register(board.portPath());
        // The real terminal takes the fake one's place in the directory, so the window finds it by
        // the ordinary lookup.
        WindowDirectory::Register<Terminal>(&TermWin::instance);
        const std::unique_ptr<TermWin> terminal(TermWin::instance());
        // Declared after the board and the terminal, the guard runs before either is destroyed,
        // also when a check fails halfway. It closes the window while the real terminal still
        // exists, and puts the fake one back for cleanup.
        const auto restore = qScopeGuard([this, &board] {
            if (mWindow)
                mWindow->close();
            PortLister::Unregister(board.portPath());
            WindowDirectory::Register<Terminal>([this] { return mTerminal.data(); });
        });
        terminal->PortPM()->setCurrentIndex(terminal->PortRows().indexOf(board.portPath()));
        terminal->DoConnect();
        QVERIFY(terminal->Connected());

        IspWin* window = open();
        // The writer starts with the port that the terminal has selected.
        QCOMPARE(window->PortPM()->currentText(), board.portPath());
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(board.portPath()));
        QVERIFY(!window->StartPB()->isEnabled());
        // A press while the button is off must leave the terminal connected; the port is lent when
        // a run really starts.
        window->StartPB()->click();
        QVERIFY(!window->Isp()->isRunning());
        QVERIFY(terminal->Connected());

        // A single try keeps the run short, as the simulated board does not have to answer
        // lpc21isp for this test.
        window->OptionEF()->setText("-try1");
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(mFirmware));
        QVERIFY(window->StartPB()->isEnabled());
        window->StartPB()->click();
        QVERIFY(window->Isp()->isRunning());
        // The port is given up during the click, before the tool can try to open it, so there is
        // nothing to wait for here.
        QVERIFY(!terminal->Connected());
        QTRY_VERIFY_WITH_TIMEOUT(!window->Isp()->isRunning(), 30000);
        QVERIFY2(window->rEF()->toPlainText().contains("Synchronizing"), qPrintable(window->rEF()->toPlainText()));
        // The terminal is connected again by the time the run counts as finished, so this needs no
        // wait either.
        QVERIFY(terminal->Connected());
        QVERIFY(window->StartPB()->isEnabled());
    }

    void lpc21ispFailsAtTheHandshakeAndSaysSo()
    {
        IspWin* window = open();
        // Fewer tries make lpc21isp give up soon. The wait below still allows 30 seconds, well
        // above the usual 5 of QTRY_VERIFY.
        window->OptionEF()->setText(kQuickLpcOptions);
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains("-try3"));
        const QString folderBefore = mPref->mFirmFolder;
        window->StartPB()->click();
        // The controls are locked as soon as the run starts, so that neither port nor file can
        // change under a running tool.
        QVERIFY(!window->StartPB()->isEnabled() && !window->PortPM()->isEnabled() && !window->SelectPB()->isEnabled());
        // The release is recorded straight after the click, which shows that it belongs to
        // starting the run and not to its end.
        QCOMPARE(mTerminal->calls, QStringList{"ReleasePort"});
        QVERIFY(!mTerminal->connected);
        QTRY_VERIFY_WITH_TIMEOUT(window->StartPB()->isEnabled(), 30000);
        const QString output = window->rEF()->toPlainText();
        QVERIFY2(output.contains("lpc21isp version") && output.contains("Synchronizing"), qPrintable(output));
        QVERIFY2(output.contains("lpc21isp failed (exit code 1)."), qPrintable(output));
        QVERIFY(!output.contains("Done."));
        // The whole list is compared, so a second release or a second take-back would show up as
        // well.
        QCOMPARE(mTerminal->calls, (QStringList{"ReleasePort", "TakePortBack " + mPty->portPath()}));
        QVERIFY(mTerminal->connected);
        QVERIFY(window->termConnected());
        QVERIFY(!mPty->received().isEmpty());  // lpc21isp really talked to the port
        QCOMPARE(mPref->mFirmFolder, folderBefore);  // a failed write remembers no folder
    }

    void stm32flashFailsOnThePseudoTerminalAndSaysSo()
    {
        IspWin* window = open();
        window->CPUTypePM()->setCurrentIndex(1);
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(mFirmware));
        window->StartPB()->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->StartPB()->isEnabled(), 30000);
        const QString output = window->rEF()->toPlainText();
        // stm32flash starts and prints its version, then fails to open the pseudo-terminal. The
        // port must be handed back after this kind of failure too.
        QVERIFY2(output.contains("stm32flash 0.7") && output.contains("Failed to open port"), qPrintable(output));
        QVERIFY2(output.contains("stm32flash failed (exit code 1)."), qPrintable(output));
        QCOMPARE(mTerminal->calls.last(), "TakePortBack " + mPty->portPath());
    }

    void aDisconnectedTerminalStaysDisconnected()
    {
        mTerminal->connected = false;
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        // false is a command that does nothing and exits with 1, so the run ends at once as a
        // failure.
        window->ExecEF()->setPlainText("false");
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        // ReleasePort is called whatever the terminal's state, but the port is not given back,
        // because the terminal was not connected when the run began.
        QCOMPARE(mTerminal->calls, QStringList{"ReleasePort"});
        QVERIFY(!mTerminal->connected);
        QVERIFY(!window->termConnected());
    }

    void aPortTheTerminalCannotTakeBackIsReported()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        window->ExecEF()->setPlainText("true");
        // The tool itself succeeds here, so the message can come from nothing but the terminal
        // failing to reconnect.
        mTerminal->connectSucceeds = false;
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY(window->rEF()->toPlainText().contains("The terminal could not open " + mPty->portPath() + " again."));
    }

    void aCompletedFirmwareWriteRemembersTheFolderAboveTheFirmwaresFolder()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        window->ExecEF()->setPlainText("true");  // a tool that succeeds
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY(window->rEF()->toPlainText().contains("Done."));
        // The firmware lies in IchigoJam/1.4, and the folder remembered is the one above 1.4, from
        // where another version's folder can be reached. The next check shows that it is also
        // written to the preferences on disk.
        QCOMPARE(mPref->mFirmFolder, mFiles->filePath("IchigoJam"));
        QVERIFY(TestFiles::ReadAll(PreferClass::PreferFile()).contains("FirmFolderShellPath"));
    }

    void aHandEditedLineRunsWordByWordWithoutAShell()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        const QString marker = mFiles->filePath("never");
        // printf repeats its format until its arguments are used up, so every word it gets comes
        // out followed by a bar. A shell would run the $(...) or treat the semicolon as the end of
        // the command, and either would create the marker.
        window->ExecEF()->setPlainText("printf \"%s|\" \"a b\" '$(touch " + marker + ")' ; touch " + marker);
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY2(window->rEF()->toPlainText().contains("a b|$(touch " + marker + ")|;|touch|" + marker + "|"),
                 qPrintable(window->rEF()->toPlainText()));
        QVERIFY(!QFile::exists(marker));
    }

    void anOpenQuoteRunsNothing()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        window->ExecEF()->setPlainText("lpc21isp \"-bin");
        // A line typed by hand is judged at once, without the change timer, so the button is
        // checked without waiting.
        QVERIFY(!window->StartPB()->isEnabled());
        QVERIFY(window->StartPB()->toolTip().contains("quote"));
        window->StartPB()->click();
        QVERIFY(!window->Isp()->isRunning());
        QVERIFY(mTerminal->calls.isEmpty());
    }

    void theProgressBarFollowsTheToolsPercentages()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        // printf turns %% into a percent sign and \r into a carriage return, so the window gets
        // 50.00% in a line that ends without a newline, the way a tool redraws its progress.
        window->ExecEF()->setPlainText("printf \"Wrote address 0x08000100 (50.00%%)\\r\"");
        // The spy is in place before the run begins, because 50 is a passing value: when the tool
        // succeeds the bar goes on to 100.
        QSignalSpy values(window->ProgressBar(), &QProgressBar::valueChanged);
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY(values.contains(QVariantList{50}));
        QCOMPARE(window->ProgressBar()->value(), 100);
    }

    void aSilentToolIsStoppedAfterTheTimeOutShown()
    {
        IspWin* window = open();
        QVERIFY(chooseFirmware(window));
        // 400 milliseconds is the 0.4 s named in both messages below. The limit is set before the
        // run starts, and sleep prints nothing, so it is reached long before 30 seconds are over.
        window->Isp()->setInactivityLimit(400);
        window->ExecEF()->setPlainText("sleep 30");
        window->StartPB()->click();
        // The limit is announced when the run starts, so the user knows beforehand how long a
        // silent tool is given.
        QVERIFY(window->rEF()->toPlainText().contains("prints nothing for 0.4 s"));
        QTRY_VERIFY_WITH_TIMEOUT(window->StartPB()->isEnabled(), 10000);
        QVERIFY(window->rEF()->toPlainText().contains("Stopped: sleep printed nothing for 0.4 s."));
        QCOMPARE(mTerminal->calls.last(), "TakePortBack " + mPty->portPath());
    }

    void closingDuringARunStopsTheToolAndGivesThePortBack()
    {
        IspWin* window = open();
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(mFirmware));  // lpc21isp would try for a minute
        window->StartPB()->click();
        // Waits for the tool's own output, so that the window is closed while lpc21isp is really
        // at work on the port.
        QTRY_VERIFY(window->rEF()->toPlainText().contains("Synchronizing"));
        QElapsedTimer clock;
        clock.start();
        window->close();
        // Closing has to end the tool itself. Waiting for it to finish its tries would take far
        // longer than these five seconds.
        QVERIFY(clock.elapsed() < 5000);
        // The port is back as soon as close returns. The window object goes a little later, so the
        // next check waits for the QPointer to become null.
        QCOMPARE(mTerminal->calls.last(), "TakePortBack " + mPty->portPath());
        QTRY_VERIFY(!mWindow);
    }

private:
    // Tests open the window through here, so that cleanup can find it in mWindow even when a check
    // fails in the middle.
    IspWin* open()
    {
        mWindow = IspWin::instance();
        return mWindow;
    }

    // Chooses the firmware file and waits for the command line that names it.
    bool chooseFirmware(IspWin* window)
    {
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        return QTest::qWaitFor([&] { return window->ExecEF()->toPlainText().contains(mFirmware); });
    }

    // The plain pointers are made anew in init and deleted in cleanup, so no test sees what
    // another one left in them.
    PreferClass* mPref = nullptr;
    RecordingMessageService* mMessages = nullptr;
    PtyPair* mPty = nullptr;
    QPointer<FakeTerminal> mTerminal;
    QTemporaryDir* mFiles = nullptr;
    QString mFirmware;
    // The window deletes itself after it is closed, so a QPointer is needed to tell whether it is
    // still there.
    QPointer<IspWin> mWindow;
};

HALVICK_TEST_MAIN(TestIspWin)
#include "tst_ispwin.moc"
