#pragma once
// The board's keywords as its tokenizer reads them where a token starts: the
// one reading of them for every part of the program that reads program
// lines as the board does.

#include <QStringView>

#include <optional>

namespace IJPKModule {

constexpr bool IsAsciiLetter(char16_t unit)
{
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z');
}

// A keyword of the board's BASIC at `at`, matched as the board matches it:
// in any letter case, blanks and tabs skipped before each of its characters. No
// keyword begins another, so at most one matches.
struct BoardKeyword {
    enum Kind {
        Other,
        Comment,  // REM
        Jump,     // GOTO, GOSUB, GSB
        If,       // IF
        Then,     // THEN: a statement follows
        Else,     // ELSE: a statement follows
        Operator, // AND, OR, MOD: an expression goes on
        Value,    // a value whole in itself, as a number is (LEFT, FREE())
    };
    Kind kind = Other;
    qsizetype end = 0;

    bool startsStatement() const { return kind == Then || kind == Else; }
};

std::optional<BoardKeyword> ReadBoardKeyword(QStringView units, qsizetype at);

// Whether the units end inside a keyword that begins at `at` ("T HE" may
// go on to THEN): what the board reads there waits for what comes next.
bool KeywordCutShort(QStringView units, qsizetype at);

} // namespace IJPKModule
