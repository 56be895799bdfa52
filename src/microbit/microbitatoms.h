#pragma once
// The parts of a BASIC expression as the conversion reads them: numbers in
// decimal, strings as JavaScript strings, variables by their one name,
// operators in JavaScript form (two-character operators joined, a lone "="
// comparing), parentheses, separators and the words that stand for values.

#include "microbit/microbitexpression.h"

#include <QList>
#include <QString>

#include <span>

namespace MicroBitModule {

struct Atom {
    enum Kind { Number, String, Variable, Operator, Open, Close, Separator, Word, Bad };
    Kind kind = Bad;
    QString text;      // as JavaScript writes it
    ValueForm word;    // for a Word
    ExpressionProblem problem = ExpressionProblem::Malformed;  // for a Bad atom: why
};

// The atoms of a statement's pieces; "," separates, and ";" too when
// `semicolons`.
QList<Atom> Atoms(std::span<const Piece> pieces, bool semicolons);

// Operators that may stand before a value (the board reads no "+" there),
// and between two.
bool IsUnary(const QString& op);
bool IsBinary(const QString& op);
// True for an atom that can end a value (a number, a string, a variable, a
// closing parenthesis, a word that is a whole value).
bool EndsValue(const Atom& atom);

// True when the pieces read as a finished expression: something, every
// parenthesis closed, and no operator or function name waiting at the end.
bool IsCompleteExpression(std::span<const Piece> pieces);

} // namespace MicroBitModule
