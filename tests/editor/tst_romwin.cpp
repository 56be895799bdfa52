// The board's slot list: its rows and list files, FILES0 against the board
// simulator through the real terminal core, the board commands' bytes, the
// enabling of its buttons, and answers that must not be filed wrongly.
#include "boardbench.h"
#include "boardsettled.h"
#include "coreterminal.h"
#include "faketerminal.h"
#include "filesizelimit.h"
#include "recordingmessageservice.h"
#include "testenvironment.h"
#include "testfiles.h"
#include "testmain.h"
#include "unsavedprogram.h"

#include "app/windowdirectory.h"
#include "boardtext/boardbreak.h"
#include "boardtext/programimage.h"
#include "editor/romwin.h"
#include "prefs/preferclass.h"

#include <QComboBox>
#include <QDir>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Drives the slot list window through its buttons and checks the bytes sent, the rows shown and
// the list files written. Tests of real traffic call UseBoard, which puts a simulated board behind
// the terminal core; tests of timing and misdirected answers call UseFake and hand the answer to
// the window themselves. Either terminal is found through WindowDirectory, and questions and beeps
// land in mMessages, where a test queues its replies before the click that asks. init and cleanup
// give each test its own preferences, folder and window.
constexpr int kAnswerMs = 20000;

// Compares the whole text of column 0, so "0" does not find "100". The result is null for a slot
// without a row, and callers use it unchecked: name a slot the loaded list files contain.
QTreeWidgetItem* RowOf(RomWin* window, const QString& slot)
{
    QTreeWidget* list = window->rlb();
    for (int index = 0; index < list->topLevelItemCount(); ++index) {
        if (list->topLevelItem(index)->text(0) == slot)
            return list->topLevelItem(index);
    }
    return nullptr;
}

} // namespace

