// The board simulator seen through a QSerialPort, as the serial code under test sees it.
#include "boardcases.h"
#include "boardsim.h"
#include "buildpaths.h"
#include "simulatorport.h"
#include "testmain.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWaitMs = 5000;
const char* const kRelayVariable = "HALVICK_BOARD_COMMAND";
const char* const kArgumentsVariable = "HALVICK_STANDIN_ARGS";

// A simulator with a QSerialPort open on its port, collecting what the board sends.
class Bench : public SimulatorPort {
public:
    using SimulatorPort::SimulatorPort;

    void write(const QByteArray& bytes) { port.write(bytes); }

    // Types the line and its LF, and waits until the board is done with it.
    bool type(const QByteArray& line) { return SimulatorPort::type(line, kWaitMs); }

    // Types a command and gives what the board answered after the echo.
    QByteArray answer(const QByteArray& command)
    {
        if (!settle())
            return "(earlier answers missing)";
        const qsizetype start = fromBoard.size();
        if (!type(command))
            return "(board still busy)";
        if (!settle())
            return "(answer missing)";
        const QByteArray answered = fromBoard.mid(start);
        const QByteArray echo = command + "\r\n";
        return answered.startsWith(echo) ? answered.mid(echo.size()) : "(no echo) " + answered;
    }

    // Waits until everything the board sent has come through the port.
    bool settle()
    {
        return QTest::qWaitFor([&] { return fromBoard.size() >= sim.sent().size(); }, kWaitMs);
    }
};

#define OPEN(bench)                                                                                     \
    do {                                                                                                \
        const QString failure = (bench).open();                                                         \
        QVERIFY2(failure.isEmpty(), qPrintable(failure));                                               \
    } while (false)

// A record of the board's program image for one line.
QByteArray Record(int number, const QByteArray& text)
{
    QByteArray record;
    record += char(number & 0xFF);
    record += char(number >> 8);
    record += char(text.size() + text.size() % 2);
    record += text;
    if (text.size() % 2)
        record += char(0);
    return record + char(0);
}

QByteArray Image(const QByteArray& records)
{
    return records + QByteArray(1024 - records.size(), char(0));
}

// A shell script in the folder, for a board program; its path.
QString WriteScript(const QTemporaryDir& folder, const QByteArray& text)
{
    QFile script(folder.filePath(QStringLiteral("board.sh")));
    if (script.open(QIODevice::WriteOnly))
        script.write(text);
    return script.fileName();
}

// A board program that answers as a board does, lists its working folder as
// its program and tells nothing of its keys.
const QByteArray kFolderListingBoard = "while read line; do\n"
                                       "  case \"$line\" in\n"
                                       "    *12345+11111*) printf '23456\\nOK\\n' ;;\n"
                                       "    LIST*) printf '1 %s\\nOK\\n' \"$(pwd)\" ;;\n"
                                       "  esac\n"
                                       "done\n";

// What the board printed last ends with its OK (and CR LF or LF).
bool EndsWithOk(const QByteArray& fromBoard)
{
    return fromBoard.endsWith("OK\n") || fromBoard.endsWith("OK\r\n");
}

} // namespace

class TestBoardSim : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void typedBytesAreEchoed_data();
    void typedBytesAreEchoed();
    void echoCanBeTurnedOff();
    void aBoardThatTakesNoTimeOverALineAnswersWithItsEcho();
    void commandsAnswerOkAndErrorsTheirName_data();
    void commandsAnswerOkAndErrorsTheirName();
    void ok2QuietsEveryAnswerUntilOkAgain();
    void programLinesSplitNumberAndText_data();
    void programLinesSplitNumberAndText();
    void linesStayInOrderAndTheLastTypedWins();
    void aNumberAloneDeletesItsLine();
    void newClearsTheProgram();
    void listShowsRanges_data();
    void listShowsRanges();
    void lineLimits_data();
    void lineLimits();
    void memoryFullGivesOutOfMemory();
    void saveAndLoadKeepTheProgram();
    void filesListsTheSlots();
    void filesCoversEepromSlots();
    void slotImagesHaveTheBoardsLayout();
    void slotFilesAreKeptAsTheBoardKeepsThem();
    void anImageOutOfOrderLoadsEmptyAndSilently();
    void slotFilesLoadAsTheBoardsLoadTakesThem_data();
    void slotFilesLoadAsTheBoardsLoadTakesThem();
    void theEmptyProgramSavedLoadsAsItIs();
    void programsRun();
    void aProgramsLinesStandInTheBoardsMemory();
    void escBreaksARunningProgram();
    void anErrorInAProgramNamesAndListsItsLine_data();
    void anErrorInAProgramNamesAndListsItsLine();
    void inkeyTakesAKeyTypedWhileTheProgramRuns();
    void aLineEndRunsTheLineTheScreenReads_data();
    void aLineEndRunsTheLineTheScreenReads();
    void inputTakesTheAnswerTypedOnTheScreen_data();
    void inputTakesTheAnswerTypedOnTheScreen();
    void keysTypedWithRunWaitForInput();
    void escStopsAProgramWaitingInInput();
    void keysTypedOnTheBoardEditItsScreenUnechoed_data();
    void keysTypedOnTheBoardEditItsScreenUnechoed();
    void keysTypedOnTheBoardAnswerInputAndRunTheirLine();
    void theCharacterExportProgramPrintsThePatterns();
    void aDirectModeLoopPrintsThePatternsAndStoresNothing();
    void theLatteShellPrintsFilesAndItsPrompt_data();
    void theLatteShellPrintsFilesAndItsPrompt();
    void theLatteShellReadsAnUploadUpToCodeFour();
    void sendingTooFastLosesBytes();
    void pacedSendingLosesNothing();
    void arrivalTimesShowPauses();
    void sendFromBoardPassesEveryByte();
    void unplugMakesThePortFail();
    void unplugHangsUpWhileAChildProcessRuns();
    void aRunningProgramWaitsForThePortToRead();
    void aPortOpenedAgainFindsTheBoard();
    void aBoardPluggedInAgainKeepsWhatItWasTyping_data();
    void aBoardPluggedInAgainKeepsWhatItWasTyping();
    void relayPassesBytesToTheProgram_data();
    void relayPassesBytesToTheProgram();
    void relayKeepsTheInputBuffer();
    void aRelayedBoardProgramEchoesOnce_data();
    void aRelayedBoardProgramEchoesOnce();
    void aRelayedBoardProgramAnswersBeforeTheNextLineIsEchoed_data();
    void aRelayedBoardProgramAnswersBeforeTheNextLineIsEchoed();
    void aRelayedBoardProgramIsReadHoweverItAnswers_data();
    void aRelayedBoardProgramIsReadHoweverItAnswers();
    void aRelayedBoardProgramListsItsProgram();
    void aRelayedBoardProgramListsItsProgramWhereverItsCursorStands();
    void aRelayedProgramWaitingInInputTakesTheAnswer();
    void aRelayedProgramThatDoesNotAnswerSaysWhatItSent();
    void aRelayedProgramThatDoesNotGreetFailsTheStart();
    void relayedProgramsKeepTheirFilesApart();
    void aMissingRelayProgramFailsTheStart();
    void theTrueStateIsWhereTheBoardWaits_data();
    void theTrueStateIsWhereTheBoardWaits();
    void aRelayedProgramThatReportsNothingLeavesTheStateUntold();

private:
    QByteArray mOuterRelay;
};

void TestBoardSim::initTestCase()
{
    mOuterRelay = qgetenv(kRelayVariable);
}

// The relay tests set their own board program; the one the suite was run with comes back.
void TestBoardSim::cleanup()
{
    qunsetenv(kArgumentsVariable);
    if (mOuterRelay.isEmpty())
        qunsetenv(kRelayVariable);
    else
        qputenv(kRelayVariable, mOuterRelay);
}

