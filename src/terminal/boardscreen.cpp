#include "terminal/boardscreen.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

namespace {

enum Code : quint8 {
    kEmpty = 0,
    kBackspace = 8,
    kTab = 9,
    kLineFeed = 10,
    kClearToEnd = 12,
    kReturn = 13,
    kBlankIn = 14,
    kKana = 15,
    kSplitLine = 16,
    kInsertToggle = 17,
    kHome = 18,
    kPageUp = 19,
    kPageDown = 20,
    kLocate = 21,
    kEnd = 23,
    kLineDelete = 24,
    kEscape = 27,
    kLeft = 28,
    kRight = 29,
    kUp = 30,
    kDown = 31,
    kBlank = ' ',
    kDelete = 127,
};

// LOCATE's arguments are codes plus 32.
constexpr int kArgumentOffset = 32;
// The ways a step is taken at most, one for each answer to whether the
// cells not known that it asks about are empty.
constexpr int kMostWays = 16;

// Runs a step every way the answers about cells not known may make it go:
// run takes the answers (those past them are "empty") and says how many it
// asked for. False when there are more than kMostWays ways.
template<typename Run>
bool ForEveryWay(const Run& run)
{
    QList<QList<bool>> pending{QList<bool>{}};
    for (int ways = 1; !pending.isEmpty(); ++ways) {
        if (ways > kMostWays)
            return false;
        const QList<bool> given = pending.takeLast();
        const int asked = run(given);
        for (qsizetype at = given.size(); at < asked; ++at) {
            QList<bool> other = given;
            while (other.size() < at)
                other.append(false);
            other.append(true);
            pending.append(other);
        }
    }
    return true;
}

} // namespace

BoardScreen::BoardScreen() = default;

void BoardScreen::forget()
{
    mCells.fill(kUnknown);
    mRow = kLost;
    mColumn = 0;
    mOtherWays.clear();
    mAllKnown = false;
}

void BoardScreen::typeKey(char code)
{
    if (quint8(code) == kEscape)
        return;  // the prompt takes ESC before the screen sees it
    apply(code, mKeysOverwrite, true);
}

std::optional<QByteArray> BoardScreen::enterLine()
{
    apply(char(kLineFeed), mKeysOverwrite, true);
    if (mRow == kLost)
        return std::nullopt;
    if (mRow == kHidden && mOtherWays.empty()) {
        // A hidden cursor took no line end: it comes back home, and the board
        // reads memory before the screen, which holds no line here.
        moveTo(0);
        return QByteArray();
    }
    return readLine();
}

std::optional<QByteArray> BoardScreen::readLine() const
{
    std::vector<Way> ways{way()};
    ways.insert(ways.end(), mOtherWays.begin(), mOtherWays.end());
    BoardScreen probe = *this;
    std::optional<QByteArray> line;
    bool known = true;
    for (const Way& each : ways) {
        const bool few = ForEveryWay([&](const QList<bool>& given) {
            probe.setWay(each);
            Answers answers{given};
            const std::optional<QByteArray> read = probe.readLineOneWay(answers);
            if (!line)
                line = read.value_or(QByteArray());
            known = known && read && *line == *read;
            return answers.asked;
        });
        known = known && few;
    }
    if (!known)
        return std::nullopt;
    return line;
}

std::optional<QByteArray> BoardScreen::readLineOneWay(Answers& answers)
{
    if (mRow == kHidden)
        return QByteArray();
    mAnswers = &answers;
    std::optional<QByteArray> read = QByteArray();
    int cell = (mRow - 1) * kColumns;
    if (cell >= 0) {
        // A line that filled its last row whole left an empty row behind it.
        if (!filled(cell) && filled(cell - 1))
            cell -= kColumns;
        while (filled(cell))
            --cell;
        for (int at = cell + 1; at < kCells && filled(at); ++at) {
            const Cell code = mCells[size_t(at)];
            if (code > 0xff)
                read.reset();
            else if (read)
                read->append(char(code));
        }
    }
    mAnswers = nullptr;
    return read;
}

void BoardScreen::print(const QByteArray& text)
{
    const auto printsOver = [](quint8 value) { return value >= kBlank && value != kDelete; };
    for (qsizetype at = 0; at < text.size();) {
        const auto value = quint8(text[at]);
        if (mRow == kLost) {
            // Nothing is known: only the codes that place the cursor count.
            if (mLocateArguments > 0 || value == kPageUp || value == kPageDown || value == kLocate)
                putWhileLost(char(value), false);
            ++at;
            continue;
        }
        // The codes that ask no cell go at once; with more than one way the
        // screen may be, each way takes them.
        if (!mOtherWays.empty()) {
            apply(char(value), true, false);
            ++at;
            continue;
        }
        if (mLocateArguments > 0) {
            takeLocateArgument(char(value));
            ++at;
            continue;
        }
        if (value == kReturn || (value == kLocate && mRow == kHidden)) {
            ++at;
            continue;
        }
        if (value == kLocate) {
            mLocateArguments = 2;
            ++at;
            continue;
        }
        if (mRow < 0 || !printsOver(value)) {
            apply(char(value), true, false);
            ++at;
            continue;
        }
        // What the board prints goes over the cells of the row: as much of
        // it as the row takes at once.
        auto cell = mCells.begin() + cursorCell();
        while (at < text.size() && mColumn < kColumns && printsOver(quint8(text[at]))) {
            *cell++ = quint8(text[at++]);
            ++mColumn;
        }
        if (mColumn == kColumns)
            nextRow();
    }
}

