/*
 * Converts a stamp's hex digits to the grid's row list and decimal rows back to hex, eight rows
 * each way.
 */
#include "pancake/stampbwdata.h"

#include "pancake/pancakemodule.h"

#include <QStringList>

namespace StampBWData {
namespace {

constexpr int kRows = 8;

} // namespace

QString GridData(const QString& stamp)
{
    const QByteArray bytes = stamp.toUtf8();
    QStringList items;
    // "FF0018" begins "#FF,#00,#18"; past its end the rows are a bare "#".
    for (int i = 0; i < kRows; ++i)
        items.append(QStringLiteral("#") + QString::fromLatin1(bytes.mid(2 * i, 2)));
    return items.join(QLatin1Char(','));
}

std::optional<QString> StampFromRows(const QString& decimalRows)
{
    QString stamp;
    const QStringList items = decimalRows.split(QLatin1Char(','));
    // Rows after the eighth are ignored.
    for (qsizetype i = 0; i < items.size() && i < kRows; ++i)
        stamp += pancakemodule::toHexStr(items[i]);
    if (stamp.size() != pancakemodule::kOneColourDigits)
        return std::nullopt;
    return stamp;
}

} // namespace StampBWData
