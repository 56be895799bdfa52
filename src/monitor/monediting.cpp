#include "monitor/monediting.h"

#include "monitor/monvram.h"

#include <algorithm>

namespace MonEditing {
namespace {

constexpr quint8 kEmpty = 0;
constexpr quint8 kSpace = 32;
// The view-scroll directions: the cursor codes, and the board's short forms.
constexpr int kLeft = 28;
constexpr int kRight = 29;
constexpr int kUp = 30;
constexpr int kDown = 31;
constexpr int kShortUp = 0;
constexpr int kShortRight = 1;
constexpr int kShortDown = 2;
constexpr int kShortLeft = 3;

// The cells in reading order: cell i is column i % columns of row i /
// columns. They cover the visible rows; with the cursor run below them (on a
// screen that does not scroll) the cursor's row alone. A cell outside them
// reads as empty and takes no code.
class TextCells {
public:
    explicit TextCells(MonVram& vram)
        : mVram(vram), mColumns(vram.Columns()),
          mBegin(vram.Ycp() > vram.LastRow() ? vram.Ycp() * vram.Columns() : 0),
          mEnd(vram.Ycp() > vram.LastRow() ? mBegin + vram.Columns() : vram.Columns() * vram.Rows())
    {
    }

    int End() const { return mEnd; }
    int Cursor() const { return mVram.Ycp() * mColumns + mVram.Xcp(); }
    void Place(int i)
    {
        mVram.SetYcp(i / mColumns);
        mVram.SetXcp(i % mColumns);
    }
    quint8 At(int i) const { return i >= mBegin && i < mEnd ? mVram.Cell(i % mColumns, i / mColumns) : kEmpty; }
    void Set(int i, quint8 code)
    {
        if (i >= mBegin && i < mEnd)
            mVram.SetCell(i % mColumns, i / mColumns, code);
    }
    void Clear(int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            Set(i, kEmpty);
    }
    // The first empty cell from i on; End() when there is none.
    int EmptyFrom(int i) const
    {
        while (i < mEnd && At(i) != kEmpty)
            ++i;
        return i;
    }
    // Where a cursor at i stops going on over the text: its first empty
    // cell, or the last cell.
    int TextEndFrom(int i) const { return std::min(EmptyFrom(i), mEnd - 1); }
    // The first cell of the text that i stands in or right after.
    int TextStartOf(int i) const
    {
        while (i > mBegin && At(i - 1) != kEmpty)
            --i;
        return i;
    }
    // The text from cell i on moves back one cell, up to its first empty
    // cell; at the end of the cells the last one empties.
    void CloseUp(int i)
    {
        for (; At(i) != kEmpty; ++i) {
            if (i == mEnd - 1) {
                Set(i, kEmpty);
                return;
            }
            Set(i, At(i + 1));
        }
    }

private:
    MonVram& mVram;
    int mColumns;
    int mBegin;
    int mEnd;
};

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

// Opens an empty row below the row of cell i: the rows below move down one,
// the last one lost.
void OpenRowAfter(MonVram& vram, int i)
{
    const int opened = i / vram.Columns() + 1;
    for (int r = vram.LastRow(); r > opened; --r)
        CopyRow(vram, r - 1, r);
    if (opened <= vram.LastRow())
        ClearRow(vram, opened);
}

} // namespace

void NewLine(MonVram& vram)
{
    vram.SetXcp(0);
    vram.SetYcp(vram.Ycp() + 1);
    if (vram.Ycp() > vram.LastRow())
        ScrollVram(vram);
}

void LineEnd(MonVram& vram)
{
    while (vram.Cell(vram.LastColumn(), vram.Ycp()) != kEmpty) {
        if (vram.Ycp() >= vram.LastRow()) {
            NewLine(vram);
            break;
        }
        vram.SetYcp(vram.Ycp() + 1);
    }
    NewLine(vram);
}

void BackspaceVram(MonVram& vram)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    if (x > 0) {
        vram.SetXcp(x - 1);
    } else if (y > 0 && vram.Cell(vram.LastColumn(), y - 1) != kEmpty) {
        vram.SetYcp(y - 1);
        vram.SetXcp(vram.LastColumn());
    } else {
        return;
    }
    TextCells cells(vram);
    cells.CloseUp(cells.Cursor());
}

void DeleteVram(MonVram& vram)
{
    TextCells cells(vram);
    cells.CloseUp(cells.Cursor());
}

void DeleteLine(MonVram& vram)
{
    TextCells cells(vram);
    const int end = cells.EmptyFrom(cells.Cursor());
    const int start = cells.TextStartOf(end);
    cells.Clear(start, end - start);
    cells.Place(start);
}

void DeleteAfter(MonVram& vram)
{
    ClearRow(vram, vram.Ycp(), vram.Xcp());
    for (int r = vram.Ycp() + 1; r <= vram.LastRow(); ++r)
        ClearRow(vram, r);
}

void TextStart(MonVram& vram)
{
    TextCells cells(vram);
    cells.Place(cells.TextStartOf(cells.Cursor()));
}

void TextEnd(MonVram& vram)
{
    TextCells cells(vram);
    cells.Place(cells.TextEndFrom(cells.Cursor()));
}

