#include "terminal/boardscreen.h"

#include "terminal/boardscreencodes.h"

#include <QtGlobal>

#include <algorithm>
#include <utility>

using namespace BoardScreenCodes;

namespace {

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
    const std::optional<QByteArray> line = readLine();
    // A hidden cursor took no line end: it comes back home.
    if (mRow == kHidden)
        moveTo(0);
    for (Way& other : mOtherWays) {
        if (other.row == kHidden)
            other.row = other.column = 0;
    }
    return line;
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
        return std::nullopt;  // the board reads the memory before its screen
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
