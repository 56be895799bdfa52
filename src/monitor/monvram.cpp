/*
 * Holds the text grid as one block of codes, together with the cursor and a rectangle of changed
 * visible cells. Edits check their bounds, write the codes and mark what the screen shows of them;
 * TakeChanged hands the rectangle over and empties it. Rows from mMy on can be written but are not
 * marked, as they are not visible.
 */
#include "monitor/monvram.h"

#include "monitor/monscreensize.h"

#include <algorithm>

MonVram::MonVram(int columns, int rows)
{
    Redimension(columns, rows);
}

void MonVram::Redimension(int columns, int rows)
{
    const QSize largest = MonScreenSize::Largest();
    mMx = std::clamp(columns, 1, largest.width());
    mMy = std::clamp(rows, 1, largest.height());
    mVram.assign(size_t(GridColumns()) * size_t(GridRows()), 0);
    mXcp = 0;
    mYcp = 0;
    TakeChanged();
}

void MonVram::WriteRun(int x, int y, const char* codes, int count)
{
    // A run that would pass the last visible column is refused whole, not cut short as in FillRow.
    if (count <= 0 || !InGrid(x, y) || x + count > mMx)
        return;
    std::copy_n(reinterpret_cast<const quint8*>(codes), count, mVram.begin() + Index(x, y));
    if (y < mMy)
        MarkChanged(x, y, x + count - 1, y);
}

void MonVram::CopyRow(int from, int to)
{
    if (!InGrid(0, from) || !InGrid(0, to))
        return;
    std::copy_n(mVram.begin() + Index(0, from), mMx, mVram.begin() + Index(0, to));
    if (to < mMy)
        MarkChanged(0, to, mMx - 1, to);
}

void MonVram::FillRow(int y, int first, int last, quint8 code)
{
    first = std::max(first, 0);
    last = std::min(last, mMx - 1);
    if (first > last || !InGrid(first, y))
        return;
    std::fill(mVram.begin() + Index(first, y), mVram.begin() + Index(last, y) + 1, code);
    if (y < mMy)
        MarkChanged(first, y, last, y);
}

void MonVram::ShiftRow(int y, int first, int last, int columns)
{
    if (first > last || !InGrid(first, y) || !InGrid(last, y) || !InGrid(first + columns, y)
        || !InGrid(last + columns, y))
        return;
    // The copy direction keeps overlapping cells from being overwritten before they are read:
    // moving cells 3 to 5 by 1 copies 5 to 6 first. Cells left behind keep their old codes.
    const auto row = mVram.begin() + Index(0, y);
    if (columns < 0)
        std::copy(row + first, row + last + 1, row + first + columns);
    else
        std::copy_backward(row + first, row + last + 1, row + last + 1 + columns);
    const int right = std::min(last + columns, mMx - 1);
    if (y < mMy && first + columns <= right)
        MarkChanged(first + columns, y, right, y);
}

void MonVram::ClearVisible()
{
    // Nothing is marked here, so the caller has to refresh the picture itself, as
    // MonScreen::ResetDisplay does.
    for (int y = 0; y < mMy; ++y)
        std::fill_n(mVram.begin() + Index(0, y), mMx, quint8(0));
}

void MonVram::Restore(const MonVram& earlier)
{
    if (earlier.mMx != mMx || earlier.mMy != mMy)
        return;
    mVram = earlier.mVram;
    mXcp = earlier.mXcp;
    mYcp = earlier.mYcp;
    MarkChanged(0, 0, mMx - 1, mMy - 1);
}

QRect MonVram::TakeChanged()
{
    const QRect changed = mChangedRight < mChangedLeft
                              ? QRect()
                              : QRect(QPoint(mChangedLeft, mChangedTop), QPoint(mChangedRight, mChangedBottom));
    // A right edge lying before the left edge stands for no change.
    mChangedRight = mChangedLeft - 1;
    return changed;
}
