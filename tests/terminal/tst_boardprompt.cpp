// Whether the board waits at its prompt, read from the lines typed to it and
// what it answered: every answer here is what the board's firmware (console
// build) prints for the line.

#include "terminal/boardprompt.h"
#include "testmain.h"

#include <QtTest>

// One step of a row: a line typed (with its line end), or output of the board.
struct PromptStep {
    bool typed = true;
    QByteArray bytes;
    bool cursorMoved = false;
};
Q_DECLARE_METATYPE(QList<PromptStep>)

namespace {

PromptStep Typed(const QByteArray& line, bool cursorMoved = false)
{
    return {true, line, cursorMoved};
}

PromptStep Said(const QByteArray& output)
{
    return {false, output, false};
}

} // namespace

class TestBoardPrompt : public QObject {
    Q_OBJECT

private slots:
    void theBoardIsAtItsPromptOnceItEndsACommand_data()
    {
        using State = BoardPrompt::State;
        QTest::addColumn<QList<PromptStep>>("steps");
        QTest::addColumn<State>("state");
        QTest::addColumn<bool>("prompt");
        QTest::newRow("a program line is stored") << QList{Typed("10 PRINT 1")} << State::AtPrompt << false;
        QTest::newRow("a comment line is passed over") << QList{Typed("'A")} << State::AtPrompt << false;
        QTest::newRow("a command runs until its OK")
            << QList{Typed("?1"), Said("?1\r\n1\r\n")} << State::Running << false;
        QTest::newRow("OK ends it") << QList{Typed("?1"), Said("?1\r\n1\r\nOK\r\n")} << State::AtPrompt << false;
        QTest::newRow("OK after output with no line end") << QList{Typed("?1;"), Said("?1;\r\n1OK\r\n")}
                                                          << State::AtPrompt << false;
        QTest::newRow("an error ends it") << QList{Typed("X"), Said("X\r\nSyntax error\r\n")} << State::AtPrompt
                                          << false;
        QTest::newRow("an error in a program line ends it")
            << QList{Typed("RUN"), Said("RUN\r\nBreak in 20\r\n20 GOTO 20\r\n")} << State::AtPrompt << false;
        QTest::newRow("a line too long ends it") << QList{Typed("?1"), Said("Too long\r\n")} << State::AtPrompt
                                                 << false;
        // The board ends these lines without a word (firmware).
        QTest::newRow("a number where a statement begins stores the rest")
            << QList{Typed("?1:10 ?2"), Said("?1:10 ?2\r\n1\r\n")} << State::Unknown << false;
        QTest::newRow("an OK statement ends a typed line") << QList{Typed("OK1"), Said("OK1\r\n")} << State::Unknown
                                                           << false;
        QTest::newRow("OK2 quiets every answer after it")
            << QList{Typed("OK2"), Said("OK2\r\n"), Typed("?1"), Said("?1\r\n1\r\n")} << State::Unknown << false;
        QTest::newRow("OK1 lets the board answer again")
            << QList{Typed("OK2"), Typed("OK 1"), Typed("?1"), Said("OK2\r\nOK 1\r\n?1\r\n1\r\n")}
            << State::Running << false;
        QTest::newRow("the echo of a line ending in OK is no end")
            << QList{Typed("?LOOK"), Said("?LOOK\r\n")} << State::Running << false;
        QTest::newRow("the screen's codes in the output")
            << QList{Typed("CLS"), Said("CLS\r\n\x13\x0c\x15\x20\x37OK\r\n")} << State::AtPrompt << false;
        QTest::newRow("a prompt printed, no line end") << QList{Typed("RUN"), Said("RUN\r\nN?")} << State::Running
                                                       << true;
        QTest::newRow("a program waiting for keys") << QList{Typed("RUN"), Said("RUN\r\n")} << State::Running
                                                    << false;
        QTest::newRow("an answer typed to the program")
            << QList{Typed("RUN"), Said("RUN\r\nN?"), Typed("21"), Said("21\r\nA=21\r\nOK\r\n")}
            << State::AtPrompt << false;
        QTest::newRow("a line entered where the cursor moved")
            << QList{Typed("\x1e", true)} << State::Unknown << false;
        QTest::newRow("unknown until the board ends a command")
            << QList{Typed("\x1e", true), Typed("10 ?1"), Said("OK\r\n")} << State::AtPrompt << false;
    }

    void theBoardIsAtItsPromptOnceItEndsACommand()
    {
        QFETCH(QList<PromptStep>, steps);
        QFETCH(BoardPrompt::State, state);
        QFETCH(bool, prompt);
        BoardPrompt board;
        for (const PromptStep& step : steps) {
            if (step.typed)
                board.lineEntered(step.bytes, step.cursorMoved);
            else
                board.boardSaid(step.bytes);
        }
        QCOMPARE(board.state(), state);
        QCOMPARE(board.showsPrompt(), prompt);
    }

    void aBoardReachedAnewIsNotKnown()
    {
        BoardPrompt board;
        board.forget();
        QCOMPARE(board.state(), BoardPrompt::State::Unknown);
        board.stopped();
        QCOMPARE(board.state(), BoardPrompt::State::AtPrompt);
    }
};

HALVICK_TEST_GUILESS_MAIN(TestBoardPrompt)
#include "tst_boardprompt.moc"