void TestBoardSim::typedBytesAreEchoed_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("echo");
    QTest::newRow("LF ends the line") << QByteArray("NEW\n") << QByteArray("NEW\r\n");
    QTest::newRow("CR ends the line") << QByteArray("NEW\r") << QByteArray("NEW\r\n");
    QTest::newRow("backspace takes back a character") << QByteArray("NEX\bW\n") << QByteArray("NEX\bW\r\n");
    QTest::newRow("board codes above 127 are echoed") << QByteArray("'\xB1\xFF\n") << QByteArray("'\xB1\xFF\r\n");
    QTest::newRow("ESC and code 20 are echoed") << QByteArray("\x1B\x14NEW\n") << QByteArray("\x1B\x14NEW\r\n");
    QTest::newRow("cursor keys are echoed") << QByteArray("\x1C\x1D\x1E\x1FNEW\n")
                                            << QByteArray("\x1C\x1D\x1E\x1FNEW\r\n");
    QTest::newRow("backspace on an empty line is echoed") << QByteArray("\bNEW\n") << QByteArray("\bNEW\r\n");
}

void TestBoardSim::typedBytesAreEchoed()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, echo);
    Bench bench;
    OPEN(bench);
    bench.write(typed);
    QTRY_VERIFY(bench.fromBoard.startsWith(echo));
}

void TestBoardSim::echoCanBeTurnedOff()
{
    BoardSim::Options quiet;
    quiet.echo = false;
    Bench bench(quiet);
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    bench.write("NEW\n");
    QTRY_COMPARE(bench.fromBoard, QByteArray("OK\r\n"));
}

// Without a line time the answer leaves the board with the echo of the
// line end, so the port reads them together: nothing tells a reader that
// waits for quiet to read on before the answer has come.
void TestBoardSim::aBoardThatTakesNoTimeOverALineAnswersWithItsEcho()
{
    BoardSim::Options atOnce;
    atOnce.lineProcessingMs = 0;
    Bench bench(atOnce);
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QByteArrayList readSoFar;  // after each read
    QObject::connect(&bench.port, &QSerialPort::readyRead, &bench.port, [&] { readSoFar << bench.fromBoard; });
    bench.write("?1\n?2\n");
    QTRY_COMPARE(bench.fromBoard, QByteArray("?1\r\n1\r\nOK\r\n?2\r\n2\r\nOK\r\n"));
    for (const QByteArray& read : std::as_const(readSoFar))
        QVERIFY2(!read.endsWith("?1\r\n") && !read.endsWith("?2\r\n"), read.constData());
}

void TestBoardSim::commandsAnswerOkAndErrorsTheirName_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("NEW") << QByteArray("NEW") << QByteArray("OK\r\n");
    QTest::newRow("lower case") << QByteArray("cls") << QByteArray("OK\r\n");
    QTest::newRow("statements of the command panel") << QByteArray("VIDEO0:CLS:OUT0:UART1:WAIT(1):NEW:")
                                                     << QByteArray("OK\r\n");
    QTest::newRow("a number") << QByteArray("?1+2*3") << QByteArray("7\r\nOK\r\n");
    QTest::newRow("a string") << QByteArray("PRINT \"HI\";1") << QByteArray("HI1\r\nOK\r\n");
    QTest::newRow("16-bit arithmetic") << QByteArray("?32767+1") << QByteArray("-32768\r\nOK\r\n");
    QTest::newRow("free memory") << QByteArray("?FREE()") << QByteArray("1024\r\nOK\r\n");
    QTest::newRow("characters by code") << QByteArray("?CHR$(#41,66)") << QByteArray("AB\r\nOK\r\n");
    QTest::newRow("an empty line") << QByteArray("") << QByteArray();
    // A number where a statement begins makes the rest a program line,
    // stored without an OK.
    QTest::newRow("a number where a statement begins") << QByteArray("?1:10 ?2") << QByteArray("1\r\n");
    QTest::newRow("a number alone deletes its line") << QByteArray("CLS:10") << QByteArray();
    // A typed line ends at its OK statement without a word.
    QTest::newRow("OK ends a typed line") << QByteArray("OK1:?1") << QByteArray();
    QTest::newRow("OK in an expression is no statement") << QByteArray("?LOOK")
                                                         << QByteArray("0Syntax error\r\n");
    QTest::newRow("an unknown command") << QByteArray("HELLO") << QByteArray("Syntax error\r\n");
    QTest::newRow("a broken expression") << QByteArray("?(1") << QByteArray("Syntax error\r\n");
    QTest::newRow("division by zero") << QByteArray("?1/0") << QByteArray("Divide by 0\r\n");
    QTest::newRow("a missing line") << QByteArray("GOTO 50") << QByteArray("Line error\r\n");
    QTest::newRow("a missing slot") << QByteArray("LOAD 9") << QByteArray("File error\r\n");
    // As the board's firmware answers them.
    QTest::newRow("NEXT works the loop's end out anew")
        << QByteArray("A=5:FORI=1TOA:A=A-1:?I;:NEXT:?") << QByteArray("123\r\nOK\r\n");
    QTest::newRow("a loop's variable stays at its end") << QByteArray("FORI=1TO3:NEXT:?I") << QByteArray("3\r\nOK\r\n");
    QTest::newRow("a loop's variable stays at its last step")
        << QByteArray("FORI=1TO10STEP4:NEXT:?I") << QByteArray("9\r\nOK\r\n");
    QTest::newRow("a loop down stays at its end") << QByteArray("FORI=3TO1STEP-1:NEXT:?I") << QByteArray("1\r\nOK\r\n");
    QTest::newRow("a loop that starts past its end") << QByteArray("FORI=5TO3:NEXT")
                                                     << QByteArray("Illegal argument\r\n");
    QTest::newRow("operators in the board's order")
        << QByteArray("?1&3<<2;\" \";1+2&3;\" \";6|1+1;\" \";#F0>>4;\" \";-1>>12;\" \";3^5*2;\" \";1<<-1;\" \";-2>>-1")
        << QByteArray("4 3 8 15 15 12 0 -4\r\nOK\r\n");
    QTest::newRow("a string is its address in the line buffer") << QByteArray("A=\"XYZ\":?A")
                                                                << QByteArray("4229\r\nOK\r\n");
    QTest::newRow("blanks before a command stay in the line buffer") << QByteArray("  A=\"XYZ\":?A")
                                                                     << QByteArray("4231\r\nOK\r\n");
    QTest::newRow("the length of a string") << QByteArray("?LEN(\"ABCD\")") << QByteArray("4\r\nOK\r\n");
    QTest::newRow("A stands at #8CC") << QByteArray("A=0:POKE#8CC,7:?A") << QByteArray("7\r\nOK\r\n");
    QTest::newRow("the array stands at #800") << QByteArray("[3]=5:?PEEK(#806)") << QByteArray("5\r\nOK\r\n");
    QTest::newRow("CLV clears the array") << QByteArray("[3]=5:CLV:?[3]") << QByteArray("0\r\nOK\r\n");
    QTest::newRow("an element past the array") << QByteArray("?[102]") << QByteArray("Index out of range\r\n");
    // The board's console sends no screen codes.
    QTest::newRow("LC and LOCATE print nothing") << QByteArray("LC 5,5:LOCATE 3:LC 0,0,1:?1")
                                                 << QByteArray("1\r\nOK\r\n");
    QTest::newRow("CLS with an argument") << QByteArray("CLS 1") << QByteArray("Syntax error\r\n");
    QTest::newRow("INPUT prints its prompt before it reads its variable") << QByteArray("INPUT \"N?\",5")
                                                                           << QByteArray("N?Syntax error\r\n");
    QTest::newRow("INPUT without a variable") << QByteArray("INPUT") << QByteArray("?Syntax error\r\n");
    QTest::newRow("INPUT where LC hid the cursor") << QByteArray("LC 0,-1:INPUT A")
                                                   << QByteArray("?Not match\r\n");
}

void TestBoardSim::commandsAnswerOkAndErrorsTheirName()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QCOMPARE(bench.answer(command), answer);
}

// As the firmware answers: after OK2 no "OK" and no error message, until
// OK (or OK0, OK1) lets the board answer again.
void TestBoardSim::ok2QuietsEveryAnswerUntilOkAgain()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QCOMPARE(bench.answer("OK2"), QByteArray());
    QCOMPARE(bench.answer("?1"), QByteArray("1\r\n"));
    QCOMPARE(bench.answer("X"), QByteArray());
    QCOMPARE(bench.answer("OK"), QByteArray());
    QCOMPARE(bench.answer("?1"), QByteArray("1\r\nOK\r\n"));
}

