#pragma once
// The line the board is typing at its prompt, built from the bytes it took
// as the board builds it on its screen: the cells typed since the line
// started, and the bytes that typed them. The board enters a line on LF
// alone, ignores CR and ESC there, takes a cell back for Backspace (code 8)
// and types a tab (code 9) as two blanks; other codes either type a cell,
// change nothing at the line's end, or move its cursor and edit its screen
// elsewhere (the arrows, Home, page up and down, LOCATE, the line split), after
// which no count of Backspaces is known to take the line back. What the line
// held may not be known at all (a connection that just began): then only a
// line end or the line delete (code 24) makes it known again.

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
    // What leaves the line empty before a command or a program is typed:
    // its erasure while what it holds is known and erasable; otherwise the
    // line delete where the console has one (lineDelete), else nothing. The
    // line delete is not sent where Backspaces do: it would also take a
    // running program's INPUT prompt, which shares the line.
    QByteArray clearing(bool lineDelete) const;

private:
    QByteArray mTyped;
    int mCells = 0;
    bool mErasable = true;
    bool mKnown = true;
};
