/*
 * Reads numbers in three spellings and brings them within 64 bits. Val and Field choose a base
 * from the prefix, HexWord takes base 16 as given, and the text after any prefix goes to
 * LeadingDigits or LeadingDecimal, which stop at the first character that does not fit. Values
 * travel as double between the readers and Whole, which turns them into integers. No state is kept
 * between calls.
 */
#include "pancake/pancakenumbers.h"

#include <cmath>
#include <limits>

namespace PanCakeNumbers {
namespace {

int DigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The leading digits of text in base (2 or 16); the value is held at the
// largest 64-bit number when it grows beyond it.
double LeadingDigits(QByteArrayView text, int base)
{
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    quint64 value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c);
        if (digit < 0 || digit >= base)
            break;
        // The test comes before the multiplication because the product itself could wrap. With
        // base 16, a value above (limit - digit) / 16 would pass limit, so it becomes limit and
        // stays there for the remaining digits.
        value = value > (limit - quint64(digit)) / quint64(base) ? limit : value * quint64(base) + quint64(digit);
    }
    // A held value rounds up to 2^63 here, which Whole turns back into the largest 64-bit number.
    return double(value);
}

// A decimal number with sign and fraction at the start of text.
double LeadingDecimal(QByteArrayView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    double value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + (text[i] - '0');
    if (i < text.size() && text[i] == '.') {
        double scale = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // "12.34" gives 12, then adds 3 * 0.1 and 4 * 0.01.
            value += (text[i] - '0') * scale;
            scale /= 10;
        }
    }
    return negative ? -value : value;
}

} // namespace

qint64 HexWord(QByteArrayView word)
{
    return Whole(LeadingDigits(word, 16));
}

double Field(QByteArrayView field)
{
    if (field.startsWith('#'))
        return LeadingDigits(field.sliced(1), 16);
    if (field.startsWith('`'))
        return LeadingDigits(field.sliced(1), 2);
    qsizetype blanks = 0;
    while (blanks < field.size() && field[blanks] == ' ')
        ++blanks;
    return LeadingDecimal(field.sliced(blanks));
}

double Val(QStringView text)
{
    QByteArray bytes = text.toLatin1();
    qsizetype blanks = 0;
    while (blanks < bytes.size() && (bytes[blanks] == ' ' || bytes[blanks] == '\t'))
        ++blanks;
    const QByteArrayView rest = QByteArrayView(bytes).sliced(blanks);
    if (rest.size() >= 2 && rest[0] == '&' && (rest[1] == 'h' || rest[1] == 'H'))
        return LeadingDigits(rest.sliced(2), 16);
    if (rest.size() >= 2 && rest[0] == '&' && (rest[1] == 'b' || rest[1] == 'B'))
        return LeadingDigits(rest.sliced(2), 2);
    return LeadingDecimal(rest);
}

qint64 Whole(double value)
{
    // NaN fails both range tests below, and casting it to an integer is undefined, so it is taken
    // out first.
    if (std::isnan(value))
        return 0;
    constexpr double top = 9.2233720368547748e18;  // 2^63, the first double past the range
    if (value >= top)
        return std::numeric_limits<qint64>::max();
    if (value <= -top)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(value));
}

} // namespace PanCakeNumbers
