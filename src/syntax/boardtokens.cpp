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
    if (word == "THEN" || word == "ELSE")
        return BoardKeyword::Branch;
    if (word == "AND" || word == "OR" || word == "MOD")
        return BoardKeyword::Operator;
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

} // namespace

bool IsAsciiLetter(char16_t unit)
{
    const char16_t lower = AsciiLower(unit);
    return lower >= u'a' && lower <= u'z';
}

bool IsLabelNameUnit(char16_t unit)
{
    return IsAsciiLetter(unit) || (unit >= u'0' && unit <= u'9') || unit == u'_';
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
