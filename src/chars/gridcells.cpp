/*
 * Keeps a rectangle of on/off cells in one flat vector and turns pointer positions into changes of
 * them. DefineGrid sizes the store, SetControlSize then gives the cell size the hit tests need,
 * and MouseDown and MouseDrag both lead to TrackClick, which asks the owner before it writes. A
 * press leaves behind its position and the value it gave, and later drag steps read both, so a
 * drag has to follow a MouseDown.
 */
#include "chars/gridcells.h"

#include "controls/pixelgrid.h"

#include <algorithm>

void GridCells::DefineGrid(int rows, int columns)
{
    mRowCount = std::max(0, rows);
    mColumnCount = std::max(0, columns);
    // assign rewrites every element, so no old cell survives a change of size; a 0 in either count
    // leaves the vector empty.
    mCells.assign(size_t(mRowCount) * size_t(mColumnCount), false);
}

void GridCells::Clear()
{
    const int rows = mRowCount;
    const int columns = mColumnCount;
    DefineGrid(0, 0);
    DefineGrid(rows, columns);
}

bool GridCells::Cell(int row, int column) const
{
    if (row < 1 || row > mRowCount || column < 1 || column > mColumnCount)
        return false;
    // With 8 columns, row 2, column 3 is element 1 * 8 + 2 = 10.
    return mCells[size_t(row - 1) * size_t(mColumnCount) + size_t(column - 1)];
}

void GridCells::SetCell(int row, int column, bool on)
{
    if (row < 1 || row > mRowCount || column < 1 || column > mColumnCount)
        return;
    mCells[size_t(row - 1) * size_t(mColumnCount) + size_t(column - 1)] = on;
}

QSize GridCells::ControlSize() const
{
    return PixelGrid::ControlSize(mRowCount, mColumnCount);
}

void GridCells::SetControlSize(const QSize& size)
{
    mCellSize = QSize(PixelGrid::CellSize(size.width(), mColumnCount), PixelGrid::CellSize(size.height(), mRowCount));
}

int GridCells::GetColumnFromX(int x) const
{
    return PixelGrid::HitCell(x, mCellSize.width());
}

int GridCells::GetRowFromY(int y) const
{
    return PixelGrid::HitCell(y, mCellSize.height());
}

GridCells::TrackResult GridCells::MouseDown(int x, int y, const CellClickedHandler& cellClicked)
{
    mLastClickX = x;
    mLastClickY = y;
    return TrackClick(x, y, false, cellClicked);
}

GridCells::TrackResult GridCells::MouseDrag(int x, int y, const CellClickedHandler& cellClicked)
{
    if (mCellSize.width() <= 0 || mCellSize.height() <= 0)
        return {};
    // The comparison is with the press position, not the previous report, so every report from
    // another cell runs a step and asks the owner again, even when the pointer has stayed in that
    // cell.
    if (PixelGrid::DragCell(x, mCellSize.width()) != PixelGrid::DragCell(mLastClickX, mCellSize.width())
        || PixelGrid::DragCell(y, mCellSize.height()) != PixelGrid::DragCell(mLastClickY, mCellSize.height()))
        return TrackClick(x, y, true, cellClicked);
    return {};
}

GridCells::TrackResult GridCells::TrackClick(int x, int y, bool drag, const CellClickedHandler& cellClicked)
{
    // Points left of or above the grid count as column 1 or row 1; points on
    // or beyond the right or bottom border line are outside. With no cell
    // size yet, every point is outside.
    if (!PixelGrid::OnGrid(x, y, mRowCount, mColumnCount, mCellSize))
        return {};
    TrackResult result;
    result.column = GetColumnFromX(x);
    result.row = GetRowFromY(y);
    if (cellClicked && cellClicked(result.row, result.column)) {
        result.step = Step::Refused;
        return result;
    }
    const bool old = Cell(result.row, result.column);
    const bool value = drag ? mAllowDragging && mLastClickedCellSetting : !old;
    // A drag step leaves this alone, so one stroke keeps one value.
    if (!drag)
        mLastClickedCellSetting = value;
    SetCell(result.row, result.column, value);
    result.step = value != old ? Step::Changed : Step::Unchanged;
    return result;
}
