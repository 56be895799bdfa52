#pragma once
// Finding and renaming a variable of the editor's variable list. Each call
// analyses the text it is given, so it never works from token lists that an
// edit has made stale. A variable's places are the letters that the rules
// mark as that variable, inside array elements too, but never a letter of a
// keyword (the I of INKEY), of a string literal or of a comment.

#include <QList>
#include <QString>

namespace RegModule {

struct VariableMatch {
    qsizetype start = -1;  // -1: not found
    qsizetype length = 0;
    bool variable = false; // a variable's place, which may be renamed; false
                           // for an array element found as text

    bool found() const { return start >= 0; }
};

// The places, in text order, of the variable `name` (compared without
// letter case) in the program `text` of board type `type`.
QList<qsizetype> VariablePlaces(int type, const QString& text, const QString& name);

// The first place of the variable at `start` or later (a variable at the
// caret, or at the very start of the text, is found); without one, and with
// `start` above 0, the first place in the text. An array element ("[I+1]",
// a name beginning with "[") is searched as text, letter case ignored.
VariableMatch FindVar(int type, const QString& text, const QString& name, qsizetype start);

// The text with the variable `name` renamed to `letter` at every place; the
// text as it is when `name` is empty or an array element.
QString ReplaceAllVariable(int type, const QString& text, const QString& name, const QString& letter);

} // namespace RegModule
