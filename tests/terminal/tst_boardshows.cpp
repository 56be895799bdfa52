// What the board shows decides what the terminal types next, through the
// real terminal window: a line corrected with Backspace or the line delete
// is read as the board's line editor holds it; a program's words that look
// like the board's own ending are not taken for it once the program goes on;
// a slow command or program is waited for however long it takes, with the
// line that waits shown and the user able to stop the send or have it typed
// as keys; where nothing tells, the user is asked before anything is typed.

#include "termwinbench.h"
#include "termwinroads.h"
#include "testmain.h"

#include "terminal/boardscreen.h"
#include "terminal/boardsequence.h"
#include "terminal/boardwaitbar.h"
#include "terminal/commandsequencer.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>

#include <optional>

using namespace TermWinRoads;

Q_DECLARE_METATYPE(MessageAnswer)

namespace {

// A program that gets INPUT's answer and prints it.
const QString kInputProgram = u"10 INPUT \"N?\",A:?\"A=\";A"_qs;

// A program that reads six keys with INKEY() and prints their codes.
const QStringList kKeysProgram{u"1 FOR I=0 TO 5"_qs, u"2 K=INKEY():IF K=0 GOTO 2"_qs, u"3 [I]=K:NEXT"_qs,
                               u"4 FOR I=0 TO 5:?[I];\",\";:NEXT:?"_qs};
const QString kHelloCodes = u"72,69,76,76,79,10,\nOK\n"_qs;

// Keys typed at the terminal's text view: Backspace as itself.
void TypeKeys(TermWin* window, const QString& keys)
{
    for (const QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(window->ResEF(), Qt::Key_Backspace);
        else if (key == u'\x18')
            window->core().TypeKeys("\x18", QString());
        else if (key == u'\n')
            QTest::keyClick(window->ResEF(), Qt::Key_Return);
        else
            QTest::keyClicks(window->ResEF(), QString(key));
    }
}

bool TypeProgram(TermWinBench& bench, const QStringList& lines)
{
    for (const QString& line : lines) {
        if (!bench.typeLine(line))
            return false;
    }
    return true;
}

// The board's program: the lines typed, then the text sent.
QByteArray Program(const QStringList& lines)
{
    return lines.join(u'\n').toLatin1() + '\n';
}

// Words a program may print that end the board's own lines.
const QStringList kBoardsWords{u"OK"_qs, u"LOOK"_qs, u"SCORE 10 OK"_qs, u"Take a Break"_qs,
                               u"Syntax error"_qs, u"Break in 10"_qs, u"1OK"_qs};

// A random session at the board through the terminal window: what it
// expects the board to hold and to print, in order.
class RandomSession {
public:
    RandomSession(TermWinBench& bench, quint32 seed) : mBench(bench), mRandom(seed) {}

    QString number() { return QString::number(mRandom.bounded(1, 30000)); }
    int pick(int count) { return int(mRandom.bounded(count)); }

    // Keys at the terminal for text, mistyped now and then and set right
    // with Backspace, or with junk first that the line delete takes away.
    void typeCorrected(const QString& text)
    {
        TermWin* window = mBench.terminal();
        if (pick(4) == 0) {
            TypeKeys(window, u"JUNK"_qs.left(1 + pick(4)));
            window->core().TypeKeys("\x18", QString());
        }
        for (const QChar key : text) {
            if (pick(5) == 0)
                TypeKeys(window, u"X"_qs + QString(u'\b'));
            TypeKeys(window, QString(key));
        }
        TypeKeys(window, u"\n"_qs);
    }

    // Line 1 of the program typed as it is, with nothing else after it.
    void typeLineOne(const QString& line)
    {
        QVERIFY(mBench.typeLine(line));
        program[1] = line.mid(2).toLatin1();
    }

    // A command sent with Send Clip: the board prints its number, and its
    // cursor then stands on the empty start of its last row.
    void sendCommand()
    {
        const QString value = number();
        SendUserText(mBench.terminal(), UserText::SendClip, u"?"_qs + value + u'\n');
        shown << u"\n"_qs + value + u"\nOK\n"_qs;
        QTRY_VERIFY_WITH_TIMEOUT(!mBench.terminal()->core().IsTyping(), TermWinBench::kWaitMs);
    }

