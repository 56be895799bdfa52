// Whether the board waits at its prompt, and how the next line starts there,
// read from the bytes typed to it and what it answered: every answer here
// is what the board's firmware (console build) prints for the line, with
// its echo where a row says the board echoes, and every line is read as the
// board reads it at its line end.

#include "terminal/boardside.h"
#include "testmain.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

// One step of a row: bytes typed (line ends as LF), or output of the board.
struct PromptStep {
    bool typed = true;
    QByteArray bytes;
    // The user has said that the board runs nothing (Type Lines), or a break
    // has stopped it.
    bool stopped = false;
};
Q_DECLARE_METATYPE(QList<PromptStep>)

namespace {

PromptStep Typed(const QByteArray& bytes)
{
    return {true, bytes};
}

PromptStep Said(const QByteArray& output)
{
    return {false, output};
}

using State = BoardPrompt::State;
using Kind = BoardSide::LineStart::Kind;

// What a send types first on the board's screen editor: the cursor at the
// start of an empty last row.
const QByteArray kPromptRow("\x14\x0c\x1c\x0c\x14");

PromptStep Stopped()
{
    return {true, {}, true};
}

void Run(BoardSide& board, const QList<PromptStep>& steps)
{
    for (const PromptStep& step : steps) {
        if (step.stopped)
            board.stopped();
        else if (step.typed)
            board.take(step.bytes);
        else
            board.boardSaid(step.bytes);
    }
}

// Whether the next line would go as the answer to INPUT.
bool AnswersInput(const BoardSide& board)
{
    const BoardSide::LineStart start = board.lineStart(1);
    return start.kind == Kind::Type && start.bytes == "\x0c";
}

// The memory the process holds, in bytes.
qint64 ResidentBytes()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// What the board's state tells the next line: kind and first bytes.
QByteArray Reading(const BoardSide& board)
{
    const BoardSide::LineStart start = board.lineStart(1);
    return QByteArray::number(int(board.promptState())) + '/' + QByteArray::number(int(start.kind)) + '/'
           + start.bytes.toHex() + '/' + board.shownLine();
}

} // namespace

