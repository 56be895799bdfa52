#pragma once
// The cells of a pixel grid and what the mouse does to them, without a
// widget: a rectangle of on/off cells, rows and columns counted from 1; the
// hit tests against the cell size the control's size gives; a click flips a
// cell, and a drag paints every further cell the pointer enters with the
// value the click gave.
//
// The cell size is 0 until the owner hands in the control's size (the grid
// widget does so at every paint). While it is 0 no point lies on a cell, and
// nothing is ever divided by it.

#include <QSize>

#include <functional>
#include <vector>

class GridCells {
public:
    // What a click or drag step did.
    enum class Step {
        Outside,    // on or beyond the right or bottom border line: nothing
        Refused,    // the owner's CellClicked answered true: nothing changed
        Unchanged,  // the cell already had the value
        Changed,    // the cell took the new value
    };
    struct TrackResult {
        Step step = Step::Outside;
        int row = 0;
        int column = 0;
    };
    // The owner's CellClicked(row, column): true stops the step.
    using CellClickedHandler = std::function<bool(int row, int column)>;

    // rows x columns cells, every one off.
    void DefineGrid(int rows, int columns);
    // Every cell off; the size stays.
    void Clear();

    int RowCount() const { return mRowCount; }
    int ColumnCount() const { return mColumnCount; }
    // The cell (row, column), from 1; off outside the grid.
    bool Cell(int row, int column) const;
    void SetCell(int row, int column, bool on);

    // The size the control takes for the grid (PixelGrid::ControlSize).
    QSize ControlSize() const;
    // Takes the cell size from the control's size: its width divided by the
    // column count and its height by the row count (0 for a count of 0).
    void SetControlSize(const QSize& size);
    int CellWidth() const { return mCellSize.width(); }
    int CellHeight() const { return mCellSize.height(); }
    QSize CellSize() const { return mCellSize; }

    // The column of x: 1 up to the first inner grid line (negative x
    // included), the grid line at k * CellWidth belonging to column k; no
    // upper bound. 0 while the cell width is 0. GetRowFromY likewise.
    int GetColumnFromX(int x) const;
    int GetRowFromY(int y) const;

    // A mouse-down at (x, y): remembered as the drag's start, then a click.
    TrackResult MouseDown(int x, int y, const CellClickedHandler& cellClicked);
    // A drag report at (x, y): a drag step once the pointer is in another
    // cell than the one the button went down in, nothing while it is back
    // there (or while the cell size is 0).
    TrackResult MouseDrag(int x, int y, const CellClickedHandler& cellClicked);
    // One click (drag false) or drag step at (x, y).
    TrackResult TrackClick(int x, int y, bool drag, const CellClickedHandler& cellClicked);

    // The value the last click (not a drag step) gave its cell; drags paint with it.
    bool LastClickedCellSetting() const { return mLastClickedCellSetting; }
    void SetAllowDragging(bool allow) { mAllowDragging = allow; }
    bool AllowDragging() const { return mAllowDragging; }

private:
    int mRowCount = 0;
    int mColumnCount = 0;
    std::vector<bool> mCells;  // row-major, (row - 1) * columns + column - 1
    QSize mCellSize{0, 0};
    int mLastClickX = 0;
    int mLastClickY = 0;
    bool mLastClickedCellSetting = false;
    bool mAllowDragging = false;
};
