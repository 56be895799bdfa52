/*
 * Reads a number in the board's notation into two tallies: 32 wrapping bits, cut at the end to the
 * signed 16-bit line, and 64 checked bits for the value as written. ReadTypedLineNumber skips
 * leading blanks and colons, has ReadBoardNumber read from there, and works out where the stored
 * text starts. RunsAsCommand asks only whether a number was found, so "0" is no command either.
 */
#include "boardtext/boardnumber.h"

#include <QtNumeric>

namespace IJPKModule {
namespace {

// Past the end this gives NUL, a digit in no base, so the digit loop stops there without a bounds
// test.
char16_t LowerAt(QStringView units, qsizetype at)
{
    if (at >= units.size())
        return u'\0';
    const char16_t unit = units[at].unicode();
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit;
}

int DigitValue(char16_t lower, int base)
{
    int value = -1;
    if (lower >= u'0' && lower <= u'9')
        value = lower - u'0';
    else if (lower >= u'a' && lower <= u'f')
        value = lower - u'a' + 10;
    return value < base ? value : -1;
}

} // namespace

std::optional<BoardNumber> ReadBoardNumber(QStringView units, qsizetype at)
{
    int base = 10;
    qsizetype next = at;
    if (LowerAt(units, at) == u'#' || LowerAt(units, at) == u'`') {
        base = LowerAt(units, at) == u'#' ? 16 : 2;
        next = SkipBlanks(units, at + 1);
    }
    if (DigitValue(LowerAt(units, next), base) < 0)
        return std::nullopt;
    // Kept in 32 bits as the board adds the digits up, so that a digit
    // taken back leaves the same 16 bits as on the board.
    quint32 value = 0;
    std::optional<quint64> written = 0;
    bool nonZero = false;
    bool nonZeroBefore = false; // before the last digit
    BoardNumber number;
    for (;;) {
        const int digit = DigitValue(LowerAt(units, next), base);
        value = value * quint32(base) + quint32(digit);
        if (written && (qMulOverflow(*written, quint64(base), &*written)
                        || qAddOverflow(*written, quint64(digit), &*written)))
            written.reset();
        nonZeroBefore = nonZero;
        nonZero = nonZero || digit != 0;
        next = SkipBlanks(units, next + 1);
        const char16_t following = LowerAt(units, next);
        // "#1EELSE" has reached 1EE when the L turns up: the shift leaves 1E, and next steps back
        // onto the second E, where ELSE begins.
        if (base == 16 && (following == u'l' || following == u'n')) {
            value >>= 4;
            if (written)
                *written >>= 4;
            nonZero = nonZeroBefore;
            --next;
            break;
        }
        if (DigitValue(following, base) < 0)
            break;
    }
    number.end = next;
    number.textEnd = next;
    while (number.textEnd > at && IsBlank(units[number.textEnd - 1]))
        --number.textEnd;
    const qint16 boardValue = qint16(quint16(value & 0xFFFF));
    // nonZero tells a written 0 from 65536, whose low 16 bits are also 0: the first gives 0, the
    // second kNoBoardLine, as does 32768, which turns negative.
    number.line = !nonZero ? 0 : boardValue > 0 ? boardValue : kNoBoardLine;
    number.writtenTooLarge = !written || *written > quint64(kLargestLineNumber);
    number.written = written;
    return number;
}

std::optional<TypedLineNumber> ReadTypedLineNumber(QStringView units)
{
    qsizetype at = 0;
    while (at < units.size() && (IsBlank(units[at]) || units[at] == u':'))
        ++at;
    const std::optional<BoardNumber> number = ReadBoardNumber(units, at);
    if (!number)
        return std::nullopt;
    // The board keeps the blanks after the number but one. A tab there types
    // two blanks, one of which it keeps: the text keeps the tab.
    qsizetype text = number->end;
    // With two blanks in "10  A", text goes back to index 2 and passes one blank, leaving " A".
    if (text > at && IsBlank(units[text - 1])) {
        text = number->textEnd;
        if (units[text] == kBlank)
            ++text;
    }
    return TypedLineNumber{at, number->textEnd, text, number->line, number->writtenTooLarge};
}

bool RunsAsCommand(QStringView units)
{
    return !units.isEmpty() && units.front() != u'\'' && !ReadTypedLineNumber(units);
}

} // namespace IJPKModule
