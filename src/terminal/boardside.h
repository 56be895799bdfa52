#pragma once
// One board as the program that types to it follows it: the line it types at
// its prompt (BoardLine) and whether it waits at that prompt (BoardPrompt),
// from every byte it is typed and everything it says; and what leaves its
// line empty before a command or a program is typed there.

#include "terminal/boardline.h"
#include "terminal/boardprompt.h"

#include <QByteArray>

class BoardSide {
public:
    // Bytes typed to the board, every line end as LF.
    void take(const QByteArray& entered);
    // What the board said.
    void boardSaid(const QByteArray& bytes) { mPrompt.boardSaid(bytes); }
    // The board was reached anew: what its line holds is not known, nor
    // what it runs.
    void forget();

    BoardPrompt::State promptState() const { return mPrompt.state(); }
    // What leaves the board's line empty, for a board of the type (1
    // IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest): on the board's screen
    // editor BoardLine::promptRow at its prompt, BoardLine::emptyRow when
    // that is not known; while it runs a program, whose keys they would be,
    // nothing, but for a program that has printed a prompt (INPUT's) code
    // 12, which clears the screen after the cursor, where INPUT would
    // otherwise read what a row held after it into the answer. Else the
    // known erasure.
    QByteArray emptyLine(int boardType) const;
    // Those bytes have gone: the line is empty.
    void lineEmptied() { mLine.clear(); }
    // A break has stopped what ran: the board waits at its prompt.
    void stopped() { mPrompt.stopped(); }

private:
    BoardLine mLine;
    BoardPrompt mPrompt;
};
