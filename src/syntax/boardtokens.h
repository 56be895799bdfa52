#pragma once
// The board's reading of a number and of a keyword where one of its tokens
// starts, for renumbering and line-number removal.

#include <QStringView>

#include <optional>

namespace RegModule {

// The largest line number the board accepts.
inline constexpr qint64 kLargestLineNumber = 32767;
// The number held for one that names no line the board can have.
inline constexpr qint64 kNoBoardLine = kLargestLineNumber + 1;

inline constexpr char16_t kBlank = u' ';

// Where the blanks from `at` on end.
qsizetype SkipBlanks(QStringView units, qsizetype at);

// Whether a unit belongs to a label's name: an ASCII letter, digit or "_".
bool IsLabelNameUnit(char16_t unit);

bool IsAsciiLetter(char16_t unit);

// A number as the board reads one: decimal digits, "#" and hexadecimal
// digits or "`" and binary digits, blanks before and between the digits
// skipped; a hexadecimal number gives its last digit back when an L or N
// follows. The board keeps the value in 16 bits.
struct BoardNumber {
    qsizetype textEnd = 0; // the end of the number as written, blanks after it left out
    qsizetype end = 0;     // where the board reads on: after the blanks it skipped, or
                           // at the unit before the L or N that took a digit back
    qint64 line = 0;       // the line it names: 1 to kLargestLineNumber, 0 when
                           // written as zero, kNoBoardLine when 16 bits make it 0 or less
};

// The number at `at`, or none when no number starts there.
std::optional<BoardNumber> ReadBoardNumber(QStringView units, qsizetype at);

// A keyword of the board's BASIC at `at`, matched as the board matches it:
// in any letter case, blanks skipped before each of its characters. No
// keyword begins another, so at most one matches.
struct BoardKeyword {
    enum Kind { Other, Comment, Jump };
    Kind kind = Other;
    qsizetype end = 0;
};

std::optional<BoardKeyword> ReadBoardKeyword(QStringView units, qsizetype at);

} // namespace RegModule
