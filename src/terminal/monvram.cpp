/*
 * Stores character codes in a grid that can reach beyond the visible mMx by mMy area, with a
 * cursor clamped to its bounds and a rectangle of visible changes that TakeChanged hands over and
 * empties.
 */
#include "terminal/monvram.h"

#include <algorithm>
#include <utility>

MonVram::MonVram(int columns, int rows)
{
    Redimension(columns, rows);
}

void MonVram::Redimension(int columns, int rows)
{
    mMx = std::max(columns, 1);
    mMy = std::max(rows, 1);
    mVram.assign(size_t(GridColumns()) * size_t(GridRows()), 0);
    mXcp = 0;
    mYcp = 0;
    mChanged = QRect();
}

quint8 MonVram::Cell(int x, int y) const
{
    return InGrid(x, y) ? mVram[size_t(Index(x, y))] : 0;
}

void MonVram::SetCell(int x, int y, quint8 code)
{
    if (!InGrid(x, y))
        return;
    mVram[size_t(Index(x, y))] = code;
    // Cells outside the visible area are stored but need no repaint, so they leave mChanged alone.
    if (x < mMx && y < mMy)
        mChanged |= QRect(x, y, 1, 1);
}

void MonVram::ClearVisible()
{
    for (int y = 0; y < mMy; ++y)
        std::fill_n(mVram.begin() + Index(0, y), mMx, quint8(0));
}

void MonVram::SetXcp(int x)
{
    mXcp = std::clamp(x, 0, LastColumn());
}

void MonVram::SetYcp(int y)
{
    mYcp = std::clamp(y, 0, GridRows() - 1);
}

QRect MonVram::TakeChanged()
{
    return std::exchange(mChanged, QRect());
}