void TestBoardSim::programLinesSplitNumberAndText_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("leading blanks are skipped") << QByteArray(" 20 ?2") << QByteArray("20 ?2\n");
    QTest::newRow("no blank after the number") << QByteArray("20?\"HI\"") << QByteArray("20 ?\"HI\"\n");
    QTest::newRow("letters right after the number") << QByteArray("30GOTO20") << QByteArray("30 GOTO20\n");
    QTest::newRow("one blank is dropped") << QByteArray("10 PRINT 1") << QByteArray("10 PRINT 1\n");
    QTest::newRow("a second blank stays") << QByteArray("10  PRINT 1") << QByteArray("10  PRINT 1\n");
    QTest::newRow("leading zeros") << QByteArray("007 A=1") << QByteArray("7 A=1\n");
    QTest::newRow("a line taken back by backspaces") << QByteArray("10 A=1\b\b\b\b\b\b") << QByteArray();
    QTest::newRow("a tab types two blanks") << QByteArray("10 A=1\tB=2") << QByteArray("10 A=1  B=2\n");
    // The number read as the board's tokenizer reads it.
    QTest::newRow("blanks between digits: 11 9 is 119") << QByteArray("11 9?\"X\"") << QByteArray("119 ?\"X\"\n");
    QTest::newRow("1 0 is 10") << QByteArray("1 0 PRINT 5") << QByteArray("10 PRINT 5\n");
    QTest::newRow("hexadecimal") << QByteArray("# 1 4 ?7") << QByteArray("20 ?7\n");
    QTest::newRow("binary") << QByteArray("`1010 ?1") << QByteArray("10 ?1\n");
    QTest::newRow("16 bits: 65556 is 20") << QByteArray("65556 ?8") << QByteArray("20 ?8\n");
    QTest::newRow("colons before the number") << QByteArray(": :10 ?1") << QByteArray("10 ?1\n");
    QTest::newRow("hex gives its last digit back before ELSE") << QByteArray("#1EELSE ?1")
                                                                 << QByteArray("30 ELSE ?1\n");
    // The line edited as the board's screen edits it once it has scrolled
    // (the line on the last row), as its firmware stores these.
    QTest::newRow("page down types before what was left") << QByteArray("5\x14" "10 ?1") << QByteArray("10 ?15\n");
    QTest::newRow("the line delete takes what was left") << QByteArray("5\x18\x14" "10 ?1") << QByteArray("10 ?1\n");
    QTest::newRow("page down on a line over two rows")
        << QByteArray(40, '7') + "\x14" "10 ?1" << QByteArray("7214 ?177777777\n");
    QTest::newRow("typed in front of the cursor") << QByteArray("10 ?12\x1c\x1c" "9") << QByteArray("10 ?912\n");
    QTest::newRow("Delete takes the character at the cursor") << QByteArray("10 ?12\x1c\x7f") << QByteArray("10 ?1\n");
    QTest::newRow("Home and End") << QByteArray("10 ?1\x12\x17" "20") << QByteArray("10 ?120\n");
    QTest::newRow("Home") << QByteArray("10 ?1\x12" "35") << QByteArray("3510 ?1\n");
    QTest::newRow("code 12 clears from the cursor") << QByteArray("10 ?12\x1c\x1c\x0c") << QByteArray("10 ?\n");
    QTest::newRow("ESC changes nothing at the prompt") << QByteArray("10 ?1\x1b" "5") << QByteArray("10 ?15\n");
}

void TestBoardSim::programLinesSplitNumberAndText()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, stored);
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QCOMPARE(bench.answer(typed), QByteArray());
    QCOMPARE(bench.sim.programText(), stored);
}

void TestBoardSim::linesStayInOrderAndTheLastTypedWins()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"30 C=3", "10 A=1", "20 B=2", "10 A=9"})
        QVERIFY(bench.type(line));
    QCOMPARE(bench.answer("LIST"), QByteArray("10 A=9\r\n20 B=2\r\n30 C=3\r\nOK\r\n"));
}

void TestBoardSim::aNumberAloneDeletesItsLine()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"10 A=1", "20 B=2", "10", "20 ", "40"})
        QVERIFY(bench.type(line));
    QCOMPARE(bench.sim.programText(), QByteArray());
}

void TestBoardSim::newClearsTheProgram()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 A=1"));
    // Followed by anything but the statement's end, NEW is an error and clears nothing.
    QCOMPARE(bench.answer("NEW5"), QByteArray("Syntax error\r\n"));
    QCOMPARE(bench.sim.programText(), QByteArray("10 A=1\n"));
    QCOMPARE(bench.answer("NEW"), QByteArray("OK\r\n"));
    QCOMPARE(bench.answer("LIST"), QByteArray("OK\r\n"));
}

void TestBoardSim::listShowsRanges_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("listed");
    QTest::newRow("plain LIST hides lines from 16384") << QByteArray("LIST")
                                                        << QByteArray("10 'A\r\n100 'B\r\n200 'C\r\n");
    QTest::newRow("a range") << QByteArray("LIST 0,99") << QByteArray("10 'A\r\n");
    QTest::newRow("a range without blanks") << QByteArray("LIST100,199") << QByteArray("100 'B\r\n");
    QTest::newRow("from a line to the end") << QByteArray("LIST 150")
                                            << QByteArray("200 'C\r\n16384 'D\r\n20000 'E\r\n");
    QTest::newRow("-1 runs to the end") << QByteArray("LIST 100,-1")
                                        << QByteArray("100 'B\r\n200 'C\r\n16384 'D\r\n20000 'E\r\n");
    QTest::newRow("an empty range") << QByteArray("LIST 300,400") << QByteArray();
}

void TestBoardSim::listShowsRanges()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, listed);
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"20000 'E", "16384 'D", "200 'C", "100 'B", "10 'A"})
        QVERIFY(bench.type(line));
    QCOMPARE(bench.answer(command), listed + "OK\r\n");
}

void TestBoardSim::lineLimits_data()
{
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("32767 is the last line") << QByteArray("32767 ?1") << QByteArray() << QByteArray("32767 ?1\n");
    QTest::newRow("32768 is no line") << QByteArray("32768 ?1") << QByteArray("Syntax error\r\n") << QByteArray();
    QTest::newRow("0 is no line") << QByteArray("0 ?1") << QByteArray("Syntax error\r\n") << QByteArray();
    QTest::newRow("65536 is 0 in 16 bits") << QByteArray("65536 ?1") << QByteArray("Syntax error\r\n") << QByteArray();
    QTest::newRow("#FFFF is negative in 16 bits") << QByteArray("#FFFF ?1") << QByteArray("Syntax error\r\n")
                                                  << QByteArray();
    const QByteArray longest = "1 '" + QByteArray(197, 'X');
    QTest::newRow("200 characters fit") << longest << QByteArray() << longest + '\n';
    QTest::newRow("201 characters are too long") << longest + 'X' << QByteArray("Too long\r\n") << QByteArray();
    QTest::newRow("a long command too") << "?\"" + QByteArray(200, 'X') << QByteArray("Too long\r\n")
                                       << QByteArray();
}

void TestBoardSim::lineLimits()
{
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, answer);
    QFETCH(QByteArray, stored);
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QCOMPARE(bench.answer(typed), answer);
    QCOMPARE(bench.sim.programText(), stored);
}

void TestBoardSim::memoryFullGivesOutOfMemory()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    // Five records of 4 + 196 bytes leave 24 of the 1024.
    for (int number = 1; number <= 5; ++number)
        QVERIFY(bench.type(QByteArray::number(number) + " '" + QByteArray(195, 'X')));
    QCOMPARE(bench.answer("?FREE()"), QByteArray("24\r\nOK\r\n"));
    QCOMPARE(bench.answer("6 '" + QByteArray(20, 'Y')), QByteArray("Out of memory\r\n"));
    QCOMPARE(bench.answer("6 '" + QByteArray(19, 'Y')), QByteArray());
    QCOMPARE(bench.answer("?FREE()"), QByteArray("0\r\nOK\r\n"));
    QCOMPARE(bench.answer("5 '"), QByteArray());  // a shorter line in place of a longer one fits
    QCOMPARE(bench.sim.programText().count('\n'), 6);
}

