#include "boardtext/leadinginteger.h"

#include <algorithm>
#include <limits>

namespace IJPKModule {

qint64 StrToInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    // Digits beyond the range of 64 bits hold the value at its limit.
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const quint64 digit = text[i].unicode() - '0';
        magnitude = magnitude > limit / 10 ? limit + 1 : std::min(limit + 1, magnitude * 10 + digit);
    }
    if (negative)
        return magnitude > limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return qint64(std::min(magnitude, limit));
}

} // namespace IJPKModule
