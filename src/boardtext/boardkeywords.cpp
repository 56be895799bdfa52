#include "boardtext/boardkeywords.h"

#include "boardtext/boardnumber.h"

#include <iterator>
#include <string_view>

namespace IJPKModule {
namespace {

// The words of the board's BASIC that begin with a letter, each with the
// signs the board reads as part of it ("RND(" is one word). Where letters
// run together the board splits them into these words and one-letter
// variables, so "OR E MOD" is OR, E and MOD, not a comment. In the order
// of their first letters, as the table below looks them up.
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

constexpr BoardKeyword::Kind KindOf(std::string_view word)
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
    if (word == "LEFT" || word == "RIGHT" || word == "UP" || word == "DOWN" || word == "SPACE" || word == "FREE()"
        || word == "FILE()" || word == "LINE()" || word == "IOT.IN()")
        return BoardKeyword::Value;
    return BoardKeyword::Other;
}

constexpr qsizetype kLongestWord = 8;

// A word in lower case, as the units are compared with it.
struct Word {
    char text[kLongestWord] = {};
    qsizetype size = 0;
    BoardKeyword::Kind kind = BoardKeyword::Other;
};

constexpr qsizetype kWordCount = std::size(kWords);

// The words in the order of kWords, which is by their first letter, and
// where each letter's words begin: every token that begins with a letter is
// looked up here, so the table is built once, at compile time.
struct WordTable {
    Word words[kWordCount];
    qsizetype firstOfLetter[27] = {};
};

constexpr WordTable MakeWordTable()
{
    WordTable table;
    for (qsizetype i = 0; i < kWordCount; ++i) {
        const std::string_view word = kWords[i];
        Word& entry = table.words[i];
        entry.size = qsizetype(word.size());
        for (qsizetype k = 0; k < entry.size; ++k)
            entry.text[k] = char(AsciiLower(char16_t(word[size_t(k)])));
        entry.kind = KindOf(word);
    }
    qsizetype i = 0;
    for (int letter = 0; letter <= 26; ++letter) {
        while (i < kWordCount && std::string_view(kWords[i])[0] - 'A' < letter)
            ++i;
        table.firstOfLetter[letter] = i;
    }
    return table;
}

constexpr WordTable kWordTable = MakeWordTable();

// How `word` matches at `at`, blanks and tabs skipped before each of its
// characters.
struct Match {
    qsizetype end = -1; // the end of the whole word, or -1
    bool cutShort = false; // the units end before the word does, all of it matching so far
};

inline Match MatchWord(const char16_t* units, qsizetype size, qsizetype at, const Word& word)
{
    for (qsizetype k = 0; k < word.size; ++k) {
        while (at < size && IsBlank(units[at]))
            ++at;
        if (at >= size)
            return {-1, true};
        if (AsciiLower(units[at]) != char16_t(word.text[k]))
            return {};
        ++at;
    }
    return {at, false};
}

// The words that may begin at `at`, as a range of the table: empty when no
// letter stands there.
struct Words {
    const Word* begin = nullptr;
    const Word* end = nullptr;
};

inline Words WordsAt(QStringView units, qsizetype at)
{
    if (at >= units.size() || !IsAsciiLetter(units[at].unicode()))
        return {};
    const int letter = AsciiLower(units[at].unicode()) - u'a';
    const Word* const words = kWordTable.words;
    return {words + kWordTable.firstOfLetter[letter], words + kWordTable.firstOfLetter[letter + 1]};
}

} // namespace

std::optional<BoardKeyword> ReadBoardKeyword(QStringView units, qsizetype at)
{
    const qsizetype start = SkipBlanks(units, at);
    const Words words = WordsAt(units, start);
    const auto* data = reinterpret_cast<const char16_t*>(units.data());
    for (const Word* word = words.begin; word != words.end; ++word) {
        const Match match = MatchWord(data, units.size(), start, *word);
        if (match.end >= 0)
            return BoardKeyword{word->kind, match.end};
    }
    return std::nullopt;
}

bool KeywordCutShort(QStringView units, qsizetype at)
{
    const qsizetype start = SkipBlanks(units, at);
    const Words words = WordsAt(units, start);
    const auto* data = reinterpret_cast<const char16_t*>(units.data());
    for (const Word* word = words.begin; word != words.end; ++word) {
        if (MatchWord(data, units.size(), start, *word).cutShort)
            return true;
    }
    return false;
}

} // namespace IJPKModule
