#include "monitor/monediting.h"

#include "monitor/monvram.h"

#include <algorithm>

namespace MonEditing {
namespace {

constexpr quint8 kEmpty = 0;
constexpr quint8 kSpace = 32;
// The view-scroll directions: the cursor codes.
constexpr int kLeft = 28;
constexpr int kRight = 29;
constexpr int kUp = 30;
constexpr int kDown = 31;

// Row to takes the visible codes of row from.
void CopyRow(MonVram& vram, int from, int to)
{
    vram.CopyRow(from, to);
}

// Empties row y from column first to the last visible column.
void ClearRow(MonVram& vram, int y, int first = 0)
{
    vram.FillRow(y, first, vram.LastColumn(), kEmpty);
}

} // namespace

void BackspaceVram(MonVram& vram)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    if (x < 1)
        return;
    vram.ShiftRow(y, x, vram.LastColumn(), -1);
    vram.SetCell(vram.LastColumn(), y, kEmpty);
}

void DeleteVram(MonVram& vram)
{
    const int y = vram.Ycp();
    vram.ShiftRow(y, vram.Xcp() + 1, vram.LastColumn(), -1);
    vram.SetCell(vram.LastColumn(), y, kEmpty);
}

void DeleteLine(MonVram& vram)
{
    ClearRow(vram, vram.Ycp());
}

void DeleteAfter(MonVram& vram)
{
    ClearRow(vram, vram.Ycp(), vram.Xcp());
    for (int r = vram.Ycp() + 1; r <= vram.LastRow(); ++r)
        ClearRow(vram, r);
}

void ShiftSpace(MonVram& vram)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    vram.ShiftRow(y, x, vram.LastColumn(), 1);
    vram.SetCell(x, y, kSpace);
}

void InsertChar(MonVram& vram, quint8 code)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    const int last = vram.LastColumn();
    const quint8 beforeLast = vram.Cell(last - 1, y);
    const quint8 pushedOut = vram.Cell(last, y);
    vram.ShiftRow(y, x, last - 1, 1);
    vram.SetCell(x, y, code);
    if (y >= vram.LastRow())
        return;
    if (pushedOut != kEmpty) {
        // The row's line went on below: its last code goes to the front there.
        vram.ShiftRow(y + 1, 0, last - 1, 1);
        vram.SetCell(0, y + 1, pushedOut);
    } else if (beforeLast != kEmpty) {
        // The row has just filled up: its line gets an empty row to go on in.
        for (int r = vram.LastRow(); r >= y + 2; --r)
            CopyRow(vram, r - 1, r);
        ClearRow(vram, y + 1);
    }
}

void ShiftEnter(MonVram& vram)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    for (int r = vram.LastRow(); r >= y + 1; --r)
        CopyRow(vram, r - 1, r);
    ClearRow(vram, y + 1);
    for (int i = x; i <= vram.LastColumn(); ++i)
        vram.SetCell(i - x, y + 1, vram.Cell(i, y));
    ClearRow(vram, y, x);
}

void ScrollVram(MonVram& vram)
{
    if (!vram.Shift())
        return;
    vram.SetYcp(std::min(vram.Ycp(), vram.LastRow()));
    ScrollView(vram, kUp);
}

void ScrollView(MonVram& vram, int n)
{
    if (!vram.Shift())
        return;
    const int lastColumn = vram.LastColumn();
    const int lastRow = vram.LastRow();
    switch (n) {
    case kLeft:
        for (int r = 0; r <= lastRow; ++r) {
            vram.ShiftRow(r, 1, lastColumn, -1);
            vram.SetCell(lastColumn, r, kEmpty);
        }
        break;
    case kRight:
        for (int r = 0; r <= lastRow; ++r) {
            vram.ShiftRow(r, 0, lastColumn - 1, 1);
            vram.SetCell(0, r, kEmpty);
        }
        break;
    case kUp:
        for (int r = 1; r <= lastRow; ++r)
            CopyRow(vram, r, r - 1);
        ClearRow(vram, lastRow);
        break;
    case kDown:
        for (int r = lastRow - 1; r >= 0; --r)
            CopyRow(vram, r, r + 1);
        ClearRow(vram, 0);
        break;
    default:
        break;
    }
}

} // namespace MonEditing