void BoardScreen::clear()
{
    mCells.fill(kEmpty);
    mColumn = 0;
    mRow = 0;
    mOtherWays.clear();
    mAllKnown = true;
}

void BoardScreen::locate(int column, int row)
{
    mColumn = qBound(0, column, kColumns - 1);
    mRow = row < 0 ? kHidden : qMin(row, kRows - 1);
}

void BoardScreen::revealCursor()
{
    if (mRow == kHidden)
        mRow = 0;
}

void BoardScreen::startAnswer()
{
    mAnswerStart = cursorCell();
}

void BoardScreen::typeAnswerKey(char code)
{
    const quint8 key = quint8(code);
    if (key == kEscape || key == kUp || key == kDown)
        return;
    if ((key == kBackspace || key == kLeft) && mColumn == mAnswerStart % kColumns)
        return;
    apply(code, mKeysOverwrite, true);
}

QByteArray BoardScreen::answer() const
{
    QByteArray text;
    for (int cell = mAnswerStart; cell < kCells && mCells[size_t(cell)] != kEmpty; ++cell)
        text.append(char(mCells[size_t(cell)]));
    return text;
}

QByteArray BoardScreen::rowText(int row) const
{
    QByteArray text;
    for (int column = 0; column < kColumns; ++column) {
        const Cell code = cellAt(row * kColumns + column);
        text.append(code > 0xff ? char(kEmpty) : char(code));
    }
    while (!text.isEmpty() && text.back() == char(kEmpty))
        text.chop(1);
    return text;
}

bool BoardScreen::isBlank() const
{
    return std::all_of(mCells.begin(), mCells.end(), [](Cell code) { return code == kEmpty; });
}

BoardScreen::Way BoardScreen::way() const
{
    return {mCells, mRow, mColumn, mKeysOverwrite, mLocateArguments};
}

void BoardScreen::setWay(const Way& way)
{
    mCells = way.cells;
    mRow = way.row;
    mColumn = way.column;
    mKeysOverwrite = way.keysOverwrite;
    mLocateArguments = way.locateArguments;
}

void BoardScreen::apply(char code, bool overwrite, bool typed)
{
    if (mRow == kLost) {
        putWhileLost(code, typed);
        return;
    }
    if (mAllKnown) {
        put(code, overwrite, typed);
        return;
    }
    std::vector<Way> ways{way()};
    ways.insert(ways.end(), mOtherWays.begin(), mOtherWays.end());
    std::vector<Way> outcomes;
    bool few = true;
    for (const Way& each : ways) {
        if (!few)
            break;
        few = ForEveryWay([&](const QList<bool>& given) {
            setWay(each);
            Answers answers{given};
            mAnswers = &answers;
            // A code printed takes the board's overwrite mode, a key the
            // mode the keys had in this way.
            put(code, typed ? mKeysOverwrite : overwrite, typed);
            mAnswers = nullptr;
            AddOutcome(outcomes, way());
            return answers.asked;
        });
    }
    if (!few || outcomes.size() > size_t(kMostWays)) {
        forget();
        return;
    }
    setWay(outcomes.front());
    mOtherWays.assign(outcomes.begin() + 1, outcomes.end());
    mAllKnown = mOtherWays.empty()
                && std::none_of(mCells.begin(), mCells.end(), [](Cell cell) { return cell > 0xff; });
}

void BoardScreen::AddOutcome(std::vector<Way>& outcomes, const Way& way)
{
    for (Way& outcome : outcomes) {
        if (outcome.row != way.row || outcome.column != way.column || outcome.keysOverwrite != way.keysOverwrite
            || outcome.locateArguments != way.locateArguments)
            continue;
        // The same place either way: a cell that differs is not known, or
        // only known to hold something.
        for (size_t cell = 0; cell < outcome.cells.size(); ++cell) {
            Cell& kept = outcome.cells[cell];
            const Cell other = way.cells[cell];
            if (kept == other)
                continue;
            const bool bothFilled = kept != kEmpty && kept != kUnknown && other != kEmpty && other != kUnknown;
            kept = bothFilled ? kUnknownFilled : kUnknown;
        }
        return;
    }
    outcomes.push_back(way);
}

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
