#pragma once
// The one-colour stamp editor's conversions between the stamp's 16 hex
// digits (two a row, bit 7 the leftmost pixel) and the grid's pattern data
// (one number a row).

#include <QString>

#include <optional>

namespace StampBWData {

// The grid's data for the stamp: "#" and the row's two digits, rows joined
// by ","; a row whose digits the text lacks gets fewer or none.
QString GridData(const QString& stamp);
// The stamp for the grid's rows in decimal ("255,0,..."): two upper-case
// hex digits a row for the first eight; nothing unless that makes 16 digits.
std::optional<QString> StampFromRows(const QString& decimalRows);

} // namespace StampBWData
