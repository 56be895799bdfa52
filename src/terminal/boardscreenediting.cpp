// How the board's firmware edits its screen with each code, one way the
// screen may be (BoardScreen takes every way).
#include "terminal/boardscreen.h"

#include "terminal/boardscreencodes.h"

#include <algorithm>

using namespace BoardScreenCodes;

void BoardScreen::put(char code, bool overwrite, bool typed)
{
    if (mLocateArguments > 0) {
        takeLocateArgument(code);
        return;
    }
    if (mRow == kHidden)
        return;
    switch (quint8(code)) {
    case kReturn:
    case kKana:
        return;
    case kLineFeed:
        lineFeed();
        return;
    case kSplitLine:
        splitLine();
        return;
    case kBackspace:
    case kDelete:
        erase(quint8(code) == kBackspace);
        return;
    case kLeft:
        moveLeft(overwrite);
        return;
    case kRight:
        moveRight(overwrite);
        return;
    case kUp:
        moveVertically(-1, overwrite);
        return;
    case kDown:
        moveVertically(1, overwrite);
        return;
    case kTab:
        put(char(kBlank), overwrite, typed);
        put(char(kBlank), overwrite, typed);
        return;
    case kLineDelete:
        deleteLine();
        return;
    case kClearToEnd:
        clearCells(cursorCell(), kCells - cursorCell());
        return;
    case kHome: {
        int cell = cursorCell();
        while (cell > 0 && filled(cell - 1))
            --cell;
        moveTo(cell);
        return;
    }
    case kEnd: {
        int cell = cursorCell();
        while (cell < kCells - 1 && filled(cell))
            ++cell;
        moveTo(cell);
        return;
    }
    case kPageUp:
        moveTo(0);
        return;
    case kPageDown:
        moveTo((kRows - 1) * kColumns);
        return;
    case kBlankIn:
        put(char(kBlank), false, typed);
        put(char(kLeft), false, typed);
        return;
    case kInsertToggle:
        // Printed, it is undone when the command ends: only keys switch.
        if (typed)
            mKeysOverwrite = !mKeysOverwrite;
        return;
    case kLocate:
        mLocateArguments = 2;
        return;
    default:
        if (overwrite)
            overwriteCharacter(code);
        else
            insertCharacter(code);
        return;
    }
}

// Nothing is known of the cells, so what is typed or printed changes
// nothing known; only the codes that put the cursor at a place of their own
// make its place known again.
void BoardScreen::putWhileLost(char code, bool typed)
{
    const int value = quint8(code);
    if (mLocateArguments == 2) {
        mLocateArguments = 0;
        if (value >= kArgumentOffset) {
            mColumn = qBound(0, value - kArgumentOffset, kColumns - 1);
            mLocateArguments = 1;
        }
        return;
    }
    if (mLocateArguments == 1) {
        mLocateArguments = 0;
        locate(mColumn, value - kArgumentOffset);
        return;
    }
    switch (value) {
    case kPageUp:
        moveTo(0);
        return;
    case kPageDown:
        moveTo((kRows - 1) * kColumns);
        return;
    case kLocate:
        mLocateArguments = 2;
        return;
    case kInsertToggle:
        if (typed)
            mKeysOverwrite = !mKeysOverwrite;
        return;
    default:
        return;
    }
}

void BoardScreen::takeLocateArgument(char code)
{
    const int value = quint8(code);  // the board reads its codes unsigned
    if (mLocateArguments == 2 && value < kArgumentOffset) {
        scroll(value);
        mLocateArguments = 0;
    } else if (mLocateArguments == 2) {
        mColumn = qBound(0, value - kArgumentOffset, kColumns - 1);
        mLocateArguments = 1;
    } else {
        locate(mColumn, value - kArgumentOffset);
        mLocateArguments = 0;
    }
}

void BoardScreen::insertCharacter(char code)
{
    int cell = cursorCell();
    int end = textEnd(cell);
    if (end == kCells) {
        // The text runs to the screen's end: it scrolls to make room, or on
        // the first row its last character is lost.
        if (mRow > 0) {
            scroll(kUp);
            --mRow;
            cell -= kColumns;
            end -= kColumns;
        } else {
            end = kCells - 1;
        }
    }
    for (int from = end - 1; from >= cell; --from)
        mCells[size_t(from + 1)] = mCells[size_t(from)];
    mCells[size_t(cell)] = quint8(code);
    ++mColumn;
    if (cell == end) {
        // Typed at the text's end: past the row's last cell the line goes on
        // at the next row's start, which must not join text already there.
        if (mColumn == kColumns) {
            nextRow();
            if (filled(cell + 1))
                insertRowAfter(end);
        }
        return;
    }
    if (mColumn == kColumns) {
        mColumn = 0;
        if (mRow < kRows - 1)
            ++mRow;
        else
            nextRow();
    }
    // The text pushed into its row's last cell must not join the next row's.
    if (end % kColumns == kColumns - 1 && filled(end + 1))
        insertRowAfter(end);
}

void BoardScreen::overwriteCharacter(char code)
{
    setCell(cursorCell(), quint8(code));
    if (++mColumn == kColumns)
        nextRow();
}

void BoardScreen::lineFeed()
{
    // Past the rows a line runs over: their last cell is filled.
    for (;;) {
        if (!filled((mRow + 1) * kColumns - 1))
            break;
        if (mRow == kRows - 1) {
            nextRow();
            break;
        }
        ++mRow;
    }
    nextRow();
}

void BoardScreen::nextRow()
{
    if (mRow == kRows - 1)
        scroll(kUp);
    else
        ++mRow;
    mColumn = 0;
}

