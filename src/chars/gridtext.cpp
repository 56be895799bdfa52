#include "chars/gridtext.h"

#include "boardtext/leadinginteger.h"
#include "boardtext/numbernotation.h"

#include <QStringList>

#include <algorithm>

namespace GridText {
namespace {

constexpr QChar kOn = QLatin1Char('1');
constexpr QChar kOff = QLatin1Char('0');
constexpr QChar kBinaryPrefix = QLatin1Char('`');
constexpr QChar kHexPrefix = QLatin1Char('#');
constexpr int kMaxColumns = 64;

// The board's number notation that writes a row value in each of ours. On
// a tie of lengths, the mixed form takes the "#" form.
constexpr IJPKModule::NumberNotation kBoardNotation[] = {
    IJPKModule::kToBinary, IJPKModule::kToDecimal, IJPKModule::kToHex, IJPKModule::kToShorterHex};

quint64 RowValue(const GridCells& cells, int row)
{
    quint64 value = 0;
    for (int column = 1; column <= cells.ColumnCount(); ++column)
        value = (value << 1) | (cells.Cell(row, column) ? 1 : 0);
    return value;
}

qint64 ElementValue(const QString& element)
{
    if (element.startsWith(kBinaryPrefix))
        return IJPKModule::ReadNumber(QStringLiteral("&b") + element.mid(1));
    if (element.startsWith(kHexPrefix))
        return IJPKModule::ReadNumber(QStringLiteral("&h") + element.mid(1));
    return IJPKModule::ReadNumber(element);
}

// The lowest `columns` base-2 digits of value, the highest first. Columns
// past 64 take the sign's digit.
QString RowBits(qint64 value, int columns)
{
    QString bits;
    bits.reserve(columns);
    for (int digit = columns - 1; digit >= 0; --digit) {
        const int shift = std::min(digit, kMaxColumns - 1);
        bits.append((quint64(value) >> shift) & 1 ? kOn : kOff);
    }
    return bits;
}

bool StartsWithPoke(const QString& element)
{
    // ASCII letters only: the board's glyphs have no letter case.
    return element.left(4).toLatin1().toUpper() == "POKE";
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
        for (int column = 1; column <= cells.ColumnCount(); ++column, ++k)
            cells.SetCell(row, column, k < text.size() && text[k] == kOn);
    }
}

QString WriteRowValue(quint64 value, int notation)
{
    if (notation < kBin || notation > kMix)
        return QString();
    return QString::fromLatin1(IJPKModule::ConvertNumType(QString::number(value), kBoardNotation[notation]));
}

QString GetBool2IjData(const GridCells& cells, int notation)
{
    QString list;
    for (int row = 1; row <= cells.RowCount(); ++row) {
        if (row > 1)
            list.append(QLatin1Char(','));
        list.append(WriteRowValue(RowValue(cells, row), notation));
    }
    return list;
}

QString RowListBitText(const QString& list, int rows, int columns)
{
    QStringList elements = list.split(QLatin1Char(','));
    if (StartsWithPoke(elements.front()))
        elements.removeFirst();
    QString bits;
    for (int row = 0; row < rows && row < elements.size(); ++row)
        bits.append(RowBits(ElementValue(elements[row]), columns));
    return bits;
}

void SetIJData2Bool(GridCells& cells, const QString& list)
{
    SetText2BoolData(cells, RowListBitText(list, cells.RowCount(), cells.ColumnCount()));
}

bool IsGridBitText(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == kOn || c == kOff; });
}

} // namespace GridText
