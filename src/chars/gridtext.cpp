/*
 * Converts grid cells to and from a string of bits and a board row list. Reading a list builds on
 * the bit form: BoardRowList turns it into bits, which SetText2BoolData then stores.
 */
#include "chars/gridtext.h"

#include "boardtext/boardrowlist.h"

#include <QList>

#include <algorithm>

namespace GridText {
namespace {

constexpr QChar kOn = QLatin1Char('1');
constexpr QChar kOff = QLatin1Char('0');

// Column 1 ends up as the highest bit: on, off, off, on gives binary 1001, which is 9. Beyond 64
// columns the leftmost bits are shifted out.
quint64 RowValue(const GridCells& cells, int row)
{
    quint64 value = 0;
    for (int column = 1; column <= cells.ColumnCount(); ++column)
        value = (value << 1) | (cells.Cell(row, column) ? 1 : 0);
    return value;
}

} // namespace

QString GetBool2TextData(const GridCells& cells)
{
    QString text;
    text.reserve(cells.RowCount() * cells.ColumnCount());
    for (int row = 1; row <= cells.RowCount(); ++row) {
        for (int column = 1; column <= cells.ColumnCount(); ++column)
            text.append(cells.Cell(row, column) ? kOn : kOff);
    }
    return text;
}

void SetText2BoolData(GridCells& cells, const QString& text)
{
    qsizetype k = 0;
    for (int row = 1; row <= cells.RowCount(); ++row) {
        // k counts cells, not characters found, so a space or line break uses up a cell and turns
        // it off.
        for (int column = 1; column <= cells.ColumnCount(); ++column, ++k)
            cells.SetCell(row, column, k < text.size() && text[k] == kOn);
    }
}

QString GetBool2IjData(const GridCells& cells, int notation)
{
    QList<quint64> values;
    for (int row = 1; row <= cells.RowCount(); ++row)
        values.append(RowValue(cells, row));
    return BoardRowList::Write(values, notation);
}

void SetIJData2Bool(GridCells& cells, const QString& list)
{
    SetText2BoolData(cells, BoardRowList::BitText(list, cells.RowCount(), cells.ColumnCount()));
}

bool IsGridBitText(const QString& text)
{
    // all_of is true for an empty text; GridLock::EditPaste returns before asking in that case.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == kOn || c == kOff; });
}

} // namespace GridText