void TestBoardSim::saveAndLoadKeepTheProgram()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 'HELLO"));
    QVERIFY(bench.type("20 ?1"));
    QCOMPARE(bench.answer("SAVE1"), QByteArray("Saved 16byte\r\nOK\r\n"));
    QCOMPARE(bench.answer("NEW"), QByteArray("OK\r\n"));
    QCOMPARE(bench.answer("LOAD 1"), QByteArray("Loaded 16byte\r\nOK\r\n"));
    QCOMPARE(bench.answer("LIST"), QByteArray("10 'HELLO\r\n20 ?1\r\nOK\r\n"));
    QCOMPARE(bench.answer("LOAD2"), QByteArray("File error\r\n"));
    QCOMPARE(bench.answer("SAVE4"), QByteArray("File error\r\n"));
    QCOMPARE(bench.answer("LRUN1"), QByteArray("1\r\nOK\r\n"));
}

void TestBoardSim::filesListsTheSlots()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 'GAME"));
    QVERIFY(bench.type("20 ?1"));
    QCOMPARE(bench.answer("SAVE 2"), QByteArray("Saved 16byte\r\nOK\r\n"));
    QCOMPARE(bench.answer("FILES0"), QByteArray("0\r\n1\r\n2 10 'GAME\r\n3\r\nOK\r\n"));
    QCOMPARE(bench.answer("FILES"), QByteArray("0\r\n1\r\n2 10 'GAME\r\n3\r\nOK\r\n"));
    QCOMPARE(bench.answer("FILES 2"), QByteArray("2 10 'GAME\r\n3\r\nOK\r\n"));
    QCOMPARE(bench.answer("Files1,2"), QByteArray("1\r\n2 10 'GAME\r\nOK\r\n"));
}

void TestBoardSim::filesCoversEepromSlots()
{
    BoardSim::Options eeprom;
    eeprom.eepromSlots = true;
    Bench bench(eeprom);
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.sim.setSlotImage(227, Image(Record(5, "'LAST"))));
    QCOMPARE(bench.answer("FILES 3,100"), QByteArray("3\r\n100\r\nOK\r\n"));
    QCOMPARE(bench.answer("FILES 227"), QByteArray("227 5 'LAST\r\nOK\r\n"));
    QCOMPARE(bench.sim.slotImage(99), QByteArray());
    QVERIFY(!bench.sim.setSlotImage(228, Image({})));
}

void TestBoardSim::slotImagesHaveTheBoardsLayout()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QCOMPARE(bench.sim.slotImage(0), QByteArray(1024, char(0xFF)));
    QVERIFY(bench.type("10 PRINT 1"));
    QVERIFY(bench.type("300 PRINT 12"));
    QVERIFY(bench.type("SAVE 0"));
    QCOMPARE(bench.sim.slotImage(0), Image(QByteArray("\x0A\x00\x08PRINT 1\x00\x00", 12)
                                           + QByteArray("\x2C\x01\x08PRINT 12\x00", 12)));
    QVERIFY(!bench.sim.setSlotImage(1, QByteArray(1023, char(0))));
    QVERIFY(bench.sim.setSlotImage(1, Image(Record(1, "?\"A\"") + Record(2, "END"))));
    QCOMPARE(bench.answer("LOAD1"), QByteArray("Loaded 16byte\r\nOK\r\n"));
    QCOMPARE(bench.sim.programText(), QByteArray("1 ?\"A\"\n2 END\n"));
}

// As the board's console build keeps its slots in files: SAVE writes the
// program only as far as it goes, and LOAD reads a file from its start, so
// a program behind erased bytes is not found.
void TestBoardSim::slotFilesAreKeptAsTheBoardKeepsThem()
{
    Bench bench;
    OPEN(bench);
    QVERIFY(bench.type("10 PRINT 1"));
    QVERIFY(bench.type("300 PRINT 12"));
    QVERIFY(bench.type("SAVE 0"));
    const QByteArray saved = QByteArray("\x0A\x00\x08PRINT 1\x00\x00", 12) + QByteArray("\x2C\x01\x08PRINT 12\x00", 12);
    QCOMPARE(bench.sim.slotFile(0).toHex(), saved.toHex());
    QVERIFY(bench.sim.setSlotFile(1, Record(7, "?\"A\"") + Record(8, "END")));
    QVERIFY(bench.type("LOAD 1"));
    QCOMPARE(bench.sim.programText(), QByteArray("7 ?\"A\"\n8 END\n"));
    QVERIFY(bench.sim.setSlotFile(2, QByteArray(1000, char(0xFF)) + Record(9, "END")));
    QVERIFY(bench.type("LOAD 2"));
    QCOMPARE(bench.sim.programText(), QByteArray());
}

void TestBoardSim::anImageOutOfOrderLoadsEmptyAndSilently()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("5 A=1"));
    QVERIFY(bench.sim.setSlotImage(3, Image(Record(20, "B=2") + Record(10, "C=3"))));
    QCOMPARE(bench.answer("LOAD 3"), QByteArray("OK\r\n"));
    QCOMPARE(bench.sim.programText(), QByteArray());
}

// Each file the board's firmware saved or was given, loaded as its own LOAD
// took it: the bytes it named, or nothing and no word where it refused the
// file (a first line number FF FF, which is below every line), and FREE()
// after it. An erased file, every byte FF, is the empty program.
void TestBoardSim::slotFilesLoadAsTheBoardsLoadTakesThem_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : BoardCaseNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestBoardSim::slotFilesLoadAsTheBoardsLoadTakesThem()
{
    QFETCH(QString, name);
    const BoardCase board = BoardCaseNamed(name);
    QCOMPARE(board.name, name);
    Bench bench;
    OPEN(bench);
    QVERIFY(bench.type("5 A=1"));
    QVERIFY(bench.sim.setSlotFile(1, board.file));
    // Line ends aside: the board's console build ends its lines in LF alone.
    const QByteArray said = board.loaded ? "Loaded " + QByteArray::number(board.loadedBytes) + "byte\n" : QByteArray();
    QCOMPARE(bench.answer("LOAD 1").replace('\r', QByteArray()), said + "OK\n");
    QCOMPARE(bench.answer("?FREE()").replace('\r', QByteArray()), QByteArray::number(board.free) + "\nOK\n");
}

// The board saves the empty program as a file of no bytes, which loads
// again; only a slot never saved is a "File error".
void TestBoardSim::theEmptyProgramSavedLoadsAsItIs()
{
    Bench bench;
    OPEN(bench);
    // Line ends aside: the board's console build ends its lines in LF alone.
    QCOMPARE(bench.answer("NEW").replace('\r', QByteArray()), QByteArray("OK\n"));
    QCOMPARE(bench.answer("SAVE 1").replace('\r', QByteArray()), QByteArray("Saved 0byte\nOK\n"));
    QVERIFY(bench.type("5 A=1"));
    QCOMPARE(bench.answer("LOAD 1").replace('\r', QByteArray()), QByteArray("Loaded 0byte\nOK\n"));
    QCOMPARE(bench.answer("?FREE()").replace('\r', QByteArray()), QByteArray("1024\nOK\n"));
}

void TestBoardSim::programsRun()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"10 FOR I=1 TO 3", "20 ?I;:IF I=2 THEN ?\"!\";", "30 ?", "40 NEXT", "50 GOSUB 70",
                             "60 END", "70 PRINT \"SUB\":RETURN"})
        QVERIFY(bench.type(line));
    QCOMPARE(bench.answer("RUN"), QByteArray("1\r\n2!\r\n3\r\nSUB\r\nOK\r\n"));
    QVERIFY(bench.type("65 FOO"));
    QVERIFY(bench.type("60 GOTO 65"));
    QCOMPARE(bench.answer("RUN"), QByteArray("1\r\n2!\r\n3\r\nSUB\r\nSyntax error in 65\r\n65 FOO\r\n"));
}

