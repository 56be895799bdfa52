/*
 * Reads the number at the front of a text, as hexadecimal after &H, binary after &B, and decimal
 * otherwise. Reading stops at the first unit that is no digit of the base; no digits give 0, and a
 * number too large stays at the limit of qint64.
 */
#include "boardtext/leadinginteger.h"

#include <algorithm>
#include <limits>

namespace IJPKModule {
namespace {

constexpr quint64 kLimit = quint64(std::numeric_limits<qint64>::max());

int DigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if ((u | 0x20) >= 'a' && (u | 0x20) <= 'f')
        return (u | 0x20) - 'a' + 10;
    // Above every base in use, so it ends the number.
    return 99;
}

qint64 LeadingDigits(QStringView text, int base)
{
    quint64 value = 0;
    for (const QChar c : text) {
        const int digit = DigitValue(c);
        if (digit >= base)
            break;
        // Tested before multiplying, so nothing wraps; once at the limit, the value stays there
        // while digits follow.
        value = value > (kLimit - digit) / base ? kLimit : value * base + digit;
    }
    return qint64(value);
}

bool StartsWithPrefix(QStringView text, char letter)
{
    return text.size() >= 2 && text[0] == QLatin1Char('&') && (text[1].unicode() | 0x20) == letter;
}

} // namespace

qint64 StrToInteger(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    // One sign is taken, and digits must follow it directly: "- 5" gives 0.
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    // Digits beyond the range of 64 bits hold the value at its limit.
    quint64 magnitude = 0;
    for (; i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const quint64 digit = text[i].unicode() - '0';
        // The cap is one above kLimit, the magnitude of the lowest qint64, which is returned by
        // name below because negating it as a qint64 would overflow.
        magnitude = magnitude > kLimit / 10 ? kLimit + 1 : std::min(kLimit + 1, magnitude * 10 + digit);
    }
    if (negative)
        return magnitude > kLimit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
    return qint64(std::min(magnitude, kLimit));
}

qint64 ReadNumber(QStringView text)
{
    if (StartsWithPrefix(text, 'h'))
        return LeadingDigits(text.mid(2), 16);
    if (StartsWithPrefix(text, 'b'))
        return LeadingDigits(text.mid(2), 2);
    return StrToInteger(text);
}

} // namespace IJPKModule