class TestRomWin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        TestEnvironment::UseCleanStandardPaths();
        QVERIFY(TestEnvironment::RegisterBoardFonts() > 0);
        AppModule::InitLineEnds();
    }

    // Runs before each test. The preferences with the temporary folder must be in place before
    // RomWin::instance() is called, because opening the window reads and creates list files there.
    void init()
    {
        mPref = std::make_unique<PreferClass>();
        // A borrowed pointer: mPref keeps the ownership, and cleanup clears the global again.
        AppModule::gPref = mPref.get();
        mFolder = std::make_unique<QTemporaryDir>();
        mPref->mROMFolder = mFolder->path();
        mMessages = std::make_unique<RecordingMessageService>();
    }

    // Takes things down in order of dependence: the window first, then the directory entry, then
    // the terminal, and the board it refers to last.
    void cleanup()
    {
        if (RomWin* window = RomWin::existing())
            window->close();
        // Lets the event loop run what close() left pending while the terminal still exists.
        QTest::qWait(1);
        WindowDirectory::Unregister(Terminal::kWindow);
        mTerminal.reset();
        mBoard.reset();
        mFake.reset();
        mMessages.reset();
        AppModule::gPref = nullptr;
    }

    // Starts a simulator with EEPROM slots and connects a real terminal core to it. Call it before
    // clicking a button that needs the board.
    void UseBoard()
    {
        BoardSim::Options options;
        options.eepromSlots = true;
        mBoard = std::make_unique<BoardSim>(options);
        QVERIFY2(mBoard->start(), qPrintable(mBoard->errorString()));
        mTerminal = std::make_unique<CoreTerminal>(*mBoard);
        mTerminal->DoConnect(QString());
        QVERIFY(mTerminal->Connected());
        // The directory gets a function that asks mTerminal at each lookup; ownership stays with
        // the fixture.
        WindowDirectory::Register<Terminal>([this] { return mTerminal.get(); });
    }

    // Registers a terminal without a board behind it. The returned reference is good until cleanup
    // resets mFake.
    FakeTerminal& UseFake(bool connected)
    {
        mFake = std::make_unique<FakeTerminal>();
        mFake->connected = connected;
        WindowDirectory::Register<Terminal>([this] { return mFake.get(); });
        return *mFake;
    }

    QString FilePath(const char* name) const { return QDir(mFolder->path()).filePath(QString::fromLatin1(name)); }

    void aNewListShowsEverySlotEmptyAndOnlySaveWorks()
    {
        RomWin* window = RomWin::instance();
        QCOMPARE(window->windowTitle(), QStringLiteral("ROM List"));
        // Four board slots, 0 to 3, and 128 EEPROM slots, 100 to 227.
        QCOMPARE(window->rlb()->topLevelItemCount(), 132);
        QVERIFY(window->mUpdate);
        // Opening the window already makes the files of the default choice: board 0 and EEPROM -1,
        // which the box shows as "Unused".
        QVERIFY(QFileInfo::exists(FilePath("OnBoard0.TXT")));
        QVERIFY(QFileInfo::exists(FilePath("EepRom-1.TXT")));
        // No row is selected yet, so the buttons that work on a slot are off.
        for (QToolButton* button : {window->ImportBB(), window->SaveBB(), window->LoadBB(), window->LrunBB()})
            QVERIFY(!button->isEnabled());
        // An empty slot can be saved into, but it has no program to load, run or import.
        window->rlb()->setCurrentItem(RowOf(window, "2"));
        QVERIFY(window->SaveBB()->isEnabled());
        QVERIFY(!window->LoadBB()->isEnabled());
        QVERIFY(!window->ImportBB()->isEnabled());
        QVERIFY(!window->LrunBB()->isEnabled());
        QCOMPARE(window->RomPM()->currentText(), QStringLiteral("Unused"));
    }

    void choosingABoardStoresItAndLoadsItsList()
    {
        QVERIFY(TestFiles::WriteAll(FilePath("OnBoard2.TXT"), "0\tA FIRST LINE\tmine\r\n5\t\t\r\n"));
        RomWin* window = RomWin::instance();
        window->OnPM()->setCurrentIndex(2);
        QCOMPARE(mPref->mBoardRom, qint64(2));
        // An existing file is taken as it is: its two rows are not filled up to four. The EEPROM
        // choice is unchanged and adds its 128.
        QCOMPARE(window->rlb()->topLevelItemCount(), 2 + 128);
        QCOMPARE(RomWin::Headline(RowOf(window, "0")), QStringLiteral("A FIRST LINE"));
        window->RomPM()->setCurrentIndex(3);
        // "Unused" sits at index 0 and stands for -1, so the stored value is the index less one: 3
        // gives 2. The board box stores its index directly.
        QCOMPARE(mPref->mEepromRom, qint64(2));
        QVERIFY(QFileInfo::exists(FilePath("EepRom2.TXT")));
    }

    void files0FillsTheFirstLinesAndWritesTheListFiles()
    {
        UseBoard();
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        // Inside a string the byte B1 is shown as the character U+01B1, that is 0x100 + 0xB1. The
        // list file holds it in UTF-8 as C6 B1, which the check of OnBoard0.TXT expects.
        QVERIFY(mBoard->setSlotImage(0, IJPKModule::ConvertBasicToMem("10 PRINT \"\xB1\"\n20 END\n").image));
        QVERIFY(mBoard->setSlotImage(100, IJPKModule::ConvertBasicToMem("5 CLS\n").image));
        RomWin* window = RomWin::instance();
        window->SearchBB()->click();
        // The question counts boards from 1, so choice 0 reads "On Board#1".
        QCOMPARE(mMessages->messages.constLast().message,
                 QStringLiteral("Do you want to read to On Board#1 / EEPROM#Unused..."));
        // While the answer is on its way the button is off and the progress bar shows, so a second
        // listing cannot be started by a click.
        QVERIFY(!window->SearchBB()->isEnabled());
        QVERIFY(window->SearchPW()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(window->SearchBB()->isEnabled(), kAnswerMs);
        QVERIFY(!window->SearchPW()->isVisible());
        QCOMPARE(RomWin::Headline(RowOf(window, "0")), QStringLiteral("10 PRINT \"\u01B1\""));
        QCOMPARE(RomWin::Headline(RowOf(window, "100")), QStringLiteral("5 CLS"));
        // The listing reports slot 1 without a program, which leaves its first line empty.
        QCOMPARE(RomWin::Headline(RowOf(window, "1")), QString());
        // A line of a list file is slot, TAB, first line, TAB, note, CRLF. An empty slot keeps
        // both TABs.
        QVERIFY(TestFiles::ReadAll(FilePath("OnBoard0.TXT")).startsWith("0\t10 PRINT \"\xC6\xB1\"\t\r\n1\t\t\r\n"));
        QVERIFY(TestFiles::ReadAll(FilePath("EepRom-1.TXT")).startsWith("100\t5 CLS\t\r\n101\t\t\r\n"));
        window->rlb()->setCurrentItem(RowOf(window, "0"));
        QVERIFY(window->LoadBB()->isEnabled());
        QVERIFY(window->ImportBB()->isEnabled());
        QVERIFY(window->LrunBB()->isEnabled());
    }

    void theBoardCommandsInterruptTheBoardFirst_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("command");
        QTest::newRow("LOAD") << "LOAD" << QByteArray("LOAD0\n");
        QTest::newRow("LRUN") << "LRUN" << QByteArray("LRUN0\n");
    }

    void theBoardCommandsInterruptTheBoardFirst()
    {
        QFETCH(QString, button);
        QFETCH(QByteArray, command);
        UseBoard();
        // The first line in the file is what enables LOAD and LRUN; a click on a disabled button
        // does nothing.
        QVERIFY(TestFiles::WriteAll(FilePath("OnBoard0.TXT"), "0\t10 END\t\r\n"));
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "0"));
        // Drops the bytes of connecting, so that the log can be compared as a whole below.
        mBoard->clearLogs();
        (button == QLatin1String("LOAD") ? window->LoadBB() : window->LrunBB())->click();
        // Waits for the end of the command first, then compares the whole log: an early comparison
        // would see half of it.
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().endsWith(command), kAnswerMs);
        // The break stops the board; the command goes on an empty row of it.
        QCOMPARE(mBoard->received(), BoardBreak::kBreakStop + BoardBench::PromptRow() + command);
    }

    // Keys the user left on the board's line are no command of the slot
    // list's: "10" left there would be entered by the break's line end and
    // delete line 10 before the program is saved.
    void aSaveHoldsTheProgramWhateverWasLeftOnTheLine()
    {
        UseBoard();
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "3"));
        // Two complete lines and a "10" without Return, which stays on the board's input line.
        for (const char* typed : {"10 PRINT 1\n", "20 PRINT 2\n", "10"}) {
            for (const char key : QByteArray(typed)) {
                // The line feed stands for the Return key, which sends a carriage return as its
                // text.
                if (key == '\n')
                    mTerminal->TermKeyDown(Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
                else
                    mTerminal->TermKeyDown(0, Qt::NoModifier, QString(QChar(key)));
            }
        }
        // Slot 3 has not been read yet, so SAVE asks first; the queued answer lets it go on.
        mMessages->answers.enqueue(MessageAnswer::Action);
        window->SaveBB()->click();
        // An enabled SearchBB alone does not tell a finished listing from one not yet begun, so
        // FILES0 is awaited before the button.
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().contains("FILES0"), kAnswerMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->SearchBB()->isEnabled(), kAnswerMs);
        QCOMPARE(mBoard->slotImage(3), IJPKModule::ConvertBasicToMem("10 PRINT 1\n20 PRINT 2\n").image);
    }

    // The listing that follows SAVE brings the slot's new first line into
    // the selected row, and LOAD, LRUN and Import follow it at once.
    void afterASaveTheSelectedRowsButtonsFollowItsNewFirstLine()
    {
        UseBoard();
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "1"));
        QVERIFY(window->SaveBB()->isEnabled());
        QVERIFY(!window->LoadBB()->isEnabled());
        for (const char key : QByteArray("10 PRINT 1\n")) {
            if (key == '\n')
                mTerminal->TermKeyDown(Qt::Key_Return, Qt::NoModifier, u"\r"_qs);
            else
                mTerminal->TermKeyDown(0, Qt::NoModifier, QString(QChar(key)));
        }
        mMessages->answers.enqueue(MessageAnswer::Action);  // the slot was not read yet
        window->SaveBB()->click();
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().contains("FILES0"), kAnswerMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->SearchBB()->isEnabled(), kAnswerMs);
        QCOMPARE(RomWin::Headline(RowOf(window, "1")), QStringLiteral("10 PRINT 1"));
        // The row stays current through the listing, and the buttons below are checked without
        // selecting it again.
        QCOMPARE(window->rlb()->currentItem(), RowOf(window, "1"));
        QVERIFY(window->LoadBB()->isEnabled());
        QVERIFY(window->LrunBB()->isEnabled());
        QVERIFY(window->ImportBB()->isEnabled());
        QVERIFY(window->SaveBB()->isEnabled());
    }

    void saveAsksBeforeWritingOverAKnownProgram()
    {
        UseBoard();
        // Gives slot 2 a known first line without asking the board.
        QVERIFY(TestFiles::WriteAll(FilePath("OnBoard0.TXT"), "2\t10 OLD\t\r\n"));
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "2"));
        mMessages->answers.enqueue(MessageAnswer::Cancel);
        mBoard->clearLogs();
        window->SaveBB()->click();
        QCOMPARE(mMessages->messages.constLast().message, QStringLiteral("2番に上書きしても良いですか？"));
        QVERIFY(mMessages->messages.constLast().destructive);  // Return keeps the slot too
        // Bytes that must not come cannot be waited for, so the board gets a moment in which they
        // would show up.
        QTest::qWait(200);
        QCOMPARE(mBoard->received(), QByteArray());
    }

    void saveIntoASlotNotReadYetAsksTooButNotIntoOneKnownFree()
    {
        UseBoard();
        BOARDSIM_SKIP_WHEN_RELAYING(*mBoard);
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "3"));
        // The row looks empty, but no listing has confirmed it, so the click asks. Cancel stops
        // the save there.
        mMessages->answers.enqueue(MessageAnswer::Cancel);
        window->SaveBB()->click();
        QCOMPARE(mMessages->messages.size(), 1);
        // After the board listed slot 3 without a program, it is known free.
        window->DoSearch();
        QTRY_VERIFY_WITH_TIMEOUT(window->SearchBB()->isEnabled(), kAnswerMs);
        // Selects the row again after the listing, so that the click surely works on slot 3.
        window->rlb()->setCurrentItem(RowOf(window, "3"));
        mBoard->clearLogs();
        window->SaveBB()->click();
        // Still the one question from before: DoSearch asks none, unlike a click on SearchBB, and
        // neither does saving into a slot known to be free.
        QCOMPARE(mMessages->messages.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().contains("SAVE3\n"), kAnswerMs);
        // Compares the beginning only, since the bytes of the following FILES0 may already be in
        // the log.
        QVERIFY(mBoard->received().startsWith(BoardBreak::kBreakStop + BoardBench::PromptRow() + "SAVE3\n"));
        // The save is followed by a listing, which refreshes the first line.
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().contains("FILES0"), kAnswerMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->SearchBB()->isEnabled(), kAnswerMs);
    }

    // Import types LOAD, which puts the slot's program in place of the one in
    // the board's memory: the user is told so first. Return and Esc answer
    // Cancel, which types nothing, so a program typed on the board and not
    // saved stays; OK fetches as before.
    void importSaysFirstThatTheBoardsProgramIsReplaced_data()
    {
        UnsavedProgram::AddFetchRows();
    }

    void importSaysFirstThatTheBoardsProgramIsReplaced()
    {
        QFETCH(bool, fetch);
        UseBoard();
        QVERIFY(UnsavedProgram::Leave(*mBoard, 1, kAnswerMs));
        // The row needs a first line, or Import would be disabled and the click would ask nothing.
        QVERIFY(TestFiles::WriteAll(FilePath("OnBoard0.TXT"), "1\t10 PRINT \"SAVED\"\t\r\n"));
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "1"));
        mMessages->answers.enqueue(fetch ? MessageAnswer::Action : MessageAnswer::Cancel);
        window->ImportBB()->click();

        QCOMPARE(mMessages->messages.size(), 1);
        const MessageRequest& question = mMessages->messages[0];
        UnsavedProgram::VerifyFetchQuestion(question, 1);
        // A failed check inside the helper returns from the helper alone, so the test has to stop
        // itself here.
        if (QTest::currentTestFailed())
            return;
        if (!fetch) {
            // Waits for the board to settle before looking: right after the click an empty log
            // would prove little.
            QVERIFY(WaitUntilBoardSettled(mTerminal->core, *mBoard, kAnswerMs));
            QCOMPARE(mBoard->received(), QByteArray());
            QCOMPARE(mBoard->programText(), UnsavedProgram::kTyped);
            return;
        }
        // LOAD1 in the log means that the command arrived, not that it is done, so the program is
        // read after the board has settled.
        QTRY_VERIFY_WITH_TIMEOUT(mBoard->received().contains("LOAD1\n"), kAnswerMs);
        QVERIFY(WaitUntilBoardSettled(mTerminal->core, *mBoard, kAnswerMs));
        QCOMPARE(mBoard->programText(), UnsavedProgram::kSaved);
    }

    void withoutAConnectionTheButtonsBeepAndTell()
    {
        FakeTerminal& terminal = UseFake(false);
        // With a first line in row 0 the LOAD, LRUN and Import buttons are enabled too, and their
        // clicks get as far as the connection check.
        QVERIFY(TestFiles::WriteAll(FilePath("OnBoard0.TXT"), "0\t10 END\t\r\n"));
        RomWin* window = RomWin::instance();
        window->rlb()->setCurrentItem(RowOf(window, "0"));
        for (QToolButton* button : {window->SearchBB(), window->SaveBB(), window->LoadBB(), window->LrunBB(),
                                    window->ImportBB()})
            button->click();
        // Five clicks, one beep and one message each, and no call reaches the terminal.
        QCOMPARE(mMessages->beeps, 5);
        QCOMPARE(mMessages->messages.size(), 5);
        QCOMPARE(mMessages->messages.constFirst().message, QStringLiteral("Not connected..."));
        QVERIFY(terminal.calls.isEmpty());
    }

    // A board program that answers nothing once it has greeted: the listing
    // ends, the user is told, and FILES0 can be pressed again.
    void aBoardThatNeverAnswersEndsWithAMessage()
    {
        QTemporaryDir programFolder;
        const QString program = programFolder.filePath(QStringLiteral("silent.sh"));
        // The script reads one line, answers once and then sleeps for 60 seconds. That outlasts
        // the 20 seconds of kAnswerMs, so the board stays silent, yet running, for the whole wait.
        QVERIFY(TestFiles::WriteAll(program, "read question\nprintf '23456\\nOK\\n'\nexec sleep 60\n"));
        const QByteArray relay = qgetenv("HALVICK_BOARD_COMMAND");
        // The variable has to be set before UseBoard starts the simulator. It is put back directly
        // afterwards, so later tests start their usual board; an empty old value means that it is
        // removed again.
        qputenv("HALVICK_BOARD_COMMAND", "sh " + QFile::encodeName(program));
        UseBoard();
        if (relay.isEmpty())
            qunsetenv("HALVICK_BOARD_COMMAND");
        else
            qputenv("HALVICK_BOARD_COMMAND", relay);
        RomWin* window = RomWin::instance();
        window->DoSearch();
        QVERIFY(!window->SearchBB()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(window->SearchBB()->isEnabled(), kAnswerMs);
        QVERIFY(!mMessages->messages.isEmpty());
        QCOMPARE(RomWin::Headline(RowOf(window, "0")), QString());
    }

    void anAnswerForAnotherChoiceGoesIntoThatChoicesFiles()
    {
        FakeTerminal& terminal = UseFake(true);
        RomWin* window = RomWin::instance();
        window->DoSearch();
        QVERIFY(terminal.slotListTarget.get());
        // Changes the board choice while the answer for board 0 is still outstanding.
        window->OnPM()->setCurrentIndex(1);
        // Slot number, one blank, then the first line: slot 0 gets "10 A".
        terminal.slotListTarget.get()->FinishSearchROM("0 10 A\n");
        QVERIFY(TestFiles::ReadAll(FilePath("OnBoard0.TXT")).startsWith("0\t10 A\t\r\n"));
        // Choosing board 1 made its file with four empty rows, and the late answer leaves it so.
        QCOMPARE(TestFiles::ReadAll(FilePath("OnBoard1.TXT")), QByteArray("0\t\t\r\n1\t\t\r\n2\t\t\r\n3\t\t\r\n"));
        QCOMPARE(RomWin::Headline(RowOf(window, "0")), QString());
        QVERIFY(window->SearchBB()->isEnabled());
    }

    void aListingThatEndsWithoutAnswerGivesTheButtonBack()
    {
        FakeTerminal& terminal = UseFake(true);
        RomWin* window = RomWin::instance();
        window->DoSearch();
        QVERIFY(!window->SearchBB()->isEnabled());
        // The way out when no answer comes: the window must leave its waiting state without new
        // lines.
        terminal.slotListTarget.get()->SearchROMFailed();
        QVERIFY(window->SearchBB()->isEnabled());
        QVERIFY(!window->SearchPW()->isVisible());
    }

    void aClosedListReceivesNoAnswerAndWritesNothing()
    {
        FakeTerminal& terminal = UseFake(true);
        RomWin* window = RomWin::instance();
        window->DoSearch();
        const QByteArray before = TestFiles::ReadAll(FilePath("OnBoard0.TXT"));
        window->close();
        QTest::qWait(1);
        // The terminal's reference to the window empties itself when the window goes, so a late
        // answer finds no receiver.
        QVERIFY(!terminal.slotListTarget.get());
        QCOMPARE(TestFiles::ReadAll(FilePath("OnBoard0.TXT")), before);
    }

    // Every change of a note saves the list; a list file that cannot be
    // written is told, once until a save works again (the message itself
    // takes the list's focus, which saves again).
    void aNoteThatCannotBeSavedIsToldOnceUntilASaveWorks()
    {
        RomWin* window = RomWin::instance();
        // Sets column 2, the note, as an edit by the user would; the change itself sets off the
        // save.
        const auto note = [window](const char* slot, const char* text) {
            RowOf(window, QString::fromLatin1(slot))->setText(2, QString::fromLatin1(text));
        };
        {
            // At 100 bytes the EEPROM file cannot be written: 128 rows of at least 7 bytes make
            // 896. The board's four rows of 5 bytes, 20 in sum, still fit. The limit ends with the
            // block.
            FileSizeLimit limit(100);
            QVERIFY(limit.isSet());
            note("100", "first try");
            note("101", "second try");
        }
        QCOMPARE(mMessages->messages.size(), 1);
        QCOMPARE(mMessages->messages.constFirst().message,
                 QStringLiteral("The slot list could not be saved in its list files."));
        QVERIFY(mMessages->messages.constFirst().explanation.contains(QStringLiteral("EepRom-1.TXT")));
        note("102", "saved");
        // The notes of the failed saves stayed in the rows, so the next save that works writes
        // them as well.
        QVERIFY(TestFiles::ReadAll(FilePath("EepRom-1.TXT")).contains("100\t\tfirst try\r\n101\t\tsecond try\r\n"));
        {
            FileSizeLimit limit(100);
            note("103", "fails again");
        }
        // The save that worked in between armed the message again: one for the first two failures,
        // one for this.
        QCOMPARE(mMessages->messages.size(), 2);
    }

    // The lines of a listing asked for another choice go into that choice's
    // files: when they cannot be written, the user hears of it.
    void anAnswerForAnotherChoiceThatCannotBeSavedIsTold()
    {
        FakeTerminal& terminal = UseFake(true);
        RomWin* window = RomWin::instance();
        window->DoSearch();
        window->OnPM()->setCurrentIndex(1);
        QVERIFY(mMessages->messages.isEmpty());
        {
            FileSizeLimit limit(100);
            QVERIFY(limit.isSet());
            // The answer names an EEPROM slot, so the file too large for the limit is the one to
            // be rewritten.
            terminal.slotListTarget.get()->FinishSearchROM("100 10 A\n");
        }
        QCOMPARE(mMessages->messages.size(), 1);
        QCOMPARE(mMessages->messages.constFirst().message,
                 QStringLiteral("The slot list could not be saved in its list files."));
        // The board choice alone was changed, so EepRom-1.TXT is still the file concerned; it must
        // not show the line that could not be saved.
        QVERIFY(!TestFiles::ReadAll(FilePath("EepRom-1.TXT")).contains("10 A"));
        QVERIFY(window->SearchBB()->isEnabled());
    }

private:
    std::unique_ptr<PreferClass> mPref;
    std::unique_ptr<QTemporaryDir> mFolder;
    std::unique_ptr<RecordingMessageService> mMessages;
    // Declared before mTerminal, which refers to it: members are destroyed in reverse order, so
    // the terminal goes first here as well.
    std::unique_ptr<BoardSim> mBoard;
    std::unique_ptr<CoreTerminal> mTerminal;
    std::unique_ptr<FakeTerminal> mFake;
};

HALVICK_TEST_MAIN(TestRomWin)
#include "tst_romwin.moc"