void BoardScreen::erase(bool backspace)
{
    if (backspace) {
        if (mColumn > 0) {
            --mColumn;
        } else if (mRow > 0 && filled(mRow * kColumns - 1)) {
            --mRow;
            mColumn = kColumns - 1;
        } else {
            return;
        }
    }
    for (int cell = cursorCell(); filled(cell); ++cell)
        mCells[size_t(cell)] = cellAt(cell + 1);
}

void BoardScreen::moveLeft(bool overwrite)
{
    if (mColumn > 0) {
        --mColumn;
    } else if (mRow > 0 && (overwrite || filled(mRow * kColumns - 1))) {
        --mRow;
        mColumn = kColumns - 1;
    }
}

void BoardScreen::moveRight(bool overwrite)
{
    if (cursorCell() == kCells - 1 || !(overwrite || filled(cursorCell())))
        return;
    if (++mColumn == kColumns) {
        mColumn = 0;
        ++mRow;
    }
}

// In insert mode the cursor comes to rest after the text of its new row.
void BoardScreen::moveVertically(int step, bool overwrite)
{
    const int row = mRow + step;
    if (row < 0 || row >= kRows)
        return;
    mRow = row;
    if (overwrite || filled(cursorCell()))
        return;
    while (mColumn > 0 && !filled(cursorCell() - 1))
        --mColumn;
}

// The text that ends at the cursor's cell, or runs on from it, is emptied,
// and the cursor goes to where it started.
void BoardScreen::deleteLine()
{
    int cell = textEnd(cursorCell()) - 1;
    while (filled(cell))
        mCells[size_t(cell--)] = kEmpty;
    moveTo(cell + 1);
}

// The text from the cursor on moves to the start of the next row (an empty
// row coming in for it when needed); the cursor goes with it. When the
// screen's last row holds text, the rows up to the cursor move up instead.
void BoardScreen::splitLine()
{
    int cell = cursorCell();
    int last = cell;
    while (filled(last) && last != kCells - 1)
        ++last;
    const int rest = kColumns - mColumn;
    if (mRow == kRows - 1 || last % kColumns >= mColumn) {
        if ((mRow > 0 && filled((kRows - 1) * kColumns)) || (mRow == kRows - 1 && mColumn == 0)) {
            for (int from = kColumns; from <= cell; ++from)
                mCells[size_t(from - kColumns)] = mCells[size_t(from)];
            clearCells(cell - kColumns, rest);
            for (; cell <= last; ++cell)
                setCell(cell - mColumn, cellAt(cell));
            const int used = (cell - mColumn) % kColumns;
            if (used)
                clearCells(cell - mColumn, kColumns - used);
            mColumn = 0;
            return;
        }
        insertRowAfter(last);
    }
    for (int from = last - 1; from >= cell; --from)
        setCell(from + rest, cellAt(from));
    clearCells(cell, rest);
    mColumn = 0;
    if (mRow < kRows - 1)
        ++mRow;
}

void BoardScreen::insertRowAfter(int cell)
{
    const int row = cell / kColumns + 1;
    if (row >= kRows)
        return;
    const auto rowStart = [this](int at) { return mCells.begin() + at * kColumns; };
    std::copy_backward(rowStart(row), rowStart(kRows - 1), rowStart(kRows));
    clearCells(row * kColumns, kColumns);
}

// The screen's content moves one cell or row; the cursor stays.
void BoardScreen::scroll(int direction)
{
    switch (direction) {
    case 0:
    case kUp:
        std::copy(mCells.begin() + kColumns, mCells.end(), mCells.begin());
        std::fill(mCells.end() - kColumns, mCells.end(), Cell(kEmpty));
        return;
    case 2:
    case kDown:
        std::copy_backward(mCells.begin(), mCells.end() - kColumns, mCells.end());
        std::fill(mCells.begin(), mCells.begin() + kColumns, Cell(kEmpty));
        return;
    case 1:
    case kRight:
        for (int row = 0; row < kRows; ++row) {
            const auto start = mCells.begin() + row * kColumns;
            std::copy_backward(start, start + kColumns - 1, start + kColumns);
            *start = kEmpty;
        }
        return;
    case 3:
    case kLeft:
        for (int row = 0; row < kRows; ++row) {
            const auto start = mCells.begin() + row * kColumns;
            std::copy(start + 1, start + kColumns, start);
            *(start + kColumns - 1) = kEmpty;
        }
        return;
    default:
        return;
    }
}

bool BoardScreen::filled(int cell)
{
    if (cell < 0 || cell >= kCells)
        return false;
    Cell& code = mCells[size_t(cell)];
    if (code == kUnknownFilled)
        return true;
    if (code != kUnknown)
        return code != kEmpty;
    if (!mAnswers)
        return true;
    const int asked = mAnswers->asked++;
    const bool answer = asked < mAnswers->filled.size() && mAnswers->filled[asked];
    code = answer ? kUnknownFilled : Cell(kEmpty);
    return answer;
}

int BoardScreen::textEnd(int cell)
{
    while (cell < kCells && filled(cell))
        ++cell;
    return cell;
}

void BoardScreen::moveTo(int cell)
{
    mColumn = cell % kColumns;
    mRow = cell / kColumns;
}

void BoardScreen::clearCells(int from, int count)
{
    for (int cell = from; cell < from + count; ++cell)
        setCell(cell, kEmpty);
}

// Writes past the screen's cells are lost.
void BoardScreen::setCell(int cell, Cell code)
{
    if (cell >= 0 && cell < kCells)
        mCells[size_t(cell)] = code;
}
