#pragma once
// The line the board is typing at its prompt, built from the bytes it took
// as the board builds it on its screen: the cells typed since the line
// started (what the board reads as the line at its line end), and the bytes
// that typed them. The board enters a line on LF
// alone, ignores CR and ESC there, takes a cell back for Backspace (code 8)
// and types a tab (code 9) as two blanks; other codes either type a cell,
// change nothing at the line's end, or move its cursor and edit its screen
// elsewhere (the arrows, Home, page up and down, the line split), after which
// no count of Backspaces is known to take the line back, unless the screen
// is cleared from its start (page up, then code 12), which empties it all. LOCATE (code 21)
// takes the next one or two codes as its place, not as keys. What the line
// held may not be known at all (a connection that just began): then only a
// line end, or the line delete (code 24) before any cursor key, makes it
// known again.
//
// Only what this program typed is seen here. The user's screen editing with
// the cursor keys, a program's output and LOCATE, and keys typed on the
// board's own keyboard move the board's cursor and fill its rows unseen, and
// a program may be waiting in INPUT on the line. promptRow() and emptyRow()
// are what bring the board's screen editor to an empty line whatever of that
// happened.

#include <QByteArray>

class BoardLine {
public:
    void take(const QByteArray& bytes);
    void clear();
    // What stands on the line is no longer known (the board was reached anew).
    void forget();
    // Keys typed on the line may stand on it or not (a program that has
    // ended may have taken them): no count of Backspaces is known to take
    // it back, nor what the board reads at its line end.
    void lose();

    // Nothing stands on the line: nothing typed, or all of it taken back.
    bool isClear() const { return mErasable && mHeld.isEmpty(); }
    // Whether Backspaces alone take the line back (nothing moved the cursor).
    bool isErasable() const { return mErasable; }
    // Whether the cursor has stayed on the line's row since it started.
    bool stayedOnItsRow() const { return !mMoved; }
    // The bytes taken since the line started, as they came.
    QByteArray typed() const { return mTyped; }
    // What the board's line editor holds of the line: the cells typed, with
    // what Backspace and the line delete took back and a tab as its two
    // blanks. It is what the board reads at the line end while the line is
    // erasable; after a cursor key the board reads a line not known here.
    QByteArray held() const { return mHeld; }
    // One Backspace for each cell on the line; empty when it is not erasable.
    QByteArray erasure() const;
    // What empties the line of a console without the board's screen editor
    // (IchigoLatte's shell): the erasure of what was typed since its input
    // last ended (code 4) while that is known and erasable, else nothing.
    QByteArray knownErasure() const;
    // What leaves the board's screen editor, waiting at its prompt, at the
    // start of an empty row after an empty cell, where the line it reads at
    // the next line end is all that is typed there: the place of a LOCATE
    // typed without it, then page down to the start of the last row, which
    // is cleared from there on; Left climbs to the row above only when that
    // row's last cell holds text, which would join the line, and is cleared
    // from there on too; page down again. Whatever the screen holds, in
    // insert or in overwrite mode, and whatever the screen's size.
    QByteArray promptRow() const;
    // The same for a board that may as well be waiting in INPUT, which reads
    // its answer from where it started to the first empty cell and ignores
    // Up and Down, and Backspace and Left in the answer's first column: Down
    // to the last row (ignored by INPUT), Backspaces over the row and across
    // the end of the row above when the line comes from there (back to the
    // answer's start in INPUT), clear from there on (the answer's old text
    // with it), then Down and Backspaces to the row's start again, where
    // overwrite mode left the cursor. Slower than promptRow().
    QByteArray emptyRow() const;

private:
    // The place of a LOCATE still waiting for it, so that the next codes are keys again.
    QByteArray locateFinished() const;

    QByteArray mTyped;
    QByteArray mHeld;
    bool mErasable = true;
    bool mKnown = true;
    int mLocateArguments = 0;  // the codes LOCATE still takes as its place
    bool mAtScreenStart = false;  // page up left the cursor at the screen's start
    bool mMoved = false;          // a code moved the cursor since the line started
};