    // A program line typed with corrections: its number.
    int typeProgramLine()
    {
        const int line = 100 + 10 * pick(90);
        const QByteArray text = "PRINT " + number().toLatin1();
        typeCorrected(QString::number(line) + u' ' + QString::fromLatin1(text));
        program[line] = text;
        return line;
    }

    // A command typed with corrections: the board prints its number.
    void typeCommand()
    {
        const QString value = number();
        typeCorrected(u"?"_qs + value);
        shown << u"\n"_qs + value + u"\nOK\n"_qs;
    }

    // Lines and commands given by a random road, blank lines among them.
    void sendText()
    {
        QStringList text;
        for (int count = 1 + pick(4); count > 0; --count) {
            switch (pick(4)) {
            case 0: {
                const int line = 1000 + 10 * pick(100);
                const QByteArray body = "PRINT \"" + number().toLatin1() + '"';
                text << QString::number(line) + u' ' + QString::fromLatin1(body);
                program[line] = body;
                break;
            }
            case 1: {
                const QString value = number();
                text << u"?"_qs + value;
                shown << u"\n"_qs + value + u"\nOK\n"_qs;
                break;
            }
            case 2:
                text << u"WAIT %1"_qs.arg(5 + pick(30));
                break;
            default:
                text << QString();
                break;
            }
        }
        SendUserText(mBench.terminal(), kUserTextRoads[pick(3)], text.join(u'\n') + u'\n');
    }

    // A program printing the board's words, then asking with INPUT: the
    // answer goes with RUN in one text, or after RUN typed.
    void runAskingProgram()
    {
        const QString line =
            u"1 ?\"%1\":INPUT \"N?\",A:?\"A=\";A:END"_qs.arg(kBoardsWords[pick(int(kBoardsWords.size()))]);
        typeLineOne(line);
        const QString answer = number();
        if (pick(2) == 0) {
            SendUserText(mBench.terminal(), kUserTextRoads[pick(3)], u"RUN\n"_qs + answer + u'\n');
        } else {
            TypeKeys(mBench.terminal(), u"RUN\n"_qs);
            QTRY_VERIFY_WITH_TIMEOUT(mBench.textView().endsWith(u"N?"_qs), TermWinBench::kWaitMs);
            SendUserText(mBench.terminal(), kUserTextRoads[pick(3)], answer + u'\n');
        }
        shown << u"A="_qs + answer + u"\nOK\n"_qs;
    }

    // A program printing, then waiting a while: lines given meanwhile land
    // once it has ended. (One that prints the board's own words and then
    // says nothing cannot be told from the board at its prompt.)
    void runWaitingProgram()
    {
        const QString line = u"1 ?\"SCORE %1\":WAIT %2:END"_qs.arg(number()).arg(10 + pick(40));
        typeLineOne(line);
        TypeKeys(mBench.terminal(), u"RUN\n"_qs);
        const int number = 2000 + 10 * pick(100);
        const QByteArray body = "PRINT " + QByteArray::number(number);
        SendUserText(mBench.terminal(), kUserTextRoads[pick(3)], QString::number(number) + u' ' + QString::fromLatin1(body) + u'\n');
        program[number] = body;
    }