void TestBoardSim::aProgramsLinesStandInTheBoardsMemory()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    // Line 10 from #C00: its number, its length 8 and its text from #C03.
    for (const char* line : {"10 A=\"HELLO", "20 ?A;\" \";LEN(A);\" \";PEEK(#C02);\" \";PEEK(#C03)"})
        QVERIFY(bench.type(line));
    QCOMPARE(bench.answer("RUN"), QByteArray("3078 5 8 65\r\nOK\r\n"));
}

void TestBoardSim::escBreaksARunningProgram()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 GOTO 10"));
    bench.write("RUN\n");
    QTRY_VERIFY(bench.sim.received().endsWith("RUN\n") && bench.sim.isBusy());
    QTest::qWait(50);
    QVERIFY(bench.sim.isBusy());
    bench.write("\x1B");
    QTRY_VERIFY(bench.fromBoard.endsWith("Break in 10\r\n10 GOTO 10\r\n"));
    QVERIFY(!bench.sim.isBusy());
}

// As the board's firmware answers them.
void TestBoardSim::anErrorInAProgramNamesAndListsItsLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("division by zero") << QByteArray("10 ?1/0") << QByteArray("Divide by 0 in 10\r\n10 ?1/0\r\n");
    QTest::newRow("a GOSUB too deep") << QByteArray("10 GOSUB 10")
                                      << QByteArray("Stack overflow in 10\r\n10 GOSUB 10\r\n");
}

void TestBoardSim::anErrorInAProgramNamesAndListsItsLine()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, answer);
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type(line));
    QCOMPARE(bench.answer("RUN"), answer);
}

// The board echoes no key while a program runs: INKEY() takes it.
void TestBoardSim::inkeyTakesAKeyTypedWhileTheProgramRuns()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"10 K=INKEY():IF K=0 GOTO 10", "20 ?K"})
        QVERIFY(bench.type(line));
    bench.write("RUN\n");
    QTRY_VERIFY(bench.sim.received().endsWith("RUN\n") && bench.sim.isBusy());
    bench.write("Q");
    QTRY_VERIFY(bench.fromBoard.endsWith("OK\r\n"));
    QVERIFY(bench.fromBoard.endsWith("RUN\r\n81\r\nOK\r\n"));
}

// The line a line end runs is the one the board's screen reads there, as the
// board's firmware stores these lines.
void TestBoardSim::aLineEndRunsTheLineTheScreenReads_data()
{
    QTest::addColumn<QByteArrayList>("lines");  // each typed with its line end
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("Up to a listed row enters it again, and the next line joins the row below")
        << QByteArrayList{"500 ?5", "600 ?6", "LIST", "\x1e\x1e\x1e", "10 PRINT 1"}
        << QByteArray("10 PRINT 1600 ?6\n500 ?5\n600 ?6\n");
    QTest::newRow("a line typed after a listing joins the row of its OK")
        << QByteArrayList{"500 ?5", "600 ?6", "LIST", "\x1e\x1e", "20 PRINT 2"}
        << QByteArray("20 PRINT 2OK\n500 ?5\n600 ?6\n");
    QTest::newRow("a program's LC left the cursor on its output")
        << QByteArrayList{"1 CLS:LC 0,5:?\"SCORE\";:LC 0,4", "RUN", "10 PRINT 1"}
        << QByteArray("1 CLS:LC 0,5:?\"SCORE\";:LC 0,4\n10 PRINT 1SCORE\n");
    QTest::newRow("a command's output over a typed row")
        << QByteArrayList{"CLS", "1 '3456", "LC 0,1:?\"7\";:LC 0,3", "\x1e\x1e\x1e"}
        << QByteArray("1 '3456\n7 '3456\n");
}

void TestBoardSim::aLineEndRunsTheLineTheScreenReads()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(QByteArray, stored);
    Bench bench;
    OPEN(bench);
    for (const QByteArray& line : lines)
        QVERIFY(bench.type(line));
    QTRY_COMPARE(bench.sim.programText(), stored);
}

// The answer is read from the screen where INPUT started, the keys edit it
// as the board's INPUT does; each is echoed, and INPUT's line end follows.
void TestBoardSim::inputTakesTheAnswerTypedOnTheScreen_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("a number") << QByteArray("21\n") << QByteArray("N?21\r\n21\r\nOK\r\n");
    QTest::newRow("CR ends the answer") << QByteArray("21\r") << QByteArray("N?21\r\n21\r\nOK\r\n");
    QTest::newRow("an empty answer is 0") << QByteArray("\n") << QByteArray("N?\r\n0\r\nOK\r\n");
    QTest::newRow("an expression") << QByteArray("3*7\n") << QByteArray("N?3*7\r\n21\r\nOK\r\n");
    QTest::newRow("what follows the number is left") << QByteArray("12X\n") << QByteArray("N?12X\r\n12\r\nOK\r\n");
    QTest::newRow("Backspace and Left do nothing at the answer's start")
        << QByteArray("\b\x1c" "5\n") << QByteArray("N?\b\x1c" "5\r\n5\r\nOK\r\n");
    QTest::newRow("Left then a key types before the answer")
        << QByteArray("5\x1c" "9\n") << QByteArray("N?5\x1c" "9\r\n95\r\nOK\r\n");
}

void TestBoardSim::inputTakesTheAnswerTypedOnTheScreen()
{
    QFETCH(QByteArray, keys);
    QFETCH(QByteArray, answer);
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 INPUT \"N?\",A:?A"));
    bench.write("RUN\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("RUN\r\nN?"));
    QTest::qWait(50);
    QVERIFY(bench.sim.isBusy());
    bench.write(keys);
    QTRY_VERIFY(bench.fromBoard.endsWith("OK\r\n"));
    QCOMPARE(bench.fromBoard.mid(bench.fromBoard.indexOf("RUN\r\n") + 5), answer);
    QVERIFY(!bench.sim.isBusy());
}

void TestBoardSim::keysTypedWithRunWaitForInput()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 INPUT A:INPUT B:?A+B"));
    bench.write("RUN\n3\n4\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("OK\r\n"));
    QVERIFY2(bench.fromBoard.endsWith("RUN\r\n?3\r\n?4\r\n7\r\nOK\r\n"), bench.fromBoard.constData());
}

void TestBoardSim::escStopsAProgramWaitingInInput()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 INPUT A"));
    bench.write("RUN\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("RUN\r\n?"));
    bench.write("5\x1B");
    QTRY_VERIFY(bench.fromBoard.endsWith("?5Break in 10\r\n10 INPUT A\r\n"));
    QVERIFY(!bench.sim.isBusy());
}

// Keys typed on the board's own keyboard stay on its screen, and the PC sees
// no echo of them, from the simulator's BASIC and from a relayed program that
// echoes what it is given.
void TestBoardSim::keysTypedOnTheBoardEditItsScreenUnechoed_data()
{
    QTest::addColumn<bool>("relayed");
    QTest::newRow("the simulator's BASIC") << false;
    QTest::newRow("a relayed program") << true;
}

void TestBoardSim::keysTypedOnTheBoardEditItsScreenUnechoed()
{
    QFETCH(bool, relayed);
    if (relayed)
        qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit());
    Bench bench;
    OPEN(bench);
    if (!relayed)
        BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    bench.sim.typeOnBoardKeyboard("5");
    QCOMPARE(bench.sim.screen().rowText(BoardScreen::kRows - 1), QByteArray("5"));
    QVERIFY(bench.type("10 PRINT 1"));
    QTRY_COMPARE(bench.sim.programText(), QByteArray("510 PRINT 1\n"));
    QTest::qWait(100);
    QCOMPARE(bench.fromBoard, QByteArray("10 PRINT 1\r\n"));
}

