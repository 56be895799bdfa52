#pragma once
// One board as the program that types to it follows it: the line it types at
// its prompt (BoardLine) and whether it waits at that prompt (BoardPrompt),
// from every byte it is typed and everything it says; and how a line typed
// there next starts: on an empty line, as the answer to a program's prompt,
// once the board has finished what it runs, or only once the user has said
// how, where nothing the board showed tells whether it waits at its prompt.

#include "terminal/boardline.h"
#include "terminal/boardprompt.h"

#include <QByteArray>

class BoardSide {
public:
    // How the next line typed to the board starts.
    struct LineStart {
        enum class Kind {
            Type,        // type bytes first (none when nothing needs them)
            AwaitBoard,  // the board runs a command or a program that shows no prompt
            Unsure,      // nothing tells what the board does
        };
        Kind kind = Kind::Type;
        QByteArray bytes;
        // The bytes leave the line empty on an empty row (not a program's answer).
        bool emptiesLine = false;
    };

    // Bytes typed to the board, every line end as LF.
    void take(const QByteArray& entered);
    // What the board said.
    void boardSaid(const QByteArray& bytes);
    // The board was reached anew: what its line holds is not known, nor
    // what it runs.
    void forget();

    BoardPrompt::State promptState() const { return mPrompt.state(); }
    // For a board of the type (1 IchigoJam BASIC, 2 IchigoLatte, 3
    // IchigonQuest): on the board's screen editor at its prompt,
    // BoardLine::promptRow, or nothing where the line is already empty on a
    // row nothing else stands on (after such a step, only program lines the
    // board stored); while it runs a program that has printed a prompt
    // (INPUT's), code 12, which clears the screen after the cursor, where
    // INPUT would otherwise read what a row held after it into the answer;
    // while it runs something else, a wait; when it is not known, unsure.
    // Without the screen editor, the known erasure.
    LineStart lineStart(int boardType) const;
    // What leaves the board's line empty whether it waits at its prompt or
    // in INPUT (BoardLine::emptyRow): for a board not known that the user
    // has said to type lines to.
    QByteArray emptyRow() const { return mLine.emptyRow(); }
    // Bytes that leave the line empty have gone.
    void lineEmptied();
    // A break has stopped what ran: the board waits at its prompt.
    void stopped() { mPrompt.stopped(); }
    // The user says the board no longer runs what it was taken to run: it
    // waits at its prompt or in INPUT.
    void notRunning() { mPrompt.forget(); }

private:
    BoardLine mLine;
    BoardPrompt mPrompt;
    // The line under way starts a row that nothing else stands on.
    bool mOnEmptyRow = false;
    // Keys with no line end after them were typed while a program ran: its
    // keys, which it has taken once it ends (a command that ends by itself
    // leaves them to the prompt).
    bool mKeysForProgram = false;
};
