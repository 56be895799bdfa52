#pragma once
// The line the board is typing at its prompt, built from the bytes it took
// as the board builds it on its screen: the cells typed since the line
// started, and the bytes that typed them. The board enters a line on LF
// alone, ignores CR and ESC there, takes a cell back for Backspace (code 8)
// and types a tab (code 9) as two blanks; other codes either type a cell,
// change nothing at the line's end, or move its cursor and edit its screen
// elsewhere (the arrows, Home, page up and down, the line split), after which
// no count of Backspaces is known to take the line back. LOCATE (code 21)
// takes the next one or two codes as its place, not as keys. What the line
// held may not be known at all (a connection that just began): then only a
// line end or the line delete (code 24) makes it known again.
//
// Only what this program typed is seen here. The user's screen editing with
// the cursor keys, a program's output and LOCATE, and keys typed on the
// board's own keyboard move the board's cursor and fill its rows unseen, and
// a program may be waiting in INPUT on the line. emptyRow() is what brings
// the board's screen editor to an empty line whatever of that happened.

#include <QByteArray>

class BoardLine {
public:
    void take(const QByteArray& bytes);
    void clear();
    // What stands on the line is no longer known (the board was reached anew).
    void forget();

    // Nothing stands on the line: nothing typed, or all of it taken back.
    bool isClear() const { return mErasable && mCells == 0; }
    // Whether Backspaces alone take the line back (nothing moved the cursor).
    bool isErasable() const { return mErasable; }
    // The bytes taken since the line started, as they came.
    QByteArray typed() const { return mTyped; }
    // One Backspace for each cell on the line; empty when it is not erasable.
    QByteArray erasure() const;
    // What empties the line of a console without the board's screen editor
    // (IchigoLatte's shell): the erasure of what was typed since its input
    // last ended (code 4) while that is known and erasable, else nothing.
    QByteArray knownErasure() const;
    // What leaves the board's screen editor at the start of an empty row,
    // and a program waiting in INPUT with an empty answer: the place of a
    // LOCATE typed without it, then Down on every row (ignored by INPUT) to
    // the last row, End, and Backspaces for every cell typed there and a
    // row more (INPUT's Backspace stops at its answer's start, the prompt's
    // at the line's). Page down and the line delete would reach an empty row
    // at once, but would take INPUT's prompt with them, so its answer would be
    // read as empty.
    QByteArray emptyRow() const;

private:
    // Follows the bytes of an emptyRow() as they go: once all of it has gone,
    // the line is known to be empty.
    void followEmptying(unsigned char code);

    QByteArray mTyped;
    int mCells = 0;
    bool mErasable = true;
    bool mKnown = true;
    int mLocateArguments = 0;  // the codes LOCATE still takes as its place
    int mDowns = 0;            // Downs in a row so far
    int mCellsBeforeDowns = 0;
    int mBackspacesAfterEnd = -1;  // counting, after End at the last row; -1 when not
};
