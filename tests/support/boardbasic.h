#pragma once
// The simulated board's BASIC: a typed line becomes a program line or a
// command; commands and programs run a given number of statements at a time,
// and what the board prints collects until it is taken. INPUT ["prompt",]var
// prints its prompt ("?" without one) and waits, still running, while the
// keys typed for it edit the screen; at the line end the answer it reads
// there is worked out as an expression (0 when it cannot be read, as for an
// empty answer) and a line end is printed.

#include "boardlinereader.h"
#include "boardtext/boardnumber.h"
#include "boardstate.h"

#include <QByteArray>
#include <QList>

#include <utility>

class BoardBasic {
public:
    // A longer typed line (its number included) gives "Too long".
    static constexpr int kLongestTypedLine = 200;

    BoardBasic(int boardSlots, bool eepromSlots);

    // A line as typed, without its line end: a program line is stored at once,
    // a command starts running.
    void typeLine(const QByteArray& line);
    bool isRunning() const { return mRunning; }
    // Runs at most `statements` statements of the command or program; none
    // while INPUT waits, nor after a WAIT, whose time is then taken (in ms)
    // before the run goes on.
    void run(int statements);
    int takeWaitMs() { return std::exchange(mWaitMs, 0); }
    // Whether what ran last stopped on an error (a Break among them): the
    // board then drops the keys it holds.
    bool stoppedOnError() const { return mStoppedOnError; }
    // ESC: stops what runs, a waiting INPUT too.
    void interrupt();
    bool isWaitingForAnswer() const { return mAnswerVariable >= 0; }
    // A key typed while INPUT waits; a line end (CR or LF) gives the answer.
    void typeAnswerKey(char key);
    QByteArray takeOutput() { return mState.takeOutput(); }

    BoardState& state() { return mState; }
    const BoardState& state() const { return mState; }

private:
    // Where the board reads: line 0 is the typed command.
    struct Position {
        int line = 0;
        int pos = 0;
    };
    // A FOR: NEXT reads it again from its variable on.
    struct Loop {
        int variable = 0;
        Position head;
        Position body;
    };

    // A typed line that begins with a number: stored, or deleted when its text is empty.
    void enterProgramLine(const IJPKModule::TypedLineNumber& number, const QByteArray& text);
    void statement();
    // A number where a statement of the typed command begins: the rest of
    // the line is a program line, stored without an "OK" ("?1:10 ?2").
    void storeRest(BoardLineReader& reader);
    bool execute(BoardLineReader& reader);
    bool endStatement(BoardLineReader& reader);
    bool ifThen(BoardLineReader& reader);
    void forLoop(BoardLineReader& reader);
    void next(BoardLineReader& reader);
    void goSub(BoardLineReader& reader);
    void input(BoardLineReader& reader);
    void runFrom(int line, BoardLineReader& reader);
    void goToLine(int line, BoardLineReader& reader);
    void jumpTo(const Position& position);
    // Where the line being run stands in the board's memory.
    int textAddress() const;
    void nextLine();
    void finish();
    void fail(const char* error);
    const QMap<int, QByteArray>& lines() const { return mState.storage().program().lines(); }

    BoardState mState;
    QByteArray mCommand;
    int mCommandOffset = 0;  // the blanks typed before the command
    QByteArray mText;  // the line being run
    Position mAt;
    QList<Loop> mLoops;
    QList<Position> mReturns;
    bool mRunning = false;
    bool mJumped = false;
    int mAnswerVariable = -1;  // the variable a waiting INPUT gives its answer to
    bool mQuiet = false;       // OK2 ran: no "OK" and no error message is said
                               // (a typed line ends at its OK without a word)
    int mWaitMs = 0;           // a WAIT's time, not yet taken
    bool mStoppedOnError = false;
};
