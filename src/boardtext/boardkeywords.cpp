#include "boardtext/boardkeywords.h"

#include "boardtext/boardnumber.h"

#include <QList>

#include <array>

namespace IJPKModule {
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

constexpr char16_t AsciiLower(char16_t ch)
{
    return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 0x20) : ch;
}

BoardKeyword::Kind KindOf(QLatin1StringView word)
{
    if (word == "REM")
        return BoardKeyword::Comment;
    if (word == "GOTO" || word == "GOSUB" || word == "GSB")
        return BoardKeyword::Jump;
    if (word == "IF")
        return BoardKeyword::If;
    if (word == "THEN")
        return BoardKeyword::Then;
    if (word == "ELSE")
        return BoardKeyword::Else;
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

// How `word` matches at `at`, blanks skipped before each of its characters.
struct Match {
    qsizetype end = -1; // the end of the whole word, or -1
    bool cutShort = false; // the units end before the word does, all of it matching so far
};

Match MatchWord(QStringView units, qsizetype at, QLatin1StringView word)
{
    for (const char character : word) {
        at = SkipBlanks(units, at);
        if (at >= units.size())
            return {-1, true};
        if (AsciiLower(units[at].unicode()) != AsciiLower(char16_t(character)))
            return {};
        ++at;
    }
    return {at, false};
}

// The words that may begin at `at`: none when no letter stands there.
const QList<Word>* WordsAt(QStringView units, qsizetype at)
{
    if (at >= units.size() || !IsAsciiLetter(units[at].unicode()))
        return nullptr;
    return &WordsByLetter()[AsciiLower(units[at].unicode()) - u'a'];
}

} // namespace

std::optional<BoardKeyword> ReadBoardKeyword(QStringView units, qsizetype at)
{
    const qsizetype start = SkipBlanks(units, at);
    const QList<Word>* words = WordsAt(units, start);
    if (!words)
        return std::nullopt;
    for (const Word& word : *words) {
        const Match match = MatchWord(units, start, word.text);
        if (match.end >= 0)
            return BoardKeyword{word.kind, match.end};
    }
    return std::nullopt;
}

bool KeywordCutShort(QStringView units, qsizetype at)
{
    const qsizetype start = SkipBlanks(units, at);
    const QList<Word>* words = WordsAt(units, start);
    if (!words)
        return false;
    for (const Word& word : *words) {
        if (MatchWord(units, start, word.text).cutShort)
            return true;
    }
    return false;
}

} // namespace IJPKModule
