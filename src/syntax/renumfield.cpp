/*
 * Matches a decimal number at the start of the text, cuts off its fraction and clamps it to the
 * int range.
 */
#include "syntax/renumfield.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace RegModule {

int RenumFieldValue(const QString& text)
{
    static const QRegularExpression leadingNumber(
        QStringLiteral(R"(\A[ \t]*([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eE][+-]?[0-9]+)?))"));
    const QRegularExpressionMatch match = leadingNumber.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = std::trunc(match.captured(1).toDouble());
    // Clamped before the cast, since converting a double beyond the int range is undefined
    // behaviour; "1e12" gives the largest int.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

} // namespace RegModule
