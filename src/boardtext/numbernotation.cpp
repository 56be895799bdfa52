/*
 * Writes a value as digits in a fixed buffer, and for the two shorter-form notations builds both
 * candidates and keeps one by length.
 */
#include "boardtext/numbernotation.h"

namespace IJPKModule {
namespace {

constexpr char kHexPrefix = '#';
constexpr char kBinaryPrefix = '`';
constexpr char kDigits[] = "0123456789ABCDEF";

} // namespace

bool IsNumberNotation(int mode)
{
    return mode >= kToBinary && mode <= kToShorterHex;
}

template <int kBase>
void WrittenNumber::write(quint64 value, char prefix)
{
    // Digits arrive lowest first, so they wait here and are copied out reversed; base 2 needs at
    // most 64.
    char digits[64];
    int count = 0;
    // Testing after the first digit makes 0 come out as "0", not as nothing.
    do {
        digits[count++] = kDigits[value % kBase];
        value /= kBase;
    } while (value != 0);
    mSize = 0;
    if (prefix)
        mText[mSize++] = prefix;
    while (count > 0)
        mText[mSize++] = digits[--count];
}

WrittenNumber::WrittenNumber(quint64 value, NumberNotation notation)
{
    switch (notation) {
    case kToBinary:
        write<2>(value, kBinaryPrefix);
        return;
    case kToDecimal:
        write<10>(value, 0);
        return;
    case kToHex:
        write<16>(value, kHexPrefix);
        return;
    case kToShorterDecimal:
    case kToShorterHex: {
        const WrittenNumber decimal(value, kToDecimal);
        const WrittenNumber hex(value, kToHex);
        // Lengths include the "#": 255 ties with #FF, so the notation decides; 1000000 loses to
        // #F4240.
        const bool hexWins = hex.mSize < decimal.mSize || (hex.mSize == decimal.mSize && notation == kToShorterHex);
        *this = hexWins ? hex : decimal;
        return;
    }
    }
}

std::optional<WrittenNumber> NumberIn(const BoardNumber& number, int mode)
{
    if (!IsNumberNotation(mode) || !number.written)
        return std::nullopt;
    return WrittenNumber(*number.written, NumberNotation(mode));
}

} // namespace IJPKModule
