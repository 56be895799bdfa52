#include "syntax/boardtokens.h"

#include "syntax/asciicase.h"

#include <QList>

#include <array>

namespace RegModule {
namespace {

// The words of the board's BASIC that begin with a letter, each with the
// signs the board reads as part of it ("RND(" is one word). Where letters
// run together the board splits them into these words and one-letter
// variables, so "OR E MOD" is OR, E and MOD, not a comment.
constexpr const char* kWords[] = {
    "ABS(",  "AND",     "ANA(",  "ASC(",  "BEEP",   "BIN$(",   "BPS",    "BTN(",   "CHR$(",  "CLEAR",
    "CLK",   "CLO",     "CLP",   "CLS",   "CLT",    "CLV",     "CONT",   "COPY",   "COS(",   "DEC$(",
    "DOWN",  "DRAW",    "ELSE",  "END",   "FILE()", "FILES",   "FOR",    "FREE()", "GOSUB",  "GOTO",
    "GSB",   "HELP",    "HEX$(", "I2CR(", "I2CW(",  "IF",      "IN(",    "INKEY(", "INPUT",  "IOT.IN()",
    "IOT.OUT", "LC",    "LED",   "LEFT",  "LEN(",   "LET",     "LINE()", "LIST",   "LOAD",   "LOCATE",
    "LRUN",  "MOD",     "NEW",   "NEXT",  "NOT",    "OK",      "OR",     "OUT",    "PEEK(",  "PLAY",
    "POINT(", "POKE",   "POS(",  "PRINT", "PWM",    "REM",     "RENUM",  "RESET",  "RETURN", "RIGHT",
    "RND(",  "RTN",     "RUN",   "SAVE",  "SCR(",   "SCROLL",  "SIN(",   "SLEEP",  "SOUND(", "SPACE",
    "SRND",  "STEP",    "STOP",  "STR$(", "SWITCH", "TEMPO",   "THEN",   "TICK(",  "TO",     "UART",
    "UP",    "USR(",    "VER(",  "VIDEO", "VPEEK(", "WAIT",    "WS.LED",
};

BoardKeyword::Kind KindOf(QLatin1StringView word)
{
    if (word == "REM")
        return BoardKeyword::Comment;
    if (word == "GOTO" || word == "GOSUB" || word == "GSB")
        return BoardKeyword::Jump;
    return BoardKeyword::Other;
}

struct Word {
    QLatin1StringView text; // in capitals
    BoardKeyword::Kind kind;
};

// The words by their first letter.
const std::array<QList<Word>, 26>& WordsByLetter()
{
    static const std::array<QList<Word>, 26> byLetter = [] {
        std::array<QList<Word>, 26> words;
        for (const char* word : kWords) {
            const QLatin1StringView text(word);
            words[text.front().toLatin1() - 'A'].append({text, KindOf(text)});
        }
        return words;
    }();
    return byLetter;
}

// The end of `word` matched at `at`, blanks skipped before each of its
// characters, or -1.
qsizetype MatchEnd(QStringView units, qsizetype at, QLatin1StringView word)
{
    for (const char character : word) {
        at = SkipBlanks(units, at);
        if (at >= units.size() || AsciiLower(units[at].unicode()) != AsciiLower(char16_t(character)))
            return -1;
        ++at;
    }
    return at;
}

int DigitValue(char16_t unit, int base)
{
    const char16_t lower = AsciiLower(unit);
    int value = -1;
    if (lower >= u'0' && lower <= u'9')
        value = lower - u'0';
    else if (lower >= u'a' && lower <= u'f')
        value = lower - u'a' + 10;
    return value < base ? value : -1;
}

char16_t LowerAt(QStringView units, qsizetype at)
{
    return at < units.size() ? AsciiLower(units[at].unicode()) : u'\0';
}

} // namespace

qsizetype SkipBlanks(QStringView units, qsizetype at)
{
    while (at < units.size() && units[at] == kBlank)
        ++at;
    return at;
}

bool IsAsciiLetter(char16_t unit)
{
    const char16_t lower = AsciiLower(unit);
    return lower >= u'a' && lower <= u'z';
}

bool IsLabelNameUnit(char16_t unit)
{
    return IsAsciiLetter(unit) || (unit >= u'0' && unit <= u'9') || unit == u'_';
}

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
    bool nonZero = false;
    bool nonZeroBefore = false; // before the last digit
    BoardNumber number;
    for (;;) {
        const int digit = DigitValue(LowerAt(units, next), base);
        value = value * quint32(base) + quint32(digit);
        nonZeroBefore = nonZero;
        nonZero = nonZero || digit != 0;
        next = SkipBlanks(units, next + 1);
        const char16_t following = LowerAt(units, next);
        if (base == 16 && (following == u'l' || following == u'n')) {
            value >>= 4;
            nonZero = nonZeroBefore;
            --next;
            break;
        }
        if (DigitValue(following, base) < 0)
            break;
    }
    number.end = next;
    number.textEnd = next;
    while (number.textEnd > at && units[number.textEnd - 1] == kBlank)
        --number.textEnd;
    const qint16 boardValue = qint16(quint16(value & 0xFFFF));
    number.line = !nonZero ? 0 : boardValue > 0 ? boardValue : kNoBoardLine;
    return number;
}

std::optional<BoardKeyword> ReadBoardKeyword(QStringView units, qsizetype at)
{
    const qsizetype start = SkipBlanks(units, at);
    if (start >= units.size() || !IsAsciiLetter(units[start].unicode()))
        return std::nullopt;
    for (const Word& word : WordsByLetter()[AsciiLower(units[start].unicode()) - u'a']) {
        const qsizetype end = MatchEnd(units, start, word.text);
        if (end >= 0)
            return BoardKeyword{word.kind, end};
    }
    return std::nullopt;
}

} // namespace RegModule