void TestBoardSim::keysTypedOnTheBoardAnswerInputAndRunTheirLine()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 INPUT \"N?\",A:?A*2"));
    bench.write("RUN\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("RUN\r\nN?"));
    bench.sim.typeOnBoardKeyboard("21\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("OK\r\n"));
    QVERIFY2(bench.fromBoard.endsWith("RUN\r\nN?\r\n42\r\nOK\r\n"), bench.fromBoard.constData());
    bench.sim.typeOnBoardKeyboard("?7\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("42\r\nOK\r\n7\r\nOK\r\n"));
    QCOMPARE(bench.sim.received(), QByteArray("10 INPUT \"N?\",A:?A*2\nRUN\n"));
}

void TestBoardSim::theCharacterExportProgramPrintsThePatterns()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"5 CLS", "10 FOR I=0 TO #7FF", "20 ?PEEK(I)", "30 NEXT", "40 WAIT(60)", "50 END"})
        QVERIFY(bench.type(line));
    QByteArray expected;
    for (const char byte : bench.sim.characterPatterns())
        expected += QByteArray::number(quint8(byte)) + "\r\n";
    QCOMPARE(bench.sim.characterPatterns().size(), 2048);
    QCOMPARE(bench.answer("RUN"), expected + "OK\r\n");
}

void TestBoardSim::aDirectModeLoopPrintsThePatternsAndStoresNothing()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 PRINT 1"));
    QByteArray expected;
    for (const char byte : bench.sim.characterPatterns())
        expected += QByteArray::number(quint8(byte)) + "\r\n";
    QCOMPARE(bench.answer("FOR I=0 TO #7FF:?PEEK(I):NEXT"), expected + "OK\r\n");
    QCOMPARE(bench.sim.programText(), QByteArray("10 PRINT 1\n"));
}

void TestBoardSim::theLatteShellPrintsFilesAndItsPrompt_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("a stored file, its last line ended") << QByteArray("cat @3") << QByteArray("LED 1\r\nWAIT 60\r\nlash> ");
    QTest::newRow("the program in memory") << QByteArray("cat .") << QByteArray("print(1)\r\nlash> ");
    QTest::newRow("an empty file") << QByteArray("cat @0") << QByteArray("lash> ");
    QTest::newRow("a missing file") << QByteArray("cat @9") << QByteArray("cat: @9: No such file\r\nlash> ");
    QTest::newRow("an empty line") << QByteArray("") << QByteArray("lash> ");
    QTest::newRow("another command") << QByteArray("ls") << QByteArray("lash: ls: not found\r\nlash> ");
}

void TestBoardSim::theLatteShellPrintsFilesAndItsPrompt()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, answer);
    BoardSim::Options latte;
    latte.latteShell = true;
    Bench bench(latte);
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    bench.sim.setLatteFile("@3", "LED 1\nWAIT 60");
    bench.sim.setLatteFile(".", "print(1)\r\n");
    bench.sim.setLatteFile("@0", "");
    QCOMPARE(bench.answer(command), answer);
}

// "cat uart > ." reads everything into the file, lines that would be
// commands included, echoing nothing; code 4 closes it and brings the prompt.
void TestBoardSim::theLatteShellReadsAnUploadUpToCodeFour()
{
    BoardSim::Options latte;
    latte.latteShell = true;
    Bench bench(latte);
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QCOMPARE(bench.answer("cat uart > ."), QByteArray());
    const qsizetype start = bench.fromBoard.size();
    bench.write("if(flash>0) led(1);\ncat @3\n\x04");
    QTRY_COMPARE_WITH_TIMEOUT(bench.sim.latteFile("."), QByteArray("if(flash>0) led(1);\ncat @3\n"), kWaitMs);
    QVERIFY(bench.settle());
    QCOMPARE(bench.fromBoard.mid(start), BoardLatteShell::kPrompt);
    QCOMPARE(bench.answer("cat ."), QByteArray("if(flash>0) led(1);\r\ncat @3\r\nlash> "));
}

void TestBoardSim::sendingTooFastLosesBytes()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    const QByteArray lines = "10 'AAAAAAAAAAAAAAA\n20 'BBBBBBBBBBBBBBB\n30 'CCCCCCCCCCCCCCC\n";
    bench.write(lines);
    QTRY_VERIFY(bench.sim.received() == lines && !bench.sim.isBusy());
    // The first line is taken; of the rest only an input buffer's worth is kept.
    QCOMPARE(bench.sim.lostBytes(), int(lines.size()) - 20 - 16);
    QCOMPARE(bench.sim.programText(), QByteArray("10 'AAAAAAAAAAAAAAA\n"));
}

void TestBoardSim::pacedSendingLosesNothing()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    for (const char* line : {"10 'AAAAAAAAAAAAAAA", "20 'BBBBBBBBBBBBBBB", "30 'CCCCCCCCCCCCCCC"})
        QVERIFY(bench.type(line));
    QCOMPARE(bench.sim.lostBytes(), 0);
    QCOMPARE(bench.sim.programText(), QByteArray("10 'AAAAAAAAAAAAAAA\n20 'BBBBBBBBBBBBBBB\n30 'CCCCCCCCCCCCCCC\n"));
}

void TestBoardSim::arrivalTimesShowPauses()
{
    Bench bench;
    OPEN(bench);
    bench.write("AB");
    QTRY_COMPARE(bench.sim.received(), QByteArray("AB"));
    QTest::qWait(100);
    bench.write("C");
    QTRY_COMPARE(bench.sim.received(), QByteArray("ABC"));
    const QList<qint64> times = bench.sim.receivedTimes();
    QCOMPARE(times.size(), 3);
    QVERIFY2(times[2] - times[1] >= 100, qPrintable(QString::number(times[2] - times[1])));
    QVERIFY(times[0] <= times[1]);
    bench.sim.clearLogs();
    QCOMPARE(bench.sim.received(), QByteArray());
    QCOMPARE(bench.sim.receivedTimes().size(), 0);
}

void TestBoardSim::sendFromBoardPassesEveryByte()
{
    Bench bench;
    OPEN(bench);
    QByteArray every;
    for (int code = 0; code < 256; ++code)
        every += char(code);
    const QByteArray flood = every.repeated(64);
    bench.sim.sendFromBoard(flood);
    QTRY_COMPARE(bench.fromBoard.size(), flood.size());
    QCOMPARE(bench.fromBoard, flood);
    QCOMPARE(bench.sim.sent(), flood);
}

void TestBoardSim::unplugMakesThePortFail()
{
    Bench bench;
    OPEN(bench);
    QSet<QSerialPort::SerialPortError> errors;
    QObject::connect(&bench.port, &QSerialPort::errorOccurred, &bench.port,
                     [&errors](QSerialPort::SerialPortError error) { errors.insert(error); });
    bench.sim.unplug();
    // A hung-up terminal reads as its end, which QSerialPort reports as a
    // ReadError or a ResourceError (it reads errno after a read that set none)...
    QTRY_VERIFY(errors.contains(QSerialPort::ReadError) || errors.contains(QSerialPort::ResourceError));
    // ...and a write finds the port gone.
    bench.port.write("X");
    QTRY_VERIFY(errors.contains(QSerialPort::ResourceError));
    bench.port.close();
    bench.sim.sendFromBoard("after");
    QCOMPARE(bench.sim.sent(), QByteArray());
}

void TestBoardSim::unplugHangsUpWhileAChildProcessRuns()
{
    Bench bench;
    OPEN(bench);
    QProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(child.waitForStarted());
    QSet<QSerialPort::SerialPortError> errors;
    QObject::connect(&bench.port, &QSerialPort::errorOccurred, &bench.port,
                     [&errors](QSerialPort::SerialPortError error) { errors.insert(error); });
    bench.sim.unplug();
    bench.port.write("X");
    QTRY_VERIFY(errors.contains(QSerialPort::ResourceError));
    bench.port.close();
    child.kill();
    child.waitForFinished();
}

void TestBoardSim::aRunningProgramWaitsForThePortToRead()
{
    Bench bench;
    OPEN(bench);
    BOARDSIM_SKIP_WHEN_RELAYING(bench.sim);
    QVERIFY(bench.type("10 ?\"0123456789ABCDEF\":GOTO 10"));
    bench.port.setReadBufferSize(1);
    QObject::disconnect(&bench.port, &QSerialPort::readyRead, nullptr, nullptr);
    bench.write("RUN\n");
    QTest::qWait(300);
    QVERIFY(bench.sim.isBusy());
    QVERIFY2(bench.sim.sent().size() < 64 * 1024, qPrintable(QString::number(bench.sim.sent().size())));
    bench.write("\x1B");
    QTRY_VERIFY(bench.sim.sent().endsWith("Break in 10\r\n10 ?\"0123456789ABCDEF\":GOTO 10\r\n"));
}