    // A program reading three keys with INKEY(): the text sent to it waits
    // until the user has it typed as keys, and the program reads just those.
    void runReadingProgram()
    {
        const QStringList lines{u"1 FOR I=0 TO 2"_qs, u"2 K=INKEY():IF K=0 GOTO 2"_qs, u"3 [I]=K:NEXT"_qs,
                                u"4 ?[0];[1];[2]:END"_qs};
        for (const QString& line : lines) {
            mBench.typeLine(line);
            program[line.section(u' ', 0, 0).toInt()] = line.section(u' ', 1).toLatin1();
        }
        TypeKeys(mBench.terminal(), u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(mBench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        SendUserText(mBench.terminal(), kUserTextRoads[pick(3)], u"XYZ"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(mBench.terminal()->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        mBench.terminal()->WaitBar()->KeysPB()->click();
        shown << u"888990\nOK\n"_qs;
    }

    void reconnect()
    {
        TermWin* window = mBench.terminal();
        window->ConnectPB()->click();
        QVERIFY(mBench.connect());
    }

    // A program that prints the board's words and then ends, or stops on
    // an error: the text sent after it goes once the board's own ending
    // came.
    void runProgramEndingOnWords()
    {
        const QString words = kBoardsWords[pick(int(kBoardsWords.size()))];
        const QString line = pick(3) == 0 ? u"1 ?\"%1\":?1/0"_qs.arg(words) : u"1 ?\"%1\":END"_qs.arg(words);
        typeLineOne(line);
        TypeKeys(mBench.terminal(), u"RUN\n"_qs);
        sendText();
    }

    // A command typed while a program waits: the board runs it once the
    // program has ended, and the text sent after it goes after that.
    void typeAheadDuringAProgram()
    {
        const QString line = u"1 WAIT %1:?\"D%2\":END"_qs.arg(10 + pick(30)).arg(pick(100));
        typeLineOne(line);
        const QString value = number();
        TypeKeys(mBench.terminal(), u"RUN\n?"_qs + value + u'\n');
        shown << u"\n"_qs + value + u"\nOK\n"_qs;
        sendText();
    }

    // A program printing with no line end for a while: the lines sent
    // meanwhile wait until it has ended.
    void runUnfinishedLines()
    {
        const QString line = u"1 FOR I=1 TO %1:?\"*\";:WAIT 2:NEXT:?:END"_qs.arg(5 + pick(20));
        typeLineOne(line);
        TypeKeys(mBench.terminal(), u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(mBench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        sendText();
    }

    // Under OK2 the board says nothing when a program ends: the text sent
    // next is asked about, and typed as lines.
    void runQuietly()
    {
        QVERIFY(mBench.typeLine(u"OK2"_qs));
        const QString line = u"1 ?\"Q%1\":END"_qs.arg(pick(100));
        typeLineOne(line);
        QVERIFY(mBench.typeLine(u"RUN"_qs));
        const int number = 3000 + 10 * pick(100);
        program[number] = "PRINT 7";
        const QStringList toldBefore = mBench.told();
        mBench.messages.answers.enqueue(MessageAnswer::Action);
        SendUserText(mBench.terminal(), kUserTextRoads[pick(3)], QString::number(number) + u" PRINT 7\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!mBench.terminal()->core().IsTyping(), TermWinBench::kWaitMs);
        QCOMPARE(mBench.told(), toldBefore + QStringList{BoardSequence::UnsureQuestion()});
        QVERIFY(mBench.messages.answers.isEmpty());
        QVERIFY(mBench.typeLine(u"OK1"_qs));
    }

    // A listed line edited with the cursor keys at the terminal: the board
    // stores it as its screen shows it, and the next send asks nothing. The
    // line is one the program holds, or one typed just before LIST, which a
    // board that echoes nothing stores without a word.
    void editAListedLine(bool typedJustBefore)
    {
        if (!typedJustBefore && program.isEmpty())
            return;
        int line = typedJustBefore ? 0 : program.keys().at(pick(int(program.size())));
        if (!typedJustBefore && QByteArray::number(line).size() + 1 + program[line].size() >= BoardScreen::kColumns)
            return;  // a line over two rows
        // A command sent first puts the board's cursor on its last row; one
        // sent where the user was asked how (after a reconnect) empties the
        // line wherever it stands, and a second one does.
        for (qsizetype toldBefore = -1; toldBefore < mBench.told().size();) {
            toldBefore = mBench.told().size();
            sendCommand();
        }
        const qsizetype toldBefore = mBench.told().size();
        if (typedJustBefore)
            line = typeProgramLine();
        QVERIFY(mBench.typeLine(u"LIST %1,%1"_qs.arg(line)));
        TermWin* window = mBench.terminal();
        for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_End})
            QTest::keyClick(window->ResEF(), key);
        const char digit = char('0' + pick(10));
        TypeKeys(window, QString(QChar(digit)) + u'\n');
        program[line] += digit;
        // The cursor now stands on the listing's OK, which a line typed
        // there would join: a send, which empties its row first, comes next.
        const QString after = number();
        SendUserText(window, UserText::SendClip, u"?"_qs + after + u'\n');
        shown << u"\n"_qs + after + u"\nOK\n"_qs;
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QCOMPARE(mBench.told().size(), toldBefore);
    }

    // A program that prints one line past the board's screen many times
    // over and ends: the board's ending stands at that line's end, and the
    // text sent after it goes once it came.
    void printPastTheScreen()
    {
        const QString line = u"1 FOR I=1 TO %1:?\"ABCDEFGHIJ\";:NEXT:END"_qs.arg(103 + pick(100));
        typeLineOne(line);
        TypeKeys(mBench.terminal(), u"RUN\n"_qs);
        shown << u"HIJOK\n"_qs;
        sendText();
    }

    // Keys typed to a program that reads only the first of them: the board
    // runs what it left at its prompt once the program has ended (and a
    // board that echoes sends just that back).
    void readPartOfTheKeys()
    {
        const QString line = u"1 WAIT %1:K=INKEY():?K:END"_qs.arg(10 + pick(20));
        typeLineOne(line);
        const QString value = number();
        TypeKeys(mBench.terminal(), u"RUN\n5?"_qs + value + u'\n');
        shown << u"53\nOK\n"_qs << u"\n"_qs + value + u"\nOK\n"_qs;
        sendText();
    }

    // OK typed as a statement, which says nothing, then NEW, which says
    // OK: no answer is taken for the echo of an earlier line.
    void typeOkThenNew()
    {
        QVERIFY(mBench.typeLine(u"OK"_qs));
        QVERIFY(mBench.typeLine(u"NEW"_qs));
        program.clear();
        sendText();
    }

    // Keys left on the board's line when the connection ends: the next
    // connection to the port takes them back before the line typed next.
    // (A send first puts them on the empty last row: typed on a row that
    // still holds text, the command after them would join that text too.)
    void leaveKeysOverAReconnect()
    {
        sendCommand();
        TypeKeys(mBench.terminal(), u":2"_qs + QString::number(pick(10)));
        QVERIFY(mBench.settled());
        reconnect();
        typeCommand();
        sendText();
    }

    // Keys with no line end typed to a program that reads none: the board
    // takes them at its prompt after the program, where the send that
    // comes next empties the row before its line.
    void typeKeysWithoutALineEndToAProgram()
    {
        const QString line = u"1 WAIT %1:?\"D\":END"_qs.arg(10 + pick(30));
        typeLineOne(line);
        TypeKeys(mBench.terminal(), u"RUN\nXYZ"_qs);
        shown << u"D\nOK\n"_qs;
        sendText();
    }

    // What the board holds as it lists it.
    QByteArray listing() const
    {
        QByteArray text;
        for (auto line = program.constBegin(); line != program.constEnd(); ++line)
            text += QByteArray::number(line.key()) + ' ' + line.value() + '\n';
        return text;
    }

    QMap<int, QByteArray> program;
    QStringList shown;

private:
    TermWinBench& mBench;
    QRandomGenerator mRandom;
};

// How long a send may type nothing while the board, as it knows itself,
// waits at its prompt and says nothing, before it counts as waiting for
// what will never come. Longer than any pause the terminal makes of its own
// accord between two things it types to a board at its prompt (200 ms
// between paced lines, 300 ms of quiet after a break), many times over for
// a loaded machine, whose timers fire late; shorter than the terminal's
// answer time-out, so that a send waiting for an echo that does not come
// counts too.
constexpr int kStalledMs = 2000;
static_assert(kStalledMs < CommandSequencer::kDefaultAnswerTimeoutMs);

// Waits until the terminal has typed everything it was given: empty then.
// While it still types, a send that has typed nothing for kStalledMs, with
// the board quiet and waiting at its prompt meanwhile, waits for good: what
// the terminal shows of that wait.
QString WaitUntilTyped(TermWinBench& bench)
{
    TermWin* window = bench.terminal();
    TerminalCore& core = window->core();
    qsizetype received = -1;
    QElapsedTimer typedLast;
    QString waiting;
    (void)QTest::qWaitFor(
        [&] {
            if (!core.IsTyping())
                return true;
            if (bench.board.received().size() != received) {
                received = bench.board.received().size();
                typedLast.start();
            }
            if (typedLast.elapsed() < kStalledMs || core.msSinceBoardOutput() < kStalledMs
                || bench.board.trueState() != BoardTrueState::AtPrompt)
                return false;
            waiting = window->WaitBar()->isVisible()
                          ? u"its wait bar says \u201c%1\u201d"_qs.arg(window->WaitBar()->WaitST()->text())
                          : u"it has typed nothing for %1 ms"_qs.arg(typedLast.elapsed());
            return true;
        },
        4 * TermWinBench::kWaitMs);
    return waiting;
}

} // namespace

class TestBoardShows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TermWinBench::SetUpProgram(); }

    // The line the board runs is the one its line editor holds at Return:
    // a number or a line number taken back leaves a command, and a command
    // taken back, or Backspaces where nothing stands, leave a program line.
    void aCorrectedLineIsReadAsTheBoardHoldsIt_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<UserText>("road");
        for (const UserText road : kUserTextRoads) {
            QTest::addRow("5, Backspace, RUN; an answer by %s", NameOf(road)) << u"5\bRUN\n"_qs << road;
            QTest::addRow("10 and three Backspaces, RUN; an answer by %s", NameOf(road))
                << u"10 \b\b\bRUN\n"_qs << road;
            QTest::addRow("10 ?, the line delete, RUN; an answer by %s", NameOf(road))
                << u"10 ?\x18RUN\n"_qs << road;
        }
    }

    void aCorrectedLineIsReadAsTheBoardHoldsIt()
    {
        QFETCH(QString, keys);
        QFETCH(UserText, road);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(TypeProgram(bench, {u"NEW"_qs, kInputProgram}));
        TypeKeys(window, keys);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().endsWith(u"N?"_qs), TermWinBench::kWaitMs);
        SendUserText(window, road, u"21\n"_qs);
        QTRY_VERIFY2_WITH_TIMEOUT(bench.textView().contains(u"A=21\n"_qs), qPrintable(bench.textView()),
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // After a program that leaves its score on the last row, Backspaces at
    // the start of the next line take nothing back: what is typed there is a
    // program line, and the text sent after it lands on an empty line.
    void backspacesAtTheLineStartLeaveAProgramLine()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        const QString score = u"1 CLS:LC 10,23:?\"SCORE\";:LC 0,0"_qs;
        QVERIFY(TypeProgram(bench, {u"NEW"_qs, score, u"RUN"_qs}));
        TypeKeys(window, u"\b\b20 ?2\n"_qs);
        QVERIFY(bench.settled());
        SendUserText(window, UserText::SendClip, u"30 PRINT \"HELLO WORLD\"\n"_qs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(),
                                  Program({score, u"20 ?2"_qs, u"30 PRINT \"HELLO WORLD\""_qs}), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A program that prints the board's words and then asks with INPUT gets
    // the answer as INPUT's: its prompt shows that it still runs.
    void aProgramsWordsBeforeItsPromptAreNoEnding_data()
    {
        QTest::addColumn<QString>("words");
        QTest::newRow("OK") << u"OK"_qs;
        QTest::newRow("a score ending in OK") << u"SCORE 10 OK"_qs;
        QTest::newRow("an error's words") << u"Take a Break"_qs;
        QTest::newRow("LOOK") << u"LOOK"_qs;
    }

    void aProgramsWordsBeforeItsPromptAreNoEnding()
    {
        QFETCH(QString, words);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(TypeProgram(bench, {u"NEW"_qs, u"1 ?\"%1\":INPUT \"N?\",A:?\"A=\";A"_qs.arg(words)}));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().endsWith(u"N?"_qs), TermWinBench::kWaitMs);
        SendUserText(window, UserText::SendClip, u"21\n"_qs);
        QTRY_VERIFY2_WITH_TIMEOUT(bench.textView().contains(u"A=21\n"_qs), qPrintable(bench.textView()),
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A listing whose line ends in OK goes on after it: the line sent after
    // LIST waits for the listing's own end, and lands on an empty line.
    void aListedLineEndingInOkIsNoEnding()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QStringList lines{u"NEW"_qs, u"100 REM OK"_qs};
        for (int line = 110; line < 300; line += 10)
            lines << u"%1 PRINT \"%2\""_qs.arg(line).arg(QString(20, u'L'));
        QVERIFY(TypeProgram(bench, lines));
        SendUserText(window, UserText::SendClip, u"LIST\n5 PRINT 5\n"_qs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), Program(QStringList{u"5 PRINT 5"_qs} + lines.mid(1)),
                                  TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // The board keeps what is typed during a slow command: a paste that
    // works typed by hand works pasted, however long the board takes.
    void slowCommandsAreWaitedFor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("program");
        QTest::addColumn<QStringList>("shown");  // in the text view, in order
        QTest::newRow("WAIT 300") << u"WAIT 300\n?2\n10 ?3\n"_qs << QByteArray("10 ?3\n")
                                  << QStringList{u"\n2\nOK\n"_qs};
        QTest::newRow("a silent loop of five seconds")
            << u"FOR I=1 TO 5:WAIT 60:NEXT\n?2\n10 ?3\n"_qs << QByteArray("10 ?3\n") << QStringList{u"\n2\nOK\n"_qs};
        // An error stops the command and the board drops the keys it holds.
        QTest::newRow("an error after a wait") << u"WAIT 60:?1/0\n10 ?3\n"_qs << QByteArray("10 ?3\n")
                                               << QStringList{u"Divide by 0\n"_qs};
        QTest::newRow("a program and the answer to its INPUT")
            << u"10 INPUT A\n20 ?A*2\nRUN\n21\n?5\n"_qs << QByteArray("10 INPUT A\n20 ?A*2\n")
            << QStringList{u"\n42\nOK\n"_qs, u"\n5\nOK\n"_qs};
    }

    void slowCommandsAreWaitedFor()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, program);
        QFETCH(QStringList, shown);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        SendUserText(window, UserText::Paste, text);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), 4 * TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        const auto inOrder = [&] {
            qsizetype at = 0;
            for (const QString& part : shown) {
                at = bench.textView().indexOf(part, at);
                if (at < 0)
                    return false;
            }
            return true;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(inOrder(), qPrintable(bench.textView()), TermWinBench::kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), program, TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // A send that breaks in waits until the board has stopped what it ran:
    // a board that stops a program drops the keys it holds, so nothing of
    // the program sent after the break goes before that.
    void aBreakWaitsUntilTheBoardHasStopped()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(bench.board);
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(TypeProgram(bench, {u"NEW"_qs, u"10 GOTO 10"_qs}));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        const QString program = u"20 PRINT 2\n30 PRINT 3"_qs;
        QPointer<EditWin> editor = Editor(1, program);
        editor->SendBB(0)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!editor->IsSending(), 2 * TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), Program({program}), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
        editor->close();
        QTRY_VERIFY(!editor);
    }

