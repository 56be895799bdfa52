#include "chars/gridcells.h"

#include <algorithm>

void GridCells::DefineGrid(int rows, int columns)
{
    mRowCount = std::max(0, rows);
    mColumnCount = std::max(0, columns);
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
    return QSize(kZoom * mColumnCount + 1, kZoom * mRowCount + 1);
}

void GridCells::SetControlSize(const QSize& size)
{
    mCellWidth = mColumnCount > 0 ? size.width() / mColumnCount : 0;
    mCellHeight = mRowCount > 0 ? size.height() / mRowCount : 0;
}

namespace {
// The cell of a coordinate for the hit tests: 1 up to the first inner line.
int HitCell(int coordinate, int size)
{
    if (size <= 0)
        return 0;
    if (coordinate <= size)
        return 1;
    return coordinate / size + (coordinate % size != 0 ? 1 : 0);
}
} // namespace

int GridCells::GetColumnFromX(int x) const
{
    return HitCell(x, mCellWidth);
}

int GridCells::GetRowFromY(int y) const
{
    return HitCell(y, mCellHeight);
}

int GridCells::DragCell(int coordinate, int size)
{
    return coordinate / size + (coordinate % size != 0 ? 1 : 0);
}

GridCells::TrackResult GridCells::MouseDown(int x, int y, const CellClickedHandler& cellClicked)
{
    mLastClickX = x;
    mLastClickY = y;
    return TrackClick(x, y, false, cellClicked);
}

GridCells::TrackResult GridCells::MouseDrag(int x, int y, const CellClickedHandler& cellClicked)
{
    if (mCellWidth <= 0 || mCellHeight <= 0)
        return {};
    if (DragCell(x, mCellWidth) != DragCell(mLastClickX, mCellWidth)
        || DragCell(y, mCellHeight) != DragCell(mLastClickY, mCellHeight))
        return TrackClick(x, y, true, cellClicked);
    return {};
}

GridCells::TrackResult GridCells::TrackClick(int x, int y, bool drag, const CellClickedHandler& cellClicked)
{
    // Points left of or above the grid count as column 1 or row 1; points on
    // or beyond the right or bottom border line are outside. With no cell
    // size yet, every point is outside.
    if (mCellWidth <= 0 || mCellHeight <= 0 || x >= mColumnCount * mCellWidth || y >= mRowCount * mCellHeight)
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
    if (!drag)
        mLastClickedCellSetting = value;
    SetCell(result.row, result.column, value);
    result.step = value != old ? Step::Changed : Step::Unchanged;
    return result;
}
