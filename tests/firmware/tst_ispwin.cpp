// The board firmware writer's window: its controls as built, the chip and
// file-mode switches, option picks, the file dialogs and their refusals,
// the command line built as an argument list, and runs of the real lpc21isp
// and stm32flash over a pseudo-terminal: their output streams in, the
// terminal lends its port and takes it back, and a failure is reported as a
// failure. Closing during a run stops the tool and gives the port back.

#include "stubwindows.h"
#include "app/windowdirectory.h"
#include "faketerminal.h"
#include "firmware/commandwords.h"
#include "firmware/ispoptions.h"
#include "firmware/ispwin.h"
#include "firmware/toolrun.h"
#include "prefs/preferclass.h"
#include "recordingmessageservice.h"
#include "terminal/portlister.h"
#include "ptypair.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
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

QString Tool(const char* name) { return QStandardPaths::findExecutable(QLatin1String(name)); }

} // namespace

class TestIspWin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!Tool("lpc21isp").isEmpty(), "lpc21isp (Debian package lpc21isp) is needed");
        QVERIFY2(!Tool("stm32flash").isEmpty(), "stm32flash (Debian package stm32flash) is needed");
    }

    void init()
    {
        TestEnvironment::UseCleanStandardPaths();
        mPref = new PreferClass();
        mPref->mlpc21ispFile = Tool("lpc21isp");
        mPref->mStm32FlashFile = Tool("stm32flash");
        AppModule::gPref = mPref;
        mMessages = new RecordingMessageService();
        mPty = new PtyPair();
        QVERIFY(mPty->start());
        PortLister::Register(mPty->portPath());
        mTerminal = new FakeTerminal();
        mTerminal->ports = {mPty->portPath()};
        mTerminal->selectedPort = 0;
        mTerminal->connected = true;
        WindowDirectory::Register<Terminal>([this] { return mTerminal.data(); });
        mFiles = new QTemporaryDir();
        mFirmware = mFiles->filePath("IchigoJam/1.4/ichigojam.bin");
        QDir().mkpath(QFileInfo(mFirmware).absolutePath());
        QVERIFY(TestFiles::WriteAll(mFirmware, QByteArray(1500, '\x5a')));
    }

    void cleanup()
    {
        if (IspWin* window = mWindow)
            window->close();
        QTest::qWait(1);
        WindowDirectory::Unregister(WindowName::TermWin);
        delete mTerminal;
        PortLister::Unregister(mPty->portPath());
        delete mPty;
        delete mMessages;
        delete mFiles;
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
        QCOMPARE(window->OptionPMAt(0)->currentIndex(), -1);
        QCOMPARE(window->OptionPMAt(1)->currentIndex(), -1);
        QVERIFY(window->OptionPMAt(0)->isVisible() && !window->OptionPMAt(1)->isVisible());
        QCOMPARE(window->OptionPMAt(1)->pos(), window->OptionPMAt(0)->pos());
        QVERIFY(!window->FirmFilePM()->isVisible() && !window->FileCntPM()->isVisible()
                && !window->FileCntLv()->isVisible() && !window->TestPB()->isVisible());
        QCOMPARE(window->FirmFilePM()->count(), 33);
        QCOMPARE(window->TextArea1()->geometry().bottom(), -83 + 38 - 1);
        QCOMPARE(window->PortPM()->currentText(), mPty->portPath());
        QCOMPARE(window->selection().binCount(), 1);
        QCOMPARE(window->rEF()->toPlainText(), QString());
    }

    void theCommandLineIsBuiltFromTheControls()
    {
        IspWin* window = open();
        QTRY_VERIFY(!window->ExecEF()->toPlainText().isEmpty());
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        window->BaudCB()->setCurrentText("115200");
        window->OscCB()->setCurrentText("12000");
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
        WindowDirectory::Register<PreferenceWindow>([&preferences] { return &preferences; });
        mPref->mlpc21ispFile = "/no/such/lpc21isp";
        IspWin* window = open();
        QTRY_VERIFY(window->rEF()->toPlainText().contains("lpc21isp is not found"));
        QCOMPARE(preferences.pages, QList<int>{PreferenceWindow::kUtilitiesPage});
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
        QCOMPARE(window->OptionEF()->text(), "-g 0 -e 112");
        QVERIFY(window->FirmFilePM()->isVisible() && window->OptionPMAt(1)->isVisible());
        QVERIFY(!window->OscCB()->isVisible() && !window->OscLV()->isVisible());
        QCOMPARE(window->FirmEF()->toPlainText(), mFirmware);  // the firmware file is kept
        QCOMPARE(window->CPUTypePM()->toolTip(), "stm32flash...");
        QTRY_COMPARE(window->ExecEF()->toPlainText(),
                     CommandWords::Render({Tool("stm32flash"), "-g", "0", "-e", "112", "-w", mFirmware, mPty->portPath()}));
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
        window->OptionPMAt(0)->setCurrentIndex(16);
        QCOMPARE(window->OptionEF()->text(), "-bin -verify");
        QCOMPARE(window->OptionPMAt(0)->currentIndex(), -1);
        window->CPUTypePM()->setCurrentIndex(1);
        window->OptionPMAt(1)->setCurrentIndex(1);
        QCOMPARE(window->OptionEF()->text(), "-i \"dtr&&-rts,-dtr,\" -g 0 -e 112");
        QTRY_VERIFY(window->ExecEF()->toPlainText().startsWith(
            CommandWords::Render({Tool("stm32flash"), "-i", "dtr&&-rts,-dtr,"})));
    }

    void readAndWriteRowsChangeThePresets()
    {
        IspWin* window = open();
        window->CPUTypePM()->setCurrentIndex(1);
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
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(
            CommandWords::Render({"-w", data, "-s", "112", "-e", "5", mPty->portPath()})));
        window->FirmFilePM()->setCurrentIndex(IspSelection::kFirstReadRow + 12);
        QCOMPARE(window->FirmEF()->toPlainText(), QString());  // the write file is never a read's target
        mMessages->saveChoices.enqueue({mFiles->filePath("file12.bin"), {}});
        window->SelectPB()->click();
        QCOMPARE(mMessages->fileDialogs.last().suggestedName, "file12.bin");
        QCOMPARE(window->FileCntPM()->currentText(), "3");  // the count lowered to fit
        window->FirmFilePM()->setCurrentIndex(0);
        QCOMPARE(window->OptionEF()->text(), "-g 0 -e 112");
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
        QCOMPARE(window->FirmEF()->toPlainText(), QString());
        QCOMPARE(window->selection().firmwareFile(), QString());
        QTRY_VERIFY(!window->ExecEF()->toPlainText().contains(mFirmware));
        QVERIFY(!window->ExecEF()->toPlainText().contains(elf));
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains(mFirmware));
        window->SelectPB()->click();  // cancelled
        QCOMPARE(window->FirmEF()->toPlainText(), QString());
        QTRY_VERIFY(!window->ExecEF()->toPlainText().contains(mFirmware));
    }

    void lpc21ispFailsAtTheHandshakeAndSaysSo()
    {
        IspWin* window = open();
        window->OptionEF()->setText(kQuickLpcOptions);
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        QTRY_VERIFY(window->ExecEF()->toPlainText().contains("-try3"));
        const QString folderBefore = mPref->mFirmFolder;
        window->StartPB()->click();
        QVERIFY(!window->StartPB()->isEnabled() && !window->PortPM()->isEnabled() && !window->SelectPB()->isEnabled());
        QCOMPARE(mTerminal->calls, QStringList{"ReleasePort"});
        QVERIFY(!mTerminal->connected);
        QTRY_VERIFY_WITH_TIMEOUT(window->StartPB()->isEnabled(), 30000);
        const QString output = window->rEF()->toPlainText();
        QVERIFY2(output.contains("lpc21isp version") && output.contains("Synchronizing"), qPrintable(output));
        QVERIFY2(output.contains("lpc21isp failed (exit code 1)."), qPrintable(output));
        QVERIFY(!output.contains("Done."));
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
        QVERIFY2(output.contains("stm32flash 0.7") && output.contains("Failed to open port"), qPrintable(output));
        QVERIFY2(output.contains("stm32flash failed (exit code 1)."), qPrintable(output));
        QCOMPARE(mTerminal->calls.last(), "TakePortBack " + mPty->portPath());
    }

    void aDisconnectedTerminalStaysDisconnected()
    {
        mTerminal->connected = false;
        IspWin* window = open();
        window->ExecEF()->setPlainText("false");
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QCOMPARE(mTerminal->calls, QStringList{"ReleasePort"});
        QVERIFY(!mTerminal->connected);
        QVERIFY(!window->termConnected());
    }

    void aPortTheTerminalCannotTakeBackIsReported()
    {
        IspWin* window = open();
        window->ExecEF()->setPlainText("true");
        mTerminal->connectSucceeds = false;
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY(window->rEF()->toPlainText().contains("The terminal could not open " + mPty->portPath() + " again."));
    }

    void aCompletedFirmwareWriteRemembersTheFolderAboveTheFirmwaresFolder()
    {
        IspWin* window = open();
        mMessages->openChoices.enqueue({mFirmware, {}});
        window->SelectPB()->click();
        window->ExecEF()->setPlainText("true");  // a tool that succeeds
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY(window->rEF()->toPlainText().contains("Done."));
        QCOMPARE(mPref->mFirmFolder, mFiles->filePath("IchigoJam"));
        QVERIFY(TestFiles::ReadAll(PreferClass::PreferFile()).contains("FirmFolderShellPath"));
    }

    void aHandEditedLineRunsWordByWordWithoutAShell()
    {
        IspWin* window = open();
        const QString marker = mFiles->filePath("never");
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
        window->ExecEF()->setPlainText("lpc21isp \"-bin");
        window->StartPB()->click();
        QVERIFY(!window->Isp()->isRunning());
        QVERIFY(mTerminal->calls.isEmpty());
        QVERIFY(window->rEF()->toPlainText().contains("quote"));
    }

    void theProgressBarFollowsTheToolsPercentages()
    {
        IspWin* window = open();
        window->ExecEF()->setPlainText("printf \"Wrote address 0x08000100 (50.00%%)\\r\"");
        QSignalSpy values(window->ProgressBar(), &QProgressBar::valueChanged);
        window->StartPB()->click();
        QTRY_VERIFY(window->StartPB()->isEnabled());
        QVERIFY(values.contains(QVariantList{50}));
        QCOMPARE(window->ProgressBar()->value(), 100);
    }

    void aSilentToolIsStoppedAfterTheTimeOutShown()
    {
        IspWin* window = open();
        window->Isp()->setInactivityLimit(400);
        window->ExecEF()->setPlainText("sleep 30");
        window->StartPB()->click();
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
        QTRY_VERIFY(window->rEF()->toPlainText().contains("Synchronizing"));
        QElapsedTimer clock;
        clock.start();
        window->close();
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(mTerminal->calls.last(), "TakePortBack " + mPty->portPath());
        QTRY_VERIFY(!mWindow);
    }

private:
    IspWin* open()
    {
        mWindow = IspWin::instance();
        return mWindow;
    }

    PreferClass* mPref = nullptr;
    RecordingMessageService* mMessages = nullptr;
    PtyPair* mPty = nullptr;
    QPointer<FakeTerminal> mTerminal;
    QTemporaryDir* mFiles = nullptr;
    QString mFirmware;
    QPointer<IspWin> mWindow;
};

HALVICK_TEST_MAIN(TestIspWin)
#include "tst_ispwin.moc"
