#pragma once
// A number as the board's tokenizer reads one, and the line a typed line is
// stored as: one reader for every part of the program that has to agree
// with the board on which line a program line is.

#include <QStringView>

#include <optional>

namespace IJPKModule {

// The largest line number the board keeps: it holds numbers as signed
// 16-bit values and refuses a line numbered 0 or less.
inline constexpr int kLargestLineNumber = 32767;
// The number held for one that names no line the board can have.
inline constexpr qint64 kNoBoardLine = kLargestLineNumber + 1;

inline constexpr char16_t kBlank = u' ';

// A tab as board text holds it in a string or a comment: the display glyph
// of its code, which is typed as a tab all the same.
inline constexpr char16_t kTabGlyph = u'\u0109';

// Whether the board reads the unit as blank: a blank, or a tab (kTabGlyph
// too), which the board types as two blanks ("1\t0" is 10, "20\t@A" stores
// " @A").
constexpr bool IsBlank(char16_t unit)
{
    return unit == kBlank || unit == u'\t' || unit == kTabGlyph;
}
constexpr bool IsBlank(QChar unit)
{
    return IsBlank(unit.unicode());
}

// Where the blanks (IsBlank) from `at` on end.
inline qsizetype SkipBlanks(QStringView units, qsizetype at)
{
    while (at < units.size() && IsBlank(units[at]))
        ++at;
    return at;
}

// A number as the board reads one, in board text units (or serial bytes read
// as Latin-1): decimal digits, "#" and hexadecimal digits or "`" and binary
// digits, in any letter case, blanks and tabs before and between the digits
// skipped ("11 9" is 119, "# 1 E" is #1E); a hexadecimal number gives its
// last digit back when an L or N follows ("#1EELSE" is #1E and ELSE). The
// board keeps the value in 16 bits: 65556 is 20, and 32768 or 65536 come to
// 0 or less.
struct BoardNumber {
    qsizetype textEnd = 0; // the end of the number as written, blanks after it left out
    qsizetype end = 0;     // where the board reads on: after the blanks it skipped, or
                           // at the unit before the L or N that took a digit back
    qint64 line = 0;       // the line it names: 1 to kLargestLineNumber, 0 when
                           // written as zero, kNoBoardLine when 16 bits make it 0 or less
    bool writtenTooLarge = false; // the value as written passes kLargestLineNumber,
                                  // whatever line its 16 bits name (65556 names 20)
    std::optional<quint64> written; // the value as written, before the board keeps
                                    // 16 bits of it; none past 64 bits
};

// Whether a number may start with the unit: a decimal digit, "#" or "`" (the
// prefixes start one only when a digit of theirs follows).
constexpr bool MayStartNumber(char16_t unit)
{
    return (unit >= u'0' && unit <= u'9') || unit == u'#' || unit == u'`';
}

// Whether a number, of any notation, may read on at the unit after it: one
// of its digits, or an L or N that takes a hexadecimal digit back.
constexpr bool MayReadOnFromNumber(char16_t unit)
{
    const char16_t lower = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit;
    return (lower >= u'0' && lower <= u'9') || (lower >= u'a' && lower <= u'f') || lower == u'l' || lower == u'n';
}

// The number at `at`, or none when no number starts there.
std::optional<BoardNumber> ReadBoardNumber(QStringView units, qsizetype at);

// A typed line as the board takes it: a program line when, after blanks and
// colons, a number starts it; then the board drops one blank after the number
// and stores the rest as the line's text (a tab there types two blanks: the
// text begins with the tab, for the blank the board keeps of it). A line
// whose text is empty ("10", "10 ") stores nothing (typed, it deletes its
// line); a number that names no line (0, 32768, 65536) gets "Syntax error"
// and stores nothing.
struct TypedLineNumber {
    qsizetype numberStart = 0; // where the number is written
    qsizetype numberEnd = 0;   // its end as written, blanks after it left out
    qsizetype textStart = 0;   // where the text the board stores starts
    qint64 line = 0;           // as BoardNumber::line
    bool writtenTooLarge = false; // as BoardNumber::writtenTooLarge
};

// The number that starts a typed line, or none when the board takes the line
// as a command.
std::optional<TypedLineNumber> ReadTypedLineNumber(QStringView units);

// Whether the board runs a line typed at its prompt as a command, which
// keeps it busy until it says "OK" or an error: a line no number starts,
// except an empty one and one that opens with an apostrophe, which the board
// passes over (" 'A" runs, as a comment statement).
bool RunsAsCommand(QStringView units);

} // namespace IJPKModule