void InsertChar(MonVram& vram, quint8 code)
{
    const int columns = vram.Columns();
    TextCells cells(vram);
    int at = cells.Cursor();
    int end = cells.EmptyFrom(at);
    if (end == cells.End()) {
        // The text fills the screen to its end: the screen scrolls up to
        // make room, or, on the first row, the last code gives way.
        if (vram.Ycp() > 0 && vram.Shift()) {
            ScrollView(vram, kUp);
            vram.SetYcp(vram.Ycp() - 1);
            at -= columns;
            end -= columns;
        } else {
            --end;
        }
    }
    for (int i = end - 1; i >= at; --i)
        cells.Set(i + 1, cells.At(i));
    cells.Set(at, code);
    const bool wraps = vram.Xcp() == vram.LastColumn();
    if (wraps)
        NewLine(vram);
    else
        vram.SetXcp(vram.Xcp() + 1);
    // Text that has grown into the next row must not run on into the text
    // that row held.
    if (at == end) {
        if (wraps && cells.At(at + 1) != kEmpty)
            OpenRowAfter(vram, end);
    } else if (end % columns == columns - 1 && cells.At(end + 1) != kEmpty) {
        OpenRowAfter(vram, end);
    }
}

void ShiftSpace(MonVram& vram)
{
    InsertChar(vram, kSpace);
    CursorLeft(vram, true);
}

void ShiftEnter(MonVram& vram)
{
    if (vram.Ycp() > vram.LastRow()) {
        // Below the last row there is no row to take the part from the
        // cursor on: it goes.
        ClearRow(vram, vram.Ycp(), vram.Xcp());
        NewLine(vram);
        return;
    }
    TextCells cells(vram);
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    const int columns = vram.Columns();
    const int at = cells.Cursor();
    const int rowRest = columns - x;
    // The cell after the text from the cursor on (or the screen's last cell).
    const int end = cells.TextEndFrom(at);
    if (y == vram.LastRow() || end % columns >= x) {
        if ((y > 0 && vram.Cell(0, vram.LastRow()) != kEmpty) || (y == vram.LastRow() && x == 0)) {
            // No row can open at the bottom: what comes before the cursor
            // moves up one row, and the part from the cursor on starts the
            // cursor's row.
            for (int i = columns; i <= at; ++i)
                cells.Set(i - columns, cells.At(i));
            cells.Clear(at - columns, rowRest);
            int from = at;
            for (; from <= end; ++from)
                cells.Set(from - x, cells.At(from));
            const int column = (from - x) % columns;
            if (column != 0)
                cells.Clear(from - x, columns - column);
            vram.SetXcp(0);
            return;
        }
        OpenRowAfter(vram, end);
    }
    for (int i = end - 1; i >= at; --i)
        cells.Set(i + rowRest, cells.At(i));
    cells.Clear(at, rowRest);
    vram.SetXcp(0);
    if (y < vram.LastRow())
        vram.SetYcp(y + 1);
}

void CursorLeft(MonVram& vram, bool keepToText)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    if (x > 0) {
        vram.SetXcp(x - 1);
        return;
    }
    if (y > 0 && (!keepToText || vram.Cell(vram.LastColumn(), y - 1) != kEmpty)) {
        vram.SetYcp(y - 1);
        vram.SetXcp(vram.LastColumn());
    }
}

void CursorRight(MonVram& vram, bool keepToText)
{
    const int x = vram.Xcp();
    const int y = vram.Ycp();
    if ((x == vram.LastColumn() && y == vram.LastRow()) || (keepToText && vram.Cell(x, y) == kEmpty))
        return;
    if (x < vram.LastColumn()) {
        vram.SetXcp(x + 1);
    } else {
        vram.SetXcp(0);
        vram.SetYcp(y + 1);
    }
}

namespace {

// The cursor onto row; kept to the text, back from an empty cell to the end
// of the row's text.
void CursorToRow(MonVram& vram, int row, bool keepToText)
{
    vram.SetYcp(row);
    if (!keepToText || vram.Cell(vram.Xcp(), row) != kEmpty)
        return;
    while (vram.Xcp() >= 1 && vram.Cell(vram.Xcp() - 1, row) == kEmpty)
        vram.SetXcp(vram.Xcp() - 1);
}

} // namespace

void CursorUp(MonVram& vram, bool keepToText)
{
    if (vram.Ycp() > 0)
        CursorToRow(vram, vram.Ycp() - 1, keepToText);
}

void CursorDown(MonVram& vram, bool keepToText)
{
    // Not past the last row; from a spare row below it, back onto it.
    if (vram.Ycp() != vram.LastRow())
        CursorToRow(vram, std::min(vram.Ycp() + 1, vram.LastRow()), keepToText);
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
    case kShortLeft:
        for (int r = 0; r <= lastRow; ++r) {
            vram.ShiftRow(r, 1, lastColumn, -1);
            vram.SetCell(lastColumn, r, kEmpty);
        }
        break;
    case kRight:
    case kShortRight:
        for (int r = 0; r <= lastRow; ++r) {
            vram.ShiftRow(r, 0, lastColumn - 1, 1);
            vram.SetCell(0, r, kEmpty);
        }
        break;
    case kUp:
    case kShortUp:
        for (int r = 1; r <= lastRow; ++r)
            CopyRow(vram, r, r - 1);
        ClearRow(vram, lastRow);
        break;
    case kDown:
    case kShortDown:
        for (int r = lastRow - 1; r >= 0; --r)
            CopyRow(vram, r, r + 1);
        ClearRow(vram, 0);
        break;
    default:
        break;
    }
}

} // namespace MonEditing
