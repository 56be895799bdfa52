#pragma once
// The screen monitor's grid of board codes and its cursor: the visible
// columns and rows plus two spare columns and two spare rows beyond them,
// which are stored but never shown. Every access is range-checked, so no
// position that comes from the serial line can reach outside the grid. The
// cursor row may also lie above the screen, where the board's LOCATE with a
// negative row puts it: what is written there is kept nowhere.

#include <QRect>

#include <algorithm>
#include <vector>

class MonVram {
public:
    // Spare columns right of the last visible one, spare rows below the last.
    static constexpr int kSpare = 2;

    MonVram(int columns = 32, int rows = 24);

    // The row above the screen.
    static constexpr int kAboveScreen = -1;

    // A new, empty grid of that visible size (at least one cell each way, at
    // most the largest screen size's), cursor home. Nothing is marked
    // changed: the caller repaints everything.
    void Redimension(int columns, int rows);

    int Columns() const { return mMx; }
    int Rows() const { return mMy; }
    // Index of the last visible column and of the last visible row.
    int LastColumn() const { return mMx - 1; }
    int LastRow() const { return mMy - 1; }
    // The grid's extent, spare cells included.
    int GridColumns() const { return mMx + kSpare; }
    int GridRows() const { return mMy + kSpare; }

    // Whether the screen scrolls up when the cursor runs past the last row.
    bool Shift() const { return mShift; }
    void SetShift(bool on) { mShift = on; }

    // The code of a cell; 0 (empty) for any position outside the grid.
    quint8 Cell(int x, int y) const { return InGrid(x, y) ? mVram[size_t(Index(x, y))] : 0; }
    // Stores a code; a position outside the grid is ignored. A visible cell
    // is marked changed, so the picture redraws it.
    void SetCell(int x, int y, quint8 code)
    {
        if (!InGrid(x, y))
            return;
        mVram[size_t(Index(x, y))] = code;
        if (x < mMx && y < mMy)
            MarkChanged(x, y, x, y);
    }
    // Stores count codes in row y from column x on, all within the visible
    // columns; nothing when they would not fit. Visible cells are marked
    // changed once for the whole run.
    void WriteRun(int x, int y, const char* codes, int count);
    // The visible cells of row from copied into row to, both within the grid.
    void CopyRow(int from, int to);
    // The cells first to last of row y set to code, within the visible columns.
    void FillRow(int y, int first, int last, quint8 code);
    // The cells first to last of row y moved by columns to the right (left
    // when negative), as cell-by-cell copies in the safe direction would;
    // nothing when a cell would come from or go to outside the grid.
    void ShiftRow(int y, int first, int last, int columns);
    // Empties every visible cell without marking it changed; the spare cells
    // keep their codes.
    void ClearVisible();
    // Takes back the cells and the cursor of an earlier copy of the same
    // size, marking every visible cell changed; nothing for another size.
    void Restore(const MonVram& earlier);

    int Xcp() const { return mXcp; }
    int Ycp() const { return mYcp; }
    // The cursor column, kept within the visible columns.
    void SetXcp(int x) { mXcp = std::clamp(x, 0, LastColumn()); }
    // The cursor row, kept within the grid or the row above the screen: the
    // spare rows are allowed, for a screen that does not scroll lets the
    // cursor run below its last row.
    void SetYcp(int y) { mYcp = std::clamp(y, kAboveScreen, GridRows() - 1); }
    // Whether the cursor stands on a visible row.
    bool CursorVisible() const { return mYcp >= 0 && mYcp < mMy; }

    // The visible cells written since the last call, as a rectangle of cells;
    // empty when none. Taking it forgets it.
    QRect TakeChanged();

private:
    // Widens the changed area by the visible cells (left, top) to (right, bottom).
    void MarkChanged(int left, int top, int right, int bottom)
    {
        if (mChangedRight < mChangedLeft) {
            mChangedLeft = left;
            mChangedTop = top;
            mChangedRight = right;
            mChangedBottom = bottom;
            return;
        }
        mChangedLeft = std::min(mChangedLeft, left);
        mChangedTop = std::min(mChangedTop, top);
        mChangedRight = std::max(mChangedRight, right);
        mChangedBottom = std::max(mChangedBottom, bottom);
    }
    int Index(int x, int y) const { return y * GridColumns() + x; }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < GridColumns() && y < GridRows(); }

    int mMx = 32;
    int mMy = 24;
    bool mShift = true;
    std::vector<quint8> mVram;
    int mXcp = 0;
    int mYcp = 0;
    // The changed area, in cells; none while mChangedRight < mChangedLeft.
    int mChangedLeft = 0;
    int mChangedTop = 0;
    int mChangedRight = -1;
    int mChangedBottom = -1;
};
