// Whether the board waits at its prompt, and how the next line starts there,
// read from the bytes typed to it and what it answered: every answer here
// is what the board's firmware (console build) prints for the line, and
// every line is read as the board's line editor holds it at its line end.

#include "terminal/boardside.h"
#include "testmain.h"

#include <QtTest>

// One step of a row: bytes typed (line ends as LF), or output of the board.
struct PromptStep {
    bool typed = true;
    QByteArray bytes;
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

} // namespace

class TestBoardPrompt : public QObject {
    Q_OBJECT

private slots:
    void theBoardIsAtItsPromptOnceItEndsACommand_data()
    {
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("a program line is stored") << QList{Typed("10 PRINT 1\n")} << State::AtPrompt << false;
        QTest::newRow("a comment line is passed over") << QList{Typed("'A\n")} << State::AtPrompt << false;
        QTest::newRow("a command runs until its OK")
            << QList{Typed("?1\n"), Said("?1\r\n1\r\n")} << State::Running << false;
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
        QTest::newRow("a prompt printed, no line end")
            << QList{Typed("RUN\n"), Said("RUN\r\nN?")} << State::Running << true;
        QTest::newRow("a program waiting for keys") << QList{Typed("RUN\n"), Said("RUN\r\n")} << State::Running
                                                    << false;
        QTest::newRow("an answer typed to the program's prompt")
            << QList{Typed("RUN\n"), Said("RUN\r\nN?"), Typed("21\n")} << State::Running << false;
        QTest::newRow("the program ends after the answer")
            << QList{Typed("RUN\n"), Said("RUN\r\nN?"), Typed("21\n"), Said("21\r\nA=21\r\nOK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("the echo of a line on its way is no prompt")
            << QList{Typed("RUN\n"), Said("RU")} << State::Running << false;

        // The line as the board's line editor holds it at Return.
        QTest::newRow("a number taken back: RUN runs")
            << QList{Typed("5\bRUN\n"), Said("5\bRUN\r\n")} << State::Running << false;
        QTest::newRow("a line number taken back: RUN runs")
            << QList{Typed("10 \b\b\bRUN\n")} << State::Running << false;
        QTest::newRow("the line delete, then a command") << QList{Typed("10 ?\x18?1\n")} << State::Running << false;
        QTest::newRow("a command taken back into a program line")
            << QList{Typed("?1\b\b10 ?1\n")} << State::AtPrompt << false;
        QTest::newRow("keys a program took, then a program line")
            << QList{Typed("RUN\n"), Typed("XYZ"), Said("RUN\r\n888990\r\nOK\r\n"), Typed("1 ?1\n")}
            << State::AtPrompt << false;
        QTest::newRow("Backspaces at the line's start, then a program line")
            << QList{Typed("\b\b20 ?2\n")} << State::AtPrompt << false;
        QTest::newRow("a tab after the number: still a program line")
            << QList{Typed("20\t?2\n")} << State::AtPrompt << false;

        // A program's words that the board ends its lines with.
        QTest::newRow("a program's OK, then its prompt")
            << QList{Typed("RUN\n"), Said("RUN\r\nOK\r\nN?")} << State::Running << true;
        QTest::newRow("a program's OK, then more output")
            << QList{Typed("RUN\n"), Said("RUN\r\nSCORE 10 OK\r\nHI")} << State::Running << true;
        QTest::newRow("a program printing LOOK over and over")
            << QList{Typed("RUN\n"), Said("RUN\r\nLOOK\r\nLOOK\r\nLOOK\r\n")} << State::Running << false;
        QTest::newRow("a program's Break, then its prompt")
            << QList{Typed("RUN\n"), Said("RUN\r\nTake a Break\r\nN?")} << State::Running << true;
        QTest::newRow("a program's words, then its own end")
            << QList{Typed("RUN\n"), Said("RUN\r\nTake a Break\r\nN?"), Typed("5\n"), Said("5\r\nOK\r\n")}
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
        QTest::newRow("OK1 lets the board answer again")
            << QList{Typed("OK2\n"), Typed("OK 1\n"), Typed("?1\n"), Said("OK2\r\nOK 1\r\n?1\r\n1\r\n")}
            << State::Running << false;

        // Where the cursor keys moved, or the board was reached anew.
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
        QFETCH(bool, prompt);
        BoardSide board;
        for (const PromptStep& step : steps) {
            if (step.typed)
                board.take(step.bytes);
            else
                board.boardSaid(step.bytes);
        }
        QCOMPARE(board.promptState(), state);
        const BoardSide::LineStart start = board.lineStart(1);
        QCOMPARE(start.kind == Kind::Type && start.bytes == "\x0c", prompt);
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
        const QByteArray promptRow("\x14\x0c\x1c\x0c\x14");
        QTest::newRow("at the prompt") << QList<PromptStep>{} << false << Kind::Type << promptRow;
        QTest::newRow("on an emptied row") << QList<PromptStep>{} << true << Kind::Type << QByteArray();
        QTest::newRow("after program lines stored there")
            << QList{Typed("10 ?1\n20 ?2\n")} << true << Kind::Type << QByteArray();
        QTest::newRow("after a command ended there")
            << QList{Typed("?1\n"), Said("1\r\nOK\r\n")} << true << Kind::Type << promptRow;
        QTest::newRow("after keys left on the line") << QList{Typed("5")} << true << Kind::Type << promptRow;
        QTest::newRow("while a command runs") << QList{Typed("WAIT 300\n")} << true << Kind::AwaitBoard
                                              << QByteArray();
        QTest::newRow("to a program's prompt") << QList{Typed("RUN\n"), Said("N?")} << true << Kind::Type
                                               << QByteArray("\x0c");
        QTest::newRow("after the board was reached anew") << QList{Typed("\x1e\n")} << true << Kind::Unsure
                                                          << QByteArray();
    }

    void theNextLineStartsAsTheBoardShowed()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(bool, emptied);
        QFETCH(Kind, kind);
        QFETCH(QByteArray, bytes);
        BoardSide board;
        if (emptied)
            board.lineEmptied();
        for (const PromptStep& step : steps) {
            if (step.typed)
                board.take(step.bytes);
            else
                board.boardSaid(step.bytes);
        }
        const BoardSide::LineStart start = board.lineStart(1);
        QCOMPARE(start.kind, kind);
        QCOMPARE(start.bytes, bytes);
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