void TestBoardSim::aPortOpenedAgainFindsTheBoard()
{
    Bench bench;
    OPEN(bench);
    bench.port.close();
    bench.sim.sendFromBoard("while closed");
    QVERIFY(bench.port.open(QIODevice::ReadWrite));
    bench.write("NEW\n");
    QTRY_VERIFY(bench.sim.received() == "NEW\n");
    QTRY_VERIFY(bench.fromBoard.contains("NEW\r\n"));
}

// Unplugged, the board runs on with the line it was typing; plugged in
// again it has a port again, under the name it had when it keeps it (a
// pseudo-terminal of its own otherwise, whose name the system may give anew).
void TestBoardSim::aBoardPluggedInAgainKeepsWhatItWasTyping_data()
{
    QTest::addColumn<bool>("keepsPortName");
    QTest::newRow("under the same name") << true;
    QTest::newRow("on a pseudo-terminal of its own") << false;
}

void TestBoardSim::aBoardPluggedInAgainKeepsWhatItWasTyping()
{
    QFETCH(bool, keepsPortName);
    BoardSim::Options options;
    options.keepsPortName = keepsPortName;
    Bench bench(options);
    OPEN(bench);
    const QString name = bench.sim.portPath();
    bench.write("10 PR");
    QTRY_COMPARE(bench.sim.received(), QByteArray("10 PR"));
    bench.sim.unplug();
    bench.port.close();
    QVERIFY2(bench.sim.plugIn(), qPrintable(bench.sim.errorString()));
    if (keepsPortName)
        QCOMPARE(bench.sim.portPath(), name);
    bench.port.setPortName(bench.sim.portPath());
    QVERIFY2(bench.port.open(QIODevice::ReadWrite), qPrintable(bench.port.errorString()));
    QVERIFY(bench.type("INT 5"));
    QTRY_COMPARE_WITH_TIMEOUT(bench.sim.programText(), QByteArray("10 PRINT 5\n"), kWaitMs);
}

void TestBoardSim::relayPassesBytesToTheProgram_data()
{
    QTest::addColumn<QByteArray>("command");  // %1: the stand-in
    QTest::addColumn<QByteArray>("arguments");
    QTest::newRow("the program alone") << QByteArray("%1") << QByteArray();
    QTest::newRow("arguments are split on blanks") << QByteArray("  %1   --keymapus  x ")
                                                   << QByteArray("--keymapus\nx\n");
}

void TestBoardSim::relayPassesBytesToTheProgram()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, arguments);
    QTemporaryDir folder;
    const QString argumentsFile = folder.filePath(QStringLiteral("arguments"));
    qputenv(kArgumentsVariable, argumentsFile.toLocal8Bit());
    qputenv(kRelayVariable, command.replace("%1", BuildPaths::EmuStandIn().toLocal8Bit()));
    Bench bench;
    OPEN(bench);
    QVERIFY(bench.sim.isRelaying());
    bench.write("?2\n");
    QTRY_COMPARE(bench.fromBoard, QByteArray("?2\r\n2\nOK\n"));
    QFile given(argumentsFile);
    QVERIFY(given.open(QIODevice::ReadOnly));
    QCOMPARE(given.readAll(), arguments);
}

// Bytes that come while the board is busy wait in its small buffer, or are
// lost, before the program sees them, as with the simulator's own BASIC.
void TestBoardSim::relayKeepsTheInputBuffer()
{
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit());
    BoardSim::Options quiet;
    quiet.echo = false;
    Bench bench(quiet);
    OPEN(bench);
    bench.write("10 ?1\n20 '" + QByteArray(17, 'B') + '\n');
    QTRY_VERIFY(bench.sim.received().size() == 28 && !bench.sim.isBusy());
    QCOMPARE(bench.sim.lostBytes(), 6);
    bench.write("\n");
    QTRY_COMPARE(bench.sim.programText(), "10 ?1\n20 '" + QByteArray(12, 'B') + '\n');
    QCOMPARE(bench.fromBoard, QByteArray());
}

// A board program echoes what it is given, as the board does: the line shows
// the simulator's echo alone (none with echo off), then the program's answer.
void TestBoardSim::aRelayedBoardProgramEchoesOnce_data()
{
    QTest::addColumn<bool>("echo");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("fromBoard");
    QTest::newRow("echo on") << true << QByteArray("?1\n") << QByteArray("?1\r\n1\nOK\n");
    QTest::newRow("echo off") << false << QByteArray("?1\n") << QByteArray("1\nOK\n");
    QTest::newRow("a backspace") << true << QByteArray("?12\b\n") << QByteArray("?12\b\r\n1\nOK\n");
    QTest::newRow("control keys") << true << QByteArray("\x1b\x14?1\n") << QByteArray("\x1b\x14?1\r\n1\nOK\n");
    QTest::newRow("a bare line end") << true << QByteArray("\n?1\n") << QByteArray("\r\n?1\r\n1\nOK\n");
}

void TestBoardSim::aRelayedBoardProgramEchoesOnce()
{
    QFETCH(bool, echo);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, fromBoard);
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit());
    BoardSim::Options options;
    options.echo = echo;
    Bench bench(options);
    OPEN(bench);
    bench.write(typed);
    QTRY_COMPARE(bench.fromBoard, fromBoard);
    QTest::qWait(100);
    QCOMPARE(bench.fromBoard, fromBoard);
}

// A board takes the next line only when it has answered the last, so the
// echo of a line comes after the answer to the line before, also from a
// program that is slower over a line than the simulator (typed in one go,
// the second line waits in the simulator's buffer only for its line time).
void TestBoardSim::aRelayedBoardProgramAnswersBeforeTheNextLineIsEchoed_data()
{
    QTest::addColumn<bool>("echo");
    QTest::addColumn<QByteArray>("fromBoard");
    QTest::newRow("echo on") << true << QByteArray("?1\r\n1\nOK\n?2\r\n2\nOK\n");
    QTest::newRow("echo off") << false << QByteArray("1\nOK\n2\nOK\n");
}

void TestBoardSim::aRelayedBoardProgramAnswersBeforeTheNextLineIsEchoed()
{
    QFETCH(bool, echo);
    QFETCH(QByteArray, fromBoard);
    constexpr int kProgramLineMs = 100;
    BoardSim::Options options;
    options.echo = echo;
    options.lineProcessingMs = 1;
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit() + " --line-ms "
                                + QByteArray::number(kProgramLineMs));
    Bench bench(options);
    OPEN(bench);
    bench.write("?1\n?2\n");
    QTRY_COMPARE(bench.fromBoard, fromBoard);
    QTest::qWait(100);
    QCOMPARE(bench.fromBoard, fromBoard);
}

// A board program greets with a banner, may end its lines with LF alone and
// may not echo: the port sees none of the greeting, the simulator's echo
// once, the program's answers as it gives them; its listing comes all the same.
void TestBoardSim::aRelayedBoardProgramIsReadHoweverItAnswers_data()
{
    QTest::addColumn<QByteArray>("arguments");
    QTest::newRow("a program that echoes") << QByteArray();
    QTest::newRow("a program that does not echo") << QByteArray(" --no-echo");
}

void TestBoardSim::aRelayedBoardProgramIsReadHoweverItAnswers()
{
    QFETCH(QByteArray, arguments);
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit() + arguments);
    Bench bench;
    OPEN(bench);
    bench.write("?1\n");
    QTRY_COMPARE(bench.fromBoard, QByteArray("?1\r\n1\nOK\n"));
    bench.write("10 ?1\n");
    QTRY_COMPARE(bench.sim.programText(), QByteArray("10 ?1\n"));
    bench.write("?2\n");
    QTRY_COMPARE(bench.fromBoard, QByteArray("?1\r\n1\nOK\n10 ?1\r\n?2\r\n2\nOK\n"));
    QTest::qWait(100);
    QCOMPARE(bench.fromBoard, QByteArray("?1\r\n1\nOK\n10 ?1\r\n?2\r\n2\nOK\n"));
}

