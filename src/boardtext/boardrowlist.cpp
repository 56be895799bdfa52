#include "boardtext/boardrowlist.h"

#include "boardtext/leadinginteger.h"
#include "boardtext/numbernotation.h"
#include "boardtext/numberrewriting.h"

#include <QStringList>

#include <algorithm>

namespace BoardRowList {
namespace {

constexpr QChar kBinaryPrefix = QLatin1Char('`');
constexpr QChar kHexPrefix = QLatin1Char('#');
constexpr int kMaxColumns = 64;

// The board's number notation that writes a row value in each of ours. On
// a tie of lengths, the mixed form takes the "#" form.
constexpr IJPKModule::NumberNotation kBoardNotation[] = {
    IJPKModule::kToBinary, IJPKModule::kToDecimal, IJPKModule::kToHex, IJPKModule::kToShorterHex};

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
        bits.append((quint64(value) >> shift) & 1 ? QLatin1Char('1') : QLatin1Char('0'));
    }
    return bits;
}

bool StartsWithPoke(const QString& element)
{
    // ASCII letters only: the board's glyphs have no letter case.
    return element.left(4).toLatin1().toUpper() == "POKE";
}

} // namespace

QString WriteRowValue(quint64 value, int notation)
{
    if (notation < kBin || notation > kMix)
        return QString();
    return QString::fromLatin1(IJPKModule::ConvertNumType(QString::number(value), kBoardNotation[notation]));
}

QString Write(const QList<quint64>& rowValues, int notation)
{
    QString list;
    for (qsizetype row = 0; row < rowValues.size(); ++row) {
        if (row > 0)
            list.append(QLatin1Char(','));
        list.append(WriteRowValue(rowValues[row], notation));
    }
    return list;
}

QString BitText(const QString& list, int rows, int columns)
{
    QStringList elements = list.split(QLatin1Char(','));
    if (StartsWithPoke(elements.front()))
        elements.removeFirst();
    QString bits;
    for (int row = 0; row < rows && row < elements.size(); ++row)
        bits.append(RowBits(ElementValue(elements[row]), columns));
    return bits;
}

} // namespace BoardRowList
