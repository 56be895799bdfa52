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

QByteArray Written(qint64 value, NumberNotation notation)
{
    switch (notation) {
    case kToBinary: return kBinaryPrefix + QByteArray::number(value, 2);
    case kToDecimal: return QByteArray::number(value);
    case kToHex: return kHexPrefix + QByteArray::number(value, 16).toUpper();
    case kToShorterDecimal:
    case kToShorterHex: {
        const QByteArray decimal = Written(value, kToDecimal);
        const QByteArray hex = Written(value, kToHex);
        if (decimal.size() == hex.size())
            return notation == kToShorterDecimal ? decimal : hex;
        return decimal.size() < hex.size() ? decimal : hex;
    }
    }
    return {};
}

// The run in the notation of mode, followed by next (0 at the end of the text).
QByteArray Rewritten(QByteArrayView run, int mode, char next)
{
    const std::optional<qint64> value = ValueOf(run);
    if (mode < kToBinary || mode > kToShorterHex || !value)
        return run.toByteArray();
    QByteArray written = Written(*value, NumberNotation(mode));
    const bool runsIntoNext = written.startsWith(kHexPrefix) && IsHexLetter(next);
    return runsIntoNext ? run.toByteArray() : written;
}

} // namespace

QByteArray ConvertNumType(const QString& text, int mode)
{
    const QByteArray bytes = U8toASCII(text);
    QByteArray result;
    result.reserve(bytes.size() + bytes.size() / 2);
    qsizetype runStart = -1;
    bool hexRun = false;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        const char c = i < bytes.size() ? bytes[i] : '\0';
        const bool inRun = i < bytes.size()
            && (c == kHexPrefix || c == kBinaryPrefix || IsDigit(c) || (hexRun && IsHexLetter(c)));
        if (inRun) {
            if (runStart < 0)
                runStart = i;
            hexRun = hexRun || c == kHexPrefix;
            continue;
        }
        if (runStart >= 0)
            result += Rewritten(QByteArrayView(bytes).sliced(runStart, i - runStart), mode, c);
        if (i < bytes.size())
            result += c;
        runStart = -1;
        hexRun = false;
    }
    return result;
}

} // namespace IJPKModule