// The listing a test reads is asked of the relayed program, and its answer
// never reaches the port.
void TestBoardSim::aRelayedBoardProgramListsItsProgram()
{
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit());
    Bench bench;
    OPEN(bench);
    bench.write("10 ?1\n");
    QTRY_VERIFY(bench.sim.received().size() == 6 && !bench.sim.isBusy());
    bench.write("20000 REM\n");
    QTRY_COMPARE(bench.sim.programText(), QByteArray("10 ?1\n20000 REM\n"));
    QTest::qWait(100);
    QCOMPARE(bench.fromBoard, QByteArray("10 ?1\r\n20000 REM\r\n"));
}

// The listing is asked on a cleared screen: the questions do not join the
// row the relayed program's cursor stands on.
void TestBoardSim::aRelayedBoardProgramListsItsProgramWhereverItsCursorStands()
{
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit());
    Bench bench;
    OPEN(bench);
    for (const char* line : {"500 ?5", "600 ?6", "LIST", "\x1e\x1e\x1e"})
        QVERIFY(bench.type(line));
    QTRY_COMPARE(bench.sim.programText(), QByteArray("500 ?5\n600 ?6\n"));
    QVERIFY(bench.type("?7"));
    QTRY_VERIFY(bench.fromBoard.endsWith("?7\r\n7\nOK\n"));
}

// The stand-in's INPUT echoes the answer's keys and prints its line end in
// place of the line end's echo, as the simulator's own BASIC does.
void TestBoardSim::aRelayedProgramWaitingInInputTakesTheAnswer()
{
    qputenv(kRelayVariable, BuildPaths::EmuStandIn().toLocal8Bit());
    Bench bench;
    OPEN(bench);
    QVERIFY(bench.type("10 INPUT \"N?\",A:?A*2"));
    bench.write("RUN\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("RUN\r\nN?"));
    bench.write("2\b21\n");
    QTRY_VERIFY(bench.fromBoard.endsWith("OK\n"));
    QCOMPARE(bench.fromBoard.mid(bench.fromBoard.indexOf("RUN")), QByteArray("RUN\r\nN?2\b21\r\n42\nOK\n"));
    QTRY_COMPARE(bench.sim.programText(), QByteArray("10 INPUT \"N?\",A:?A*2\n"));
}

// A program that does not answer as a board does: the listing asked of it
// gives what went wrong and what it sent, at once from then on. This one
// greets, then says the second question back and ends.
void TestBoardSim::aRelayedProgramThatDoesNotAnswerSaysWhatItSent()
{
    QTemporaryDir folder;
    const QString script = WriteScript(folder, "read question; printf '23456\\nOK\\n'\n"
                                               "read question; read list; printf '%s\\n' \"$list\"\n");
    qputenv(kRelayVariable, "sh " + script.toLocal8Bit());
    Bench bench;
    OPEN(bench);
    const QByteArray failure = bench.sim.programText();
    QVERIFY2(failure.contains("did not answer LIST 0,32767 (it ended)")
                 && failure.contains("it sent: \"LIST 0,32767\\n\""),
             failure.constData());
    QCOMPARE(bench.sim.programText(), failure);
}

// The port is handed over only once the program has greeted: one that ends
// before it answers fails the start, saying what it sent.
void TestBoardSim::aRelayedProgramThatDoesNotGreetFailsTheStart()
{
    qputenv(kRelayVariable, "head -n 1");
    BoardSim sim;
    QVERIFY(!sim.start());
    QVERIFY2(sim.errorString().contains("did not answer ?12345+11111 (it ended)")
                 && sim.errorString().contains("it sent: \"?12345+11111\\n\""),
             qPrintable(sim.errorString()));
}

// A board's console build keeps its slots as files in its working folder:
// two relayed programs side by side never share one, nor the tests' folder.
// This board program lists its working folder as its program.
void TestBoardSim::relayedProgramsKeepTheirFilesApart()
{
    QTemporaryDir folder;
    const QString script = WriteScript(folder, kFolderListingBoard);
    qputenv(kRelayVariable, "sh " + script.toLocal8Bit());
    Bench first;
    OPEN(first);
    Bench second;
    OPEN(second);
    const QByteArray firstFolder = first.sim.programText();
    const QByteArray secondFolder = second.sim.programText();
    QVERIFY2(firstFolder.startsWith("1 /"), firstFolder.constData());
    QVERIFY2(firstFolder != secondFolder, secondFolder.constData());
    QVERIFY(firstFolder != "1 " + QDir::currentPath().toLocal8Bit() + '\n');
}

void TestBoardSim::aMissingRelayProgramFailsTheStart()
{
    qputenv(kRelayVariable, "/nonexistent/board-program --port x");
    BoardSim sim;
    QVERIFY(!sim.start());
    QVERIFY2(sim.errorString().contains("/nonexistent/board-program"), qPrintable(sim.errorString()));
}

// The board's true state is where it waits for a key, whatever its output
// shows: at its prompt, in INPUT, or running a program (one that waits for
// a key in INKEY() too), for the simulator's BASIC, a relayed stand-in that
// echoes or not, and the board's console build when HALVICK_BOARD_COMMAND
// names it (skipped otherwise).
void TestBoardSim::theTrueStateIsWhereTheBoardWaits_data()
{
    QTest::addColumn<QByteArray>("board");  // the relayed program; empty: the simulator's BASIC
    const QByteArray standIn = BuildPaths::EmuStandIn().toLocal8Bit();
    QTest::newRow("the simulator's BASIC") << QByteArray();
    QTest::newRow("the stand-in") << standIn;
    QTest::newRow("the stand-in echoing nothing") << standIn + " --no-echo";
    QTest::newRow("the board's console build") << mOuterRelay;
}

void TestBoardSim::theTrueStateIsWhereTheBoardWaits()
{
    QFETCH(QByteArray, board);
    if (QByteArray(QTest::currentDataTag()) == "the board's console build" && board.isEmpty())
        QSKIP("HALVICK_BOARD_COMMAND names no board's console build");
    if (board.isEmpty())
        qunsetenv(kRelayVariable);
    else
        qputenv(kRelayVariable, board);
    Bench bench;
    OPEN(bench);
    QCOMPARE(bench.sim.isRelaying(), !board.isEmpty());
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::AtPrompt);
    QVERIFY(bench.type("NEW"));
    QVERIFY(bench.type("10 INPUT A:?A*2"));
    bench.write("?1");  // typed, not yet entered
    QTRY_VERIFY(bench.sim.received().endsWith("?1"));
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::AtPrompt);
    bench.write("\b\bRUN\n");  // taken back, RUN typed
    QTRY_VERIFY2(bench.fromBoard.endsWith("RUN\r\n?"), bench.fromBoard.constData());
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::InInput);
    bench.write("2");
    QTRY_VERIFY(bench.fromBoard.endsWith("?2"));
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::InInput);
    bench.write("1\n");
    QTRY_VERIFY2(EndsWithOk(bench.fromBoard) && bench.fromBoard.contains("42"), bench.fromBoard.constData());
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::AtPrompt);
    // A program that runs until a key comes, waiting for one in INKEY()
    // on the console build.
    QVERIFY(bench.type("10 IF INKEY()=0 GOTO 10"));
    const qsizetype before = bench.fromBoard.size();
    bench.write("RUN\n");
    QTRY_VERIFY(bench.sim.received().endsWith("RUN\n"));
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::Running);
    bench.write("X");
    QTRY_VERIFY2(EndsWithOk(bench.fromBoard.mid(before)), bench.fromBoard.constData());
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::AtPrompt);
}

// A relayed program that reports nothing of its keys leaves its state untold.
void TestBoardSim::aRelayedProgramThatReportsNothingLeavesTheStateUntold()
{
    QTemporaryDir folder;
    qputenv(kRelayVariable, "sh " + WriteScript(folder, kFolderListingBoard).toLocal8Bit());
    Bench bench;
    OPEN(bench);
    QCOMPARE(bench.sim.steadyState(kWaitMs), BoardTrueState::Untold);
}

HALVICK_TEST_GUILESS_MAIN(TestBoardSim)
#include "tst_boardsim.moc"