class TestBoardPrompt : public QObject {
    Q_OBJECT

private slots:
    void theBoardIsAtItsPromptOnceItEndsACommand_data()
    {
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("answer");  // the next line goes as INPUT's answer
        QTest::newRow("a program line is stored") << QList{Typed("10 PRINT 1\n")} << State::AtPrompt << false;
        QTest::newRow("a comment line is passed over") << QList{Typed("'A\n")} << State::AtPrompt << false;
        QTest::newRow("a command runs until its OK")
            << QList{Typed("?1\n"), Said("?1\r\n1\r\n")} << State::Running << false;
        // A program known whole that reads no keys leaves a line typed while
        // it runs to the prompt, which runs it after the program's OK.
        const QList<PromptStep> known{Typed("NEW\n"), Said("OK\r\n"), Typed("1 WAIT 30:?\"D\"\n")};
        QTest::newRow("a line left by a program that reads no keys runs after it")
            << (known + QList{Typed("RUN\nWAIT 60\n"), Said("D\r\nOK\r\n")}) << State::Running << false;
        QTest::newRow("and ends with its own OK")
            << (known + QList{Typed("RUN\nWAIT 60\n"), Said("D\r\nOK\r\nOK\r\n")}) << State::AtPrompt << false;
        QTest::newRow("a line typed to a program that reads keys is its own")
            << QList{Typed("NEW\n"), Said("OK\r\n"), Typed("1 WAIT 30:K=INKEY()\n"), Typed("RUN\nWAIT 60\n"),
                     Said("OK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("as to a program not known whole")
            << QList{Typed("1 WAIT 30:?\"D\"\n"), Typed("RUN\nWAIT 60\n"), Said("D\r\nOK\r\n")} << State::AtPrompt
            << false;
        QTest::newRow("OK ends it") << QList{Typed("?1\n"), Said("?1\r\n1\r\nOK\r\n")} << State::AtPrompt << false;
        QTest::newRow("OK after output with no line end")
            << QList{Typed("?1;\n"), Said("?1;\r\n1OK\r\n")} << State::AtPrompt << false;
        QTest::newRow("an error ends it")
            << QList{Typed("X\n"), Said("X\r\nSyntax error\r\n")} << State::AtPrompt << false;
        QTest::newRow("an error in a program line ends it")
            << QList{Typed("RUN\n"), Said("RUN\r\nBreak in 20\r\n20 GOTO 20\r\n")} << State::AtPrompt << false;
        QTest::newRow("the line listed after the error, on its way")
            << QList{Typed("RUN\n"), Said("RUN\r\nBreak in 20\r\n20 GO")} << State::AtPrompt << false;
        QTest::newRow("a line too long ends it")
            << QList{Typed("?1\n"), Said("Too long\r\n")} << State::AtPrompt << false;
        QTest::newRow("the echo of a line ending in OK is no end")
            << QList{Typed("?LOOK\n"), Said("?LOOK\r\n")} << State::Running << false;
        QTest::newRow("the screen's codes in the output")
            << QList{Typed("CLS\n"), Said("CLS\r\n\x13\x0c\x15\x20\x37OK\r\n")} << State::AtPrompt << false;

        // INPUT's prompt: what an INPUT of the lines typed prints.
        const QByteArray asking("1 INPUT \"N?\",A\n");
        QTest::newRow("INPUT's prompt")
            << QList{Typed(asking), Typed("RUN\n"), Said("RUN\r\nN?")} << State::Running << true;
        QTest::newRow("INPUT's question mark after the program's words")
            << QList{Typed("1 ?\"A\";:INPUT B\n"), Typed("RUN\n"), Said("A?")} << State::Running << true;
        QTest::newRow("INPUT typed as a command")
            << QList{Typed("INPUT A\n"), Said("INPUT A\r\n?")} << State::Running << true;
        QTest::newRow("a score printed with no line end, no INPUT's")
            << QList{Typed("1 LC 0,23:?\"SCORE \";S;:K=INKEY():GOTO 1\n"), Typed("RUN\n"), Said("SCORE 0")}
            << State::Running << false;
        QTest::newRow("a prompt of a program not typed here")
            << QList{Typed("RUN\n"), Said("RUN\r\nN?")} << State::Running << false;
        QTest::newRow("INPUT's prompt printed by a command that runs no program")
            << QList{Typed(asking), Typed("?\"N?\";:WAIT 300\n"), Said("N?")} << State::Running << false;
        QTest::newRow("the program's prompt, on its way")
            << QList{Typed(asking), Typed("RUN\n"), Said("RUN\r\nN")} << State::Running << false;
        QTest::newRow("a program waiting for keys") << QList{Typed(asking), Typed("RUN\n"), Said("RUN\r\n")}
                                                    << State::Running << false;
        QTest::newRow("an answer typed to the program's prompt")
            << QList{Typed(asking), Typed("RUN\n"), Said("RUN\r\nN?"), Typed("21\n")} << State::Running << false;
        QTest::newRow("the program ends after the answer")
            << QList{Typed(asking), Typed("RUN\n"), Said("RUN\r\nN?"), Typed("21\n"), Said("21\r\nA=21\r\nOK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("the echo of a line on its way is no prompt")
            << QList{Typed("1 INPUT \"RU\",A\n"), Said("1 INPUT \"RU\",A\r\n"), Typed("RUN\n"), Said("RU")}
            << State::Running << false;
        QTest::newRow("a program line typed while a program runs, stored after it")
            << QList{Typed("RUN\n"), Typed(asking), Said("D\nOK\n"), Typed("RUN\n"), Said("N?")} << State::Running
            << true;
        QTest::newRow("a line deleted takes its prompt")
            << QList{Typed(asking), Typed("1\n"), Typed("RUN\n"), Said("RUN\r\nN?")} << State::Running << false;
        QTest::newRow("NEW takes every prompt")
            << QList{Typed(asking), Typed("NEW\n"), Said("NEW\r\nOK\r\n"), Typed("RUN\n"), Said("RUN\r\nN?")}
            << State::Running << false;

        // The line as the board's line editor holds it at Return.
        QTest::newRow("a number taken back: RUN runs")
            << QList{Typed("5\bRUN\n"), Said("5\bRUN\r\n")} << State::Running << false;
        QTest::newRow("a line number taken back: RUN runs")
            << QList{Typed("10 \b\b\bRUN\n")} << State::Running << false;
        QTest::newRow("the line delete, then a command") << QList{Typed("10 ?\x18?1\n")} << State::Running << false;
        QTest::newRow("a command taken back into a program line")
            << QList{Typed("?1\b\b10 ?1\n")} << State::AtPrompt << false;
        const QByteArray reading("1 K=INKEY():IF K=0 GOTO 1\n");
        QTest::newRow("keys a program took, then a program line")
            << QList{Typed(reading), Typed("RUN\n"), Typed("X"), Said("RUN\r\nOK\r\n"), Typed("1 ?1\n")}
            << State::AtPrompt << false;
        QTest::newRow("keys a program that reads none may have left, then a line")
            << QList{Typed("1 WAIT 60\n"), Typed("RUN\n"), Typed("XYZ"), Said("OK\r\n"), Typed("1 ?1\n")}
            << State::Unknown << false;
        QTest::newRow("Backspaces at the line's start, then a program line")
            << QList{Typed("\b\b20 ?2\n")} << State::AtPrompt << false;
        QTest::newRow("a tab after the number: still a program line")
            << QList{Typed("20\t?2\n")} << State::AtPrompt << false;

        // The board ends each line it runs once: its last ending, with
        // nothing but echoes after it, is its prompt.
        QTest::newRow("a program's OK, then its prompt")
            << QList{Typed("1 ?\"OK\":INPUT \"N?\",A\n"), Typed("RUN\n"), Said("RUN\r\nOK\r\nN?")} << State::Running
            << true;
        QTest::newRow("a program's OK, then more output")
            << QList{Typed("RUN\n"), Said("RUN\r\nSCORE 10 OK\r\nHI")} << State::Running << false;
        QTest::newRow("a program ends on the board's words")
            << QList{Typed("1 ?\"LOOK\"\n"), Typed("RUN\n"), Said("RUN\r\nLOOK\r\nOK\r\n")} << State::AtPrompt
            << false;
        QTest::newRow("a program ends on OK, without echo")
            << QList{Typed("1 ?\"OK\"\n"), Typed("RUN\n"), Said("OK\nOK\n")} << State::AtPrompt << false;
        QTest::newRow("a program ends on its words and an error")
            << QList{Typed("1 ?\"LOOK\":?1/0\n"), Typed("RUN\n"),
                     Said("LOOK\nDivide by 0 in 1\n1 ?\"LOOK\":?1/0\n")}
            << State::AtPrompt << false;
        QTest::newRow("NEW after a program that ended on OK")
            << QList{Typed("RUN\n"), Said("OK\nOK\n"), Typed("NEW\n"), Said("OK\n")} << State::AtPrompt << false;
        QTest::newRow("a program printing LOOK, now silent")
            << QList{Typed("RUN\n"), Said("RUN\r\nLOOK\r\nLOOK\r\nLOOK\r\n")} << State::AtPrompt << false;
        QTest::newRow("a program's Break, then its prompt")
            << QList{Typed("1 ?\"Take a Break\":INPUT \"N?\",A\n"), Typed("RUN\n"), Said("RUN\r\nTake a Break\r\nN?")}
            << State::Running << true;
        QTest::newRow("a string printed that ends as INPUT's prompt is no prompt")
            << QList{Typed("10 INPUT A\n20 ?\"AGAIN?\";:K=INKEY()\n"), Typed("RUN\n"), Said("RUN\r\nAGAIN?")}
            << State::Running << false;
        QTest::newRow("nor one printed in part")
            << QList{Typed("10 INPUT A\n20 ?\"WHY? GO\":GOTO 20\n"), Typed("RUN\n"), Said("RUN\r\nWHY?")}
            << State::Running << false;
        QTest::newRow("a program's words, then its own end")
            << QList{Typed("1 ?\"Take a Break\":INPUT \"N?\",A\n"), Typed("RUN\n"),
                     Said("RUN\r\nTake a Break\r\nN?"), Typed("5\n"), Said("5\r\nOK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("a listed line ending in OK, then the rest of the listing")
            << QList{Typed("LIST\n"), Said("LIST\r\n100 REM OK\r\n110 END\r\n")} << State::Running << false;
        QTest::newRow("the listing's own OK")
            << QList{Typed("LIST\n"), Said("LIST\r\n100 REM OK\r\n110 END\r\nOK\r\n")} << State::AtPrompt
            << false;
        QTest::newRow("a command printing OK before the board's")
            << QList{Typed("?\"OK\"\n"), Said("?\"OK\"\r\nOK\r\nOK\r\n")} << State::AtPrompt << false;
        QTest::newRow("output after the end, while a program was taken to wait")
            << QList{Typed("?1\n"), Said("?1\r\n1\r\nOK\r\nHELLO\r\n")} << State::Running << false;

        // An echo comes of the keys the board takes, before what it prints
        // for them, or never: a board that does not echo prints no line
        // that is taken for one.
        QTest::newRow("an OK statement, then a command, no echo")
            << QList{Typed("OK\n"), Typed("?1\n"), Said("1\nOK\n")} << State::AtPrompt << false;
        QTest::newRow("an OK statement, then a command, echoed")
            << QList{Typed("OK\n"), Typed("?1\n"), Said("OK\r\n?1\r\n1\r\nOK\r\n")} << State::AtPrompt << false;
        QTest::newRow("INPUT's question mark after a command, no echo")
            << QList{Typed("?1\n"), Said("1\nOK\n"), Typed("10 ?\"OK\":INPUT A:?\"A=\";A\n"), Typed("RUN\n"),
                     Said("OK\n?")}
            << State::Running << true;
        QTest::newRow("INPUT's question mark after a command, echoed")
            << QList{Typed("?1\n"), Said("?1\r\n1\r\nOK\r\n"), Typed("10 ?\"OK\":INPUT A:?\"A=\";A\n"),
                     Said("10 ?\"OK\":INPUT A:?\"A=\";A\r\n"), Typed("RUN\n"), Said("RUN\r\nOK\r\n?")}
            << State::Running << true;
        QTest::newRow("keys a program took, then a program line, echoed")
            << QList{Typed(reading), Typed("RUN\n"), Said("RUN\r\n"), Typed("X"), Said("OK\r\n"), Typed("1 ?1\n"),
                     Said("1 ?1\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("keys a program took are echoed by none")
            << QList{Typed("RUN\n"), Said("RUN\r\n"), Typed("XYZ"), Said("888990\r\nOK\r\n"), Typed("?1\n"),
                     Said("?1\r\n1\r\nOK\r\n")}
            << State::AtPrompt << false;

        // Lines typed while a command runs wait in the board's input buffer
        // and run once it has ended; an error drops them.
        QTest::newRow("a line typed during a command runs after it")
            << QList{Typed("WAIT 300\n"), Typed("?5\n"), Said("OK\n")} << State::Running << false;
        QTest::newRow("and ends")
            << QList{Typed("WAIT 300\n"), Typed("?5\n"), Said("OK\n5\nOK\n")} << State::AtPrompt << false;
        QTest::newRow("and ends, echoed")
            << QList{Typed("WAIT 300\n"), Typed("?5\n"), Said("WAIT 300\r\nOK\r\n?5\r\n5\r\nOK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("a program line typed during a command")
            << QList{Typed("WAIT 300\n"), Typed("10 ?5\n"), Said("OK\n")} << State::AtPrompt << false;
        QTest::newRow("an error drops the lines typed during it")
            << QList{Typed("WAIT 300:?1/0\n"), Typed("?5\n"), Said("Divide by 0\n")} << State::AtPrompt << false;
        QTest::newRow("a line typed during a program, run after it")
            << QList{Typed("1 WAIT 180:?\"D\"\n"), Typed("RUN\n"), Typed("CLS\n"), Said("D\nOK\nOK\n")}
            << State::AtPrompt << false;
        QTest::newRow("the same, echoed as the board takes it")
            << QList{Typed("1 WAIT 180:?\"D\"\n"), Typed("RUN\n"), Typed("CLS\n"),
                     Said("1 WAIT 180:?\"D\"\r\nRUN\r\nD\r\nOK\r\nCLS\r\nOK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("the same, echoed as it arrives")
            << QList{Typed("1 WAIT 180:?\"D\"\n"), Typed("RUN\n"), Typed("CLS\n"),
                     Said("1 WAIT 180:?\"D\"\r\nRUN\r\nCLS\r\nD\r\nOK\r\nOK\r\n")}
            << State::AtPrompt << false;

        // Lines the board ends without a word (firmware).
        QTest::newRow("a number where a statement begins stores the rest")
            << QList{Typed("?1:10 ?2\n"), Said("?1:10 ?2\r\n1\r\n")} << State::AtPrompt << false;
        QTest::newRow("an OK statement ends a typed line")
            << QList{Typed("OK1\n"), Said("OK1\r\n")} << State::AtPrompt << false;
        QTest::newRow("OK2 quiets every answer after it")
            << QList{Typed("OK2\n"), Said("OK2\r\n"), Typed("?1\n"), Said("?1\r\n1\r\n")} << State::AtPrompt
            << false;
        QTest::newRow("a program started after OK2 is not known")
            << QList{Typed("OK2\n"), Typed("RUN\n")} << State::Unknown << false;
        QTest::newRow("nor once it prints")
            << QList{Typed("OK2\n"), Typed("RUN\n"), Said("1\n2\n")} << State::Unknown << false;
        QTest::newRow("OK2 typed while a program runs may have quieted it")
            << QList{Typed("RUN\n"), Typed("OK2\n"), Said("D\nOK\n"), Typed("RUN\n"), Said("D\n")} << State::Unknown
            << false;
        QTest::newRow("RUN typed ahead with OK2: what runs after the program is not known")
            << QList{Typed("RUN\n"), Typed("OK2\n"), Typed("RUN\n"), Said("D\nOK\nD\n")} << State::Unknown
            << false;
        QTest::newRow("a program under OK2 that prints the board's words and goes on")
            << QList{Typed("OK2\n"), Typed("RUN\n"), Said("OK\nX\n")} << State::Unknown << false;
        QTest::newRow("OK1 lets the board answer again")
            << QList{Typed("OK2\n"), Typed("OK 1\n"), Typed("?1\n"), Said("OK2\r\nOK 1\r\n?1\r\n1\r\n")}
            << State::Running << false;

        // Where the cursor keys moved on a screen not known, or the board
        // was reached anew.
        QTest::newRow("a line entered where the cursor moved") << QList{Typed("\x1e\n")} << State::Unknown
                                                               << false;
        QTest::newRow("unknown until the board says something")
            << QList{Typed("\x1e\n"), Typed("10 ?1\n"), Said("OK\r\n")} << State::AtPrompt << false;
        QTest::newRow("output while not known: a program runs")
            << QList{Typed("\x1e\n"), Said("1\r\n2\r\n")} << State::Running << false;
        QTest::newRow("the screen cleared from its start is known")
            << QList{Typed("\x1e\x13\x1c\x0cRUN\n")} << State::Running << false;
    }

    void theBoardIsAtItsPromptOnceItEndsACommand()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(State, state);
        QFETCH(bool, answer);
        BoardSide board;
        Run(board, steps);
        QCOMPARE(board.promptState(), state);
        QCOMPARE(AnswersInput(board), answer);
    }

    // The board reads a line from its screen: one edited with the cursor
    // keys on rows the board printed is read there, as the firmware reads
    // it, with or without the board's echo of the keys.
    void aLineEditedOnTheScreenIsReadFromIt_data()
    {
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<State>("state");
        QTest::newRow("a listed line edited at its end")
            << QList{Typed(kPromptRow), Typed("LIST\n"), Said("10 PRINT 1\nOK\n"), Typed("\x1e\x1e\x17" "0\n")}
            << State::AtPrompt;
        QTest::newRow("the same, echoed")
            << QList{Typed(kPromptRow), Said(kPromptRow), Typed("LIST\n"), Said("LIST\r\n10 PRINT 1\r\nOK\r\n"),
                     Typed("\x1e\x1e\x17" "0\n"), Said("\x1e\x1e\x17" "0\r\n")}
            << State::AtPrompt;
        QTest::newRow("a command entered again")
            << QList{Typed(kPromptRow), Typed("?7\n"), Said("7\nOK\n"), Typed("\x1e\x1e\x1e\n")} << State::Running;
        QTest::newRow("keys where the cursor went over, that line deleted")
            << QList{Typed(kPromptRow), Typed("?1\n"), Said("1\nOK\n"), Typed("\x11\x1d\x1d\x1d\x1d?1\x18?1\n")}
            << State::AtPrompt;
        QTest::newRow("Up onto a row never seen") << QList{Typed(kPromptRow), Typed("\x1e\x1e\n")} << State::Unknown;
        QTest::newRow("after a program, the screen is not known")
            << QList{Typed(kPromptRow), Typed("LIST\n"), Said("10 PRINT 1\nOK\n"), Typed("RUN\n"), Said("1\nOK\n"),
                     Typed("\x1e\x1e\x1e\x1e\x17" "0\n")}
            << State::Unknown;
        // A program may place its cursor unseen (LOCATE sends nothing): what
        // it printed, even read with the board's OK, is not followed.
        QTest::newRow("a program's output is not followed, read with its OK")
            << QList{Typed(kPromptRow), Typed("CLS\n"), Said("OK\n"),
                     Typed("1 ?CHR$(19,12);:LC 0,5:?\"AB\";:LC 0,10\n"), Typed("RUN\n"), Said("\x13\x0c" "ABOK\r\n"),
                     Typed("\x1e\n")}
            << State::Unknown;
        QTest::newRow("after CLS, the screen is known")
            << QList{Typed(kPromptRow), Typed("CLS\n"), Said("OK\n"), Typed("LIST\n"), Said("10 PRINT 1\nOK\n"),
                     Typed("\x1e\x1e\x17" "0\n")}
            << State::AtPrompt;
    }

    void aLineEditedOnTheScreenIsReadFromIt()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(State, state);
        BoardSide board;
        board.forget();
        Run(board, steps);
        QCOMPARE(board.promptState(), state);
    }

    // A command that printed its cursor above the screen: the board ends it
    // where the cursor shows again, on the first row (firmware).
    void anEndingShowsWhereTheCursorShowsAgain()
    {
        BoardSide board;
        board.forget();
        Run(board, {Typed(kPromptRow), Typed("CLS\n"), Said("OK\r\n"), Typed("?CHR$(21,35,31);\"A\"\n"),
                    Said("\x15\x23\x1f" "A\r\nOK\r\n")});
        QCOMPARE(board.screen().rowText(0), QByteArray("OK\0OK", 5));
        QCOMPARE(board.screen().cursorRow(), 1);
    }

    // What the board said, fed in one read or split at any byte, leaves the
    // same reading of it after each step: what is typed next never depends
    // on where the reads split the board's output.
    void theSameOutputSplitAnywhereReadsTheSame()
    {
        // Sessions like the rows above, and random ones of the board's
        // words, echoes, prompts and programs' output.
        QList<QList<PromptStep>> sessions;
        sessions << QList{Typed("1 ?\"OK\":INPUT \"N?\",A\n"), Typed("RUN\n"), Said("RUN\r\nOK\r\nN?")}
                 << QList{Typed("RUN\n"), Said("RUN\r\nTICK 24\r\nTICK 25\r\nTICK 26\r\n")}
                 << QList{Typed("WAIT 300\n"), Typed("?5\n"), Said("WAIT 300\r\nOK\r\n?5\r\n5\r\nOK\r\n")}
                 << QList{Typed(kPromptRow), Typed("LIST\n"), Said("10 PRINT 1\nOK\n"), Typed("\x1e\x1e\x17" "0\n")}
                 << QList{Typed("RUN\n"), Said("RUN\r\nBreak in 20\r\n20 GOTO 20\r\n")};
        QRandomGenerator random(20261217);
        const QList<QByteArray> words{"OK",  "LOOK", "SCORE 10 OK", "Take a Break", "Syntax error", "Break in 10",
                                      "1OK", "N?",   "?",           "TICK 25",      "10 ?1",        "\x13\x0c",
                                      "RUN"};
        for (int session = 0; session < 200; ++session) {
            QList<PromptStep> steps{Typed("1 INPUT \"N?\",A\n")};
            for (int step = random.bounded(1, 8); step > 0; --step) {
                if (random.bounded(3) == 0) {
                    steps << Typed(words[random.bounded(int(words.size()))] + (random.bounded(2) ? "\n" : ""));
                    continue;
                }
                QByteArray said;
                for (int part = random.bounded(1, 5); part > 0; --part)
                    said += words[random.bounded(int(words.size()))] + (random.bounded(4) ? "\r\n" : "");
                steps << Said(said);
            }
            sessions << steps;
        }
        for (const QList<PromptStep>& steps : std::as_const(sessions)) {
            BoardSide whole;
            QList<QByteArray> expected;
            for (const PromptStep& step : steps) {
                Run(whole, {step});
                expected << Reading(whole);
            }
            // Each output step split at one byte, then at every byte.
            for (int split = 0; split < 2; ++split) {
                for (qsizetype at = 0; at < 64; ++at) {
                    BoardSide parts;
                    for (qsizetype index = 0; index < steps.size(); ++index) {
                        const PromptStep& step = steps[index];
                        if (step.typed) {
                            parts.take(step.bytes);
                        } else if (split == 0) {
                            parts.boardSaid(step.bytes.left(at));
                            parts.boardSaid(step.bytes.mid(at));
                        } else {
                            for (const char byte : step.bytes)
                                parts.boardSaid(QByteArray(1, byte));
                        }
                        QCOMPARE(Reading(parts), expected[index]);
                    }
                    if (split == 1)
                        break;
                }
            }
        }
    }

    // Whether the board echoes the keys it takes, as what it does with them
    // tells: a board that echoes sends them back before anything it prints
    // for them, and one that does not prints its answer at once. Each row
    // ends with the board at its prompt, read so.
    void whatTheBoardDoesWithItsKeysTellsWhetherItEchoes_data()
    {
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<bool>("echoes");
        const QByteArray program("10 WAIT 30:K=INKEY():?K\n");
        const QByteArray waiting("10 WAIT 30:?\"D\"\n");
        QTest::newRow("a command answered at once")
            << QList{Typed("?1\n"), Said("1\r\nOK\r\n")} << false;
        QTest::newRow("a command sent back first")
            << QList{Typed("?1\n"), Said("?1\r\n1\r\nOK\r\n")} << true;
        QTest::newRow("a line stored, then listed")
            << QList{Typed("10 PRINT A\n"), Typed("LIST\n"), Said("10 PRINT A\r\nOK\r\n")} << false;
        QTest::newRow("a line stored and sent back, then listed")
            << QList{Typed("10 PRINT A\n"), Said("10 PRINT A\r\n"), Typed("LIST\n"),
                     Said("LIST\r\n10 PRINT A\r\nOK\r\n")}
            << true;
        QTest::newRow("OK typed, then NEW")
            << QList{Typed("OK\n"), Typed("NEW\n"), Said("OK\r\n")} << false;
        QTest::newRow("OK typed and sent back, then NEW")
            << QList{Typed("OK\n"), Said("OK\r\n"), Typed("NEW\n"), Said("NEW\r\nOK\r\n")} << true;
        QTest::newRow("OK typed during a WAIT, which then ends with its OK")
            << QList{Typed("WAIT 30\n"), Typed("OK\n"), Said("OK\r\n"), Typed("NEW\n"), Said("OK\r\n")} << false;
        QTest::newRow("a line past a command's own OK, sent back after its ending")
            << QList{Typed("WAIT 30:?\"OK\"\n"), Said("WAIT 30:?\"OK\"\r\n"), Typed("10 ?1\n"),
                     Said("OK\r\nOK\r\n10 ?1\r\n")}
            << true;
        QTest::newRow("what INKEY() left, sent back")
            << QList{Typed(program), Said(program.chopped(1) + "\r\n"), Typed("RUN\n567\n"),
                     Said("RUN\r\n53\r\nOK\r\n67\r\n")}
            << true;
        QTest::newRow("keys with no line end left to the prompt, sent back with the next line")
            << QList{Typed(waiting), Said(waiting.chopped(1) + "\r\n"), Typed("RUN\n"), Said("RUN\r\n"), Typed("XYZ"),
                     Said("D\r\nOK\r\n"), Typed(kPromptRow + "20 ?2\n"), Said("XYZ" + kPromptRow + "20 ?2\r\n")}
            << true;
        // The user said the board ran nothing while it still ended NEW: it
        // takes the keys after its OK, and sends them back then.
        QTest::newRow("keys typed as the user said, before the board's ending")
            << QList{Typed("NEW\n"), Said("NEW\r\n"), Stopped(), Typed(kPromptRow + "10 ?1\n"), Said("OK\r\n"),
                     Said(kPromptRow + "10 ?1\r\n")}
            << true;
    }

    void whatTheBoardDoesWithItsKeysTellsWhetherItEchoes()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(bool, echoes);
        BoardSide board;
        board.lineEmptied();
        Run(board, steps);
        QCOMPARE(board.echoes(), echoes);
        QCOMPARE(board.promptState(), State::AtPrompt);
        QCOMPARE(board.lineStart(1).kind, Kind::Type);
    }

    // A board taken to echo (since switched to echo nothing): an OK it prints
    // may be taken for the echo of OK typed, and the echo of NEW is then
    // waited for. Such a wait rests on a guess, which the board's long quiet
    // proves wrong: it echoes nothing, and waits at its prompt. A program
    // that runs after its echo came is waited for however quiet it is.
    void aWaitForAnEchoGivesWayToTheBoardsQuiet_data()
    {
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<bool>("guessed");
        QTest::addColumn<bool>("echoes");  // after the quiet
        QTest::addColumn<State>("state");  // after the quiet
        const QList<PromptStep> echoing{Typed("CLS\n"), Said("CLS\r\nOK\r\n")};
        QTest::newRow("OK and NEW typed, one OK printed")
            << (echoing + QList{Typed("OK\n"), Typed("NEW\n"), Said("OK\r\n")}) << true << false << State::AtPrompt;
        QTest::newRow("a program run")
            << (echoing + QList{Typed("10 WAIT 300\n"), Said("10 WAIT 300\r\n"), Typed("RUN\n"), Said("RUN\r\n")})
            << false << true << State::Running;
    }

    void aWaitForAnEchoGivesWayToTheBoardsQuiet()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(bool, guessed);
        QFETCH(bool, echoes);
        QFETCH(State, state);
        BoardSide board;
        board.lineEmptied();
        Run(board, steps);
        QVERIFY(board.echoes());
        const BoardSide::LineStart start = board.lineStart(1);
        QCOMPARE(start.kind, Kind::AwaitBoard);
        QCOMPARE(start.guessed, guessed);
        board.boardQuiet();
        QCOMPARE(board.echoes(), echoes);
        QCOMPARE(board.promptState(), state);
    }

    // How the next line starts on the board: emptied at the prompt (nothing
    // needed after program lines stored on an emptied row), as a program's
    // answer, after a wait, or only once the user has said how.
    void theNextLineStartsAsTheBoardShowed_data()
    {
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<bool>("emptied");  // lineEmptied() before the steps
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("bytes");
        // What runs is a line taken as typed that has said nothing.
        QTest::addColumn<bool>("guess");
        QTest::newRow("at the prompt") << QList<PromptStep>{} << false << Kind::Type << kPromptRow << false;
        QTest::newRow("on an emptied row") << QList<PromptStep>{} << true << Kind::Type << QByteArray() << false;
        QTest::newRow("after program lines stored there")
            << QList{Typed("10 ?1\n20 ?2\n")} << true << Kind::Type << QByteArray() << false;
        QTest::newRow("after a command ended there")
            << QList{Typed("?1\n"), Said("1\r\nOK\r\n")} << true << Kind::Type << kPromptRow << false;
        QTest::newRow("after keys left on the line")
            << QList{Typed("5")} << true << Kind::Type << kPromptRow << false;
        // Where the screen is known (cleared), the line typed is the one the board reads.
        QTest::newRow("while a command runs")
            << QList{Typed("CLS\n"), Said("OK\r\n"), Typed("WAIT 300\n")} << true << Kind::AwaitBoard << QByteArray()
            << false;
        // Where it is not, the row typed on may have held more: the board may
        // have read another line, and stored it without a word.
        QTest::newRow("while a command taken as typed says nothing")
            << QList{Typed("WAIT 300\n")} << true << Kind::AwaitBoard << QByteArray() << true;
        QTest::newRow("once a command taken as typed has said something")
            << QList{Typed("FOR I=1 TO 9:?I:WAIT 60:NEXT\n"), Said("1\r\n")} << true << Kind::AwaitBoard
            << QByteArray() << false;
        QTest::newRow("to INPUT's prompt") << QList{Typed("10 INPUT \"N?\",A\n"), Typed("RUN\n"), Said("N?")}
                                           << true << Kind::Type << QByteArray("\x0c") << false;
        QTest::newRow("to a program's unfinished line")
            << QList{Typed("10 ?\"*\";:K=INKEY():GOTO 10\n"), Typed("RUN\n"), Said("****")} << true
            << Kind::AwaitBoard << QByteArray() << false;
        QTest::newRow("after the board was reached anew") << QList{Typed("\x1e\n")} << true << Kind::Unsure
                                                          << QByteArray() << false;
    }

    void theNextLineStartsAsTheBoardShowed()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(bool, emptied);
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, guess);
        BoardSide board;
        if (emptied)
            board.lineEmptied();
        Run(board, steps);
        const BoardSide::LineStart start = board.lineStart(1);
        QCOMPARE(start.kind, kind);
        QCOMPARE(start.bytes, bytes);
        QCOMPARE(start.guessed, guess);
    }

    // Output with no line end in it, 32 MB of a program's score printed at
    // one place over and over, is kept only as far as what it shows needs:
    // its end. The memory the process holds grows by far less than it.
    void aLineWithNoEndKeepsOnlyItsEnd_data()
    {
        QTest::addColumn<QList<PromptStep>>("before");
        QTest::newRow("while a program runs") << QList{Typed("1 LC 0,23:?S;:S=S+1:GOTO 1\n"), Typed("RUN\n")};
        QTest::newRow("from a board reached anew") << QList<PromptStep>{};
    }

    void aLineWithNoEndKeepsOnlyItsEnd()
    {
        QFETCH(QList<PromptStep>, before);
        constexpr qsizetype kReadBytes = 4096;
        constexpr int kReads = 8192;  // 32 MB
        BoardSide board;
        board.forget();
        Run(board, before);
        QByteArray read;
        for (int number = 0; read.size() < kReadBytes; ++number)
            read += "\x15\x20\x37SCORE " + QByteArray::number(number);
        read.truncate(kReadBytes);
        const qint64 held = ResidentBytes();
        for (int count = 0; count < kReads; ++count)
            board.boardSaid(read);
        QVERIFY2(ResidentBytes() - held < kReadBytes * kReads / 16,
                 qPrintable(QString::number(ResidentBytes() - held)));
        QByteArray shown = read + read;
        shown.replace("\x15\x20\x37", "");
        QCOMPARE(board.shownLine(), shown.right(BoardPrompt::kShownBytes));
        QCOMPARE(board.promptState(), State::Running);
    }

    void aBoardReachedAnewIsNotKnown()
    {
        BoardSide board;
        board.forget();
        QCOMPARE(board.promptState(), State::Unknown);
        QCOMPARE(board.lineStart(1).kind, Kind::Unsure);
        board.stopped();
        QCOMPARE(board.promptState(), State::AtPrompt);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestBoardPrompt)
#include "tst_boardprompt.moc"
