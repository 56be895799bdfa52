#include "boardtext/numbernotation.h"

#include "boardtext/ijpkmodule.h"

#include <limits>
#include <optional>

namespace IJPKModule {
namespace {

constexpr char kHexPrefix = '#';
constexpr char kBinaryPrefix = '`';

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexLetter(char c) { return (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
// A number run starts at, and takes in, "#", "`" and digits; after a "#" it
// takes in hex letters too.
bool StartsNumber(char c) { return c == kHexPrefix || c == kBinaryPrefix || IsDigit(c); }

int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (IsHexLetter(c))
        return (c | 0x20) - 'a' + 10;
    return 99;
}

// The value of a number run, when the whole run reads as one number.
std::optional<qint64> ValueOf(QByteArrayView run)
{
    int base = 10;
    if (run.front() == kHexPrefix || run.front() == kBinaryPrefix) {
        base = run.front() == kHexPrefix ? 16 : 2;
        run = run.sliced(1);
    }
    quint64 value = 0;
    for (char c : run) {
        const int digit = DigitValue(c);
        if (digit >= base)
            return std::nullopt;
        if (value > (quint64(std::numeric_limits<qint64>::max()) - digit) / base)
            return std::nullopt;
        value = value * base + digit;
    }
    return qint64(value);
}

// A number written out: a prefix and at most 64 binary digits.
class WrittenNumber {
public:
    template <int kBase>
    static WrittenNumber In(quint64 value, char prefix)
    {
        WrittenNumber number;
        char digits[64];
        int count = 0;
        do {
            digits[count++] = kDigits[value % kBase];
            value /= kBase;
        } while (value != 0);
        if (prefix)
            number.mText[number.mSize++] = prefix;
        while (count > 0)
            number.mText[number.mSize++] = digits[--count];
        return number;
    }

    QByteArrayView view() const { return QByteArrayView(mText, mSize); }
    int size() const { return mSize; }

private:
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char mText[65];
    int mSize = 0;
};

WrittenNumber Written(quint64 value, NumberNotation notation)
{
    switch (notation) {
    case kToBinary: return WrittenNumber::In<2>(value, kBinaryPrefix);
    case kToDecimal: break;  // written below
    case kToHex: return WrittenNumber::In<16>(value, kHexPrefix);
    case kToShorterDecimal:
    case kToShorterHex: {
        const WrittenNumber decimal = WrittenNumber::In<10>(value, 0);
        const WrittenNumber hex = WrittenNumber::In<16>(value, kHexPrefix);
        if (decimal.size() == hex.size())
            return notation == kToShorterDecimal ? decimal : hex;
        return decimal.size() < hex.size() ? decimal : hex;
    }
    }
    return WrittenNumber::In<10>(value, 0);
}

// Appends the run in the notation of mode, followed by next (0 at the end of
// the text).
void AppendRewritten(QByteArray& result, QByteArrayView run, int mode, char next)
{
    const std::optional<qint64> value = ValueOf(run);
    if (mode < kToBinary || mode > kToShorterHex || !value) {
        result.append(run);
        return;
    }
    const WrittenNumber written = Written(quint64(*value), NumberNotation(mode));
    const bool runsIntoNext = written.view().front() == kHexPrefix && IsHexLetter(next);
    result.append(runsIntoNext ? run : written.view());
}

} // namespace

QByteArray ConvertNumType(const QString& text, int mode)
{
    return ConvertNumType(QByteArrayView(U8toASCII(text)), mode);
}

QByteArray ConvertNumType(QByteArrayView all, int mode)
{
    const qsizetype size = all.size();
    QByteArray result;
    result.reserve(size + size / 2);
    qsizetype i = 0;
    while (i < size) {
        // Text up to the next number is copied as one piece.
        const qsizetype textStart = i;
        while (i < size && !StartsNumber(all[i]))
            ++i;
        result.append(all.sliced(textStart, i - textStart));
        if (i == size)
            break;
        const qsizetype runStart = i;
        bool hexRun = false;
        for (; i < size; ++i) {
            const char c = all[i];
            if (!StartsNumber(c) && !(hexRun && IsHexLetter(c)))
                break;
            hexRun = hexRun || c == kHexPrefix;
        }
        AppendRewritten(result, all.sliced(runStart, i - runStart), mode, i < size ? all[i] : '\0');
    }
    return result;
}

} // namespace IJPKModule
