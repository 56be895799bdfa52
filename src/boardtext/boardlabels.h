#pragma once
// A label as the board reads one: the one reading of labels for every part
// of the program (each rule as typing lines into the board and running them
// shows).
// - A label line is a program line whose text begins with "@". Its label
//   runs from the "@" up to the first ":", "'", blank or the line end, and a
//   tab, which types two blanks (IsBlank), ends it too: "@A+:?1" has the
//   label @A+, "@A@B:" @A@B, "@A.:" @A. (and "@:" the label @ alone).
// - Where a statement begins (the line's start, after ":", THEN or ELSE) "@"
//   begins a label statement: the board skips everything up to the next ":",
//   strings and comments included ("@L'A:?1" and "@L\"A:?1" print 1).
// - Elsewhere "@" refers to a label (GOTO @A, A=@A): the board takes the
//   first label line, in the program's order, whose label begins the text
//   from the "@" on, in exact letter case, and reads on after that label
//   (GOTO @XELSE lands on @X and reads ELSE; GOTO @AB lands on an earlier
//   @A, and B then stops it with an error).
// - The name a reference is written with is "@" and the ASCII letters,
//   digits, "_" and characters beyond ASCII after it: what the program
//   means by it, whatever label the board finds first.

#include "boardtext/boardkeywords.h"
#include "boardtext/boardnumber.h"

#include <QStringView>

namespace IJPKModule {

// Whether a unit belongs to a label's name as written.
constexpr bool IsLabelNameUnit(char16_t unit)
{
    return IsAsciiLetter(unit) || (unit >= u'0' && unit <= u'9') || unit == u'_' || unit >= 0x80;
}

// Whether a unit ends a label line's label: a reference's name followed by
// any other unit may land on a label that runs on past the name.
constexpr bool EndsLabel(char16_t unit)
{
    return unit == u':' || unit == u'\'' || IsBlank(unit);
}

// The end of the label a label line defines, its "@" at `at`.
qsizetype LabelDefinitionEnd(QStringView units, qsizetype at);

// The end of a label statement, its "@" at `at`: the next ":" or the line end.
qsizetype LabelStatementEnd(QStringView units, qsizetype at);

// The end of the name a reference is written with, its "@" at `at`.
qsizetype LabelNameEnd(QStringView units, qsizetype at);

} // namespace IJPKModule