    // While the board runs a program, the send shows which of its lines
    // waits (counted in the text, blank lines too), and Stop ends it there.
    void theWaitShowsItsLineAndStops()
    {
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(bench.typeLine(u"NEW"_qs));
        SendUserText(window, UserText::SendClip, u"10 GOTO 10\n\nRUN\n20 ?2\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        QCOMPARE(window->WaitBar()->WaitST()->text(), BoardWaitBar::WaitingText(4));
        window->WaitBar()->StopPB()->click();
        QTRY_VERIFY(!window->core().IsTyping());
        QVERIFY(!window->WaitBar()->isVisible());
        BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(bench.board);
        // The program still runs: ESC stops it.
        QTest::keyClick(window->ResEF(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(bench.textView().contains(u"Break in 10\n"_qs), TermWinBench::kWaitMs);
        QVERIFY(bench.settled());
        QTRY_COMPARE_WITH_TIMEOUT(bench.board.programText(), QByteArray("10 GOTO 10\n"), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList());
    }

    // Text sent to a program that runs and shows no prompt waits; the user
    // has it typed as keys, and the program reads it as written.
    void aWaitingTextGoesAsKeysWhenTheUserSaysSo_data()
    {
        QTest::addColumn<UserText>("road");
        QTest::addColumn<QString>("keys");
        for (const UserText road : kUserTextRoads) {
            QTest::addRow("%s after RUN", NameOf(road)) << road << u"RUN\n"_qs;
            QTest::addRow("%s after 10, three Backspaces, RUN", NameOf(road)) << road << u"10 \b\b\bRUN\n"_qs;
        }
    }

    void aWaitingTextGoesAsKeysWhenTheUserSaysSo()
    {
        QFETCH(UserText, road);
        QFETCH(QString, keys);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        // The screen cleared first: RUN is read where the terminal knows the
        // row it is typed on, not taken as typed.
        QVERIFY(TypeProgram(bench, QStringList{u"NEW"_qs, u"CLS"_qs} + kKeysProgram));
        TypeKeys(window, keys);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        SendUserText(window, road, u"HELLO\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(window->WaitBar()->isVisible(), TermWinBench::kWaitMs);
        QCOMPARE(window->WaitBar()->WaitST()->text(), BoardWaitBar::WaitingText(1));
        window->WaitBar()->KeysPB()->click();
        QTRY_VERIFY2_WITH_TIMEOUT(bench.textView().contains(kHelloCodes), qPrintable(bench.textView()),
                                  TermWinBench::kWaitMs);
        QVERIFY(!window->WaitBar()->isVisible());
        QCOMPARE(bench.told(), QStringList());
    }

    // Random sessions: lines typed with corrections, pastes and drops of
    // lines, commands and slow WAITs, programs that print the board's own
    // words and then ask with INPUT, wait, read keys or end, commands typed
    // ahead while a program waits, programs printing with no line end,
    // programs run under OK2, listed lines edited with the cursor keys
    // (lines typed just before LIST among them), programs printing one line
    // past the screen many times over or reading only some of the keys typed
    // to them, keys with no line end left to the prompt by a program, OK
    // typed as a statement, reconnects with keys left on the line; on a
    // board that echoes and on one that does not, its
    // output split anywhere. Every line is stored as given, every answer
    // reaches the program that asked, no program reads a key it was not
    // sent, nothing is asked but where nothing tells what the board does,
    // and no send waits while the board, as it knows itself, waits at its
    // prompt. HALVICK_RANDOM_SESSIONS runs more of them, from the session
    // HALVICK_RANDOM_FIRST on (a failed one's seed less 20261216).
    void randomSessionsKeepLinesAndKeys()
    {
        const int sessions = qEnvironmentVariableIsSet("HALVICK_RANDOM_SESSIONS")
                                 ? qEnvironmentVariableIntValue("HALVICK_RANDOM_SESSIONS")
                                 : 3;
        const int first = qEnvironmentVariableIntValue("HALVICK_RANDOM_FIRST");
        constexpr int kSteps = 8;
        for (int session = first; session < first + sessions; ++session) {
            const quint32 seed = 20261216 + quint32(session);
            // Every other session on a board that echoes nothing; every
            // session with the board's output split at other places.
            BoardSim::Options options;
            options.echo = session % 2 == 0;
            options.splitSeed = seed;
            TermWinBench bench(options);
            QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
            TermWin* window = bench.terminal();
            QVERIFY(bench.connect());
            QVERIFY(bench.typeLine(u"NEW"_qs));
            RandomSession random(bench, seed);
            QStringList steps;
            for (int step = 0; step < kSteps; ++step) {
                const int kind = random.pick(18);
                steps << QString::number(kind);
                switch (kind) {
                case 0:
                    random.typeProgramLine();
                    break;
                case 1:
                    random.typeCommand();
                    break;
                case 2:
                    random.sendText();
                    break;
                case 3:
                    random.runAskingProgram();
                    break;
                case 4:
                    random.runWaitingProgram();
                    break;
                case 5:
                    if (bench.board.isRelaying() && BoardRelay::NamesBoardProgram())
                        continue;  // its INKEY() waits for a key: no program runs on without one
                    random.runReadingProgram();
                    break;
                case 6:
                    random.runProgramEndingOnWords();
                    break;
                case 7:
                    random.typeAheadDuringAProgram();
                    break;
                case 8:
                    random.runUnfinishedLines();
                    break;
                case 9:
                    random.runQuietly();
                    break;
                case 10:
                    random.editAListedLine(false);
                    break;
                case 11:
                    random.editAListedLine(true);
                    break;
                case 12:
                    random.printPastTheScreen();
                    break;
                case 13:
                    // A relayed program that echoes sends back what INKEY() left,
                    // which the simulator cannot tell from output where its own
                    // echo is off.
                    if (!options.echo && bench.board.relaysAnEcho())
                        continue;
                    random.readPartOfTheKeys();
                    break;
                case 14:
                    random.typeOkThenNew();
                    break;
                case 15:
                    random.leaveKeysOverAReconnect();
                    break;
                case 16:
                    random.typeKeysWithoutALineEndToAProgram();
                    break;
                default:
                    QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), 4 * TermWinBench::kWaitMs);
                    QVERIFY(bench.settled());
                    random.reconnect();
                    break;
                }
                const QString context = u"seed %1, steps %2: "_qs.arg(seed).arg(steps.join(u','));
                if (QTest::currentTestFailed())
                    QFAIL(qPrintable(context));
                // No send waits while the board waits at its prompt.
                const QString stepNamed = u"after step %1 (%2), "_qs.arg(step + 1).arg(kind);
                const QString waiting = WaitUntilTyped(bench);
                QVERIFY2(waiting.isEmpty(),
                         qPrintable(context + stepNamed + u"a send waits while the board waits at its prompt: "_qs
                                    + waiting + u"; the terminal shows: "_qs + bench.textView().right(300)
                                    + u"\nthe board took: "_qs
                                    + QString::fromLatin1(bench.board.received().right(120).toPercentEncoding(" ?:="))));
                QTRY_VERIFY2_WITH_TIMEOUT(!window->core().IsTyping(), qPrintable(context + bench.textView().right(300)),
                                          4 * TermWinBench::kWaitMs);
                QVERIFY2(bench.settled(), qPrintable(context));
                QVERIFY2(bench.board.steadyState(TermWinBench::kWaitMs) != BoardTrueState::AtPrompt
                             || !window->WaitBar()->isVisible(),
                         qPrintable(context + stepNamed + u"the wait bar shows while the board waits at its prompt"_qs));
            }
            const QString context = u"seed %1, steps %2: "_qs.arg(seed).arg(steps.join(u','));
            // An empty line, which runs nothing, ends keys a program took
            // (the simulator of a relayed board cannot tell that it did).
            QVERIFY(bench.typeLine(QString()));
            QTRY_VERIFY2_WITH_TIMEOUT(bench.board.programText() == random.listing(),
                                      qPrintable(context + QString::fromLatin1(bench.board.programText())
                                                 + u"where it was given:\n"_qs + QString::fromLatin1(random.listing())),
                                      TermWinBench::kWaitMs);
            // A relayed board's listing is asked after what it still had to
            // say, which reaches the terminal after it.
            const auto firstNotShown = [&]() -> std::optional<QString> {
                qsizetype at = 0;
                for (const QString& part : std::as_const(random.shown)) {
                    at = bench.textView().indexOf(part, at);
                    if (at < 0)
                        return part;
                }
                return std::nullopt;
            };
            QTRY_VERIFY2_WITH_TIMEOUT(!firstNotShown(), qPrintable(context + firstNotShown().value_or(QString())
                                                                   + u" not shown in "_qs + bench.textView()),
                                      TermWinBench::kWaitMs);
            for (const QString& told : bench.told())
                QCOMPARE(told, BoardSequence::UnsureQuestion());
        }
    }

    // After a reconnect nothing tells whether a program runs that reads
    // keys: the user is asked before anything is typed, and the answer
    // decides (keys for the program, or nothing at all).
    void afterAReconnectTheUserIsAskedFirst_data()
    {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("typed as keys") << MessageAnswer::Alternate << kHelloCodes;
        QTest::newRow("cancelled") << MessageAnswer::Cancel << QString();
    }

    void afterAReconnectTheUserIsAskedFirst()
    {
        QFETCH(MessageAnswer, answer);
        QFETCH(QString, shown);
        TermWinBench bench;
        QVERIFY2(bench.started, qPrintable(bench.board.errorString()));
        TermWin* window = bench.terminal();
        QVERIFY(bench.connect());
        QVERIFY(TypeProgram(bench, QStringList{u"NEW"_qs} + kKeysProgram));
        TypeKeys(window, u"RUN\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(bench.board.received().endsWith("RUN\n"), TermWinBench::kWaitMs);
        window->ConnectPB()->click();
        QVERIFY(bench.connect());
        bench.board.clearLogs();
        QByteArray receivedWhenAsked;
        bench.messages.whileShown = [&](const MessageRequest&) { receivedWhenAsked = bench.board.received(); };
        bench.messages.answers.enqueue(answer);
        SendUserText(window, UserText::SendClip, u"HELLO\n"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(!window->core().IsTyping(), TermWinBench::kWaitMs);
        QCOMPARE(bench.told(), QStringList{BoardSequence::UnsureQuestion()});
        QCOMPARE(receivedWhenAsked, QByteArray());
        if (shown.isEmpty()) {
            QCOMPARE(bench.board.received(), QByteArray());
        } else {
            QTRY_VERIFY2_WITH_TIMEOUT(bench.textView().contains(shown), qPrintable(bench.textView()),
                                      TermWinBench::kWaitMs);
        }
    }
};

HALVICK_TEST_MAIN(TestBoardShows)
#include "tst_boardshows.moc"
