#pragma once
// BASIC expressions as micro:bit JavaScript. An expression arrives as the
// tokens of a statement (spaces left out) and is read as a whole, so every
// operator, string and number is converted by what it is: "=" compares as
// "==", "<>" is "!=", "=<" and "=>" are "<=" and ">=", AND, OR, NOT and MOD
// are "&&", "||", "!" and "%"; an "=" inside a string stays; a string is
// written as a valid JavaScript string; RND(n) is randint(0, n - 1); a pin
// number is a pin name only where a pin is the argument. Text that does not
// read as an expression is reported, never written half converted.

#include "microbit/microbitcalls.h"

#include <QList>
#include <QString>

#include <span>

namespace MicroBitModule {

// One token of a statement: its type name as the tokeniser gives it ("VAR",
// "OPCODE", "DELIM", ...) and its text.
struct Piece {
    QString type;
    QString text;
};

// One converted expression.
struct Expression {
    QString text;
    bool simple = false;   // one value or call, nothing around it
    bool number = false;   // a decimal number alone
    bool stringy = false;  // begins with a string literal or a character
};

// Why a text could not be converted.
enum class ExpressionProblem {
    None,
    Missing,    // a word without a micro:bit counterpart
    Array,      // an array element ("[0]")
    Malformed,  // not an expression
    TooDeep,    // brackets or signs nested deeper than kMaxExpressionDepth
    // What the board stops at with "Syntax error":
    Fraction,       // a number with a decimal point ("1.5", ".5")
    PlusSign,       // "+" before a value ("+60")
    NoDigits,       // "#" or "`" without a digit of its base after it
    ArgumentCount,  // a statement's argument missing, empty, or one too many
    NoAssignment,   // a value standing as a statement ("A", "A+1", "ABS(1)")
};

// How deep brackets, calls and signs may nest in one expression; far more
// than any program needs, and few enough that reading never runs out of
// stack.
inline constexpr int kMaxExpressionDepth = 100;

struct ExpressionList {
    QList<Expression> items;  // the expressions between the separators
    ExpressionProblem problem = ExpressionProblem::None;
    bool ok() const { return problem == ExpressionProblem::None; }
};

// The expressions of `pieces`, separated at the top level by "," (and by ";"
// too when `semicolons`). An empty item (two separators in a row, or one at
// an end) is an Expression with empty text.
ExpressionList ConvertExpressions(std::span<const Piece> pieces, bool semicolons = false);

// One expression; Malformed when `pieces` hold a separator at the top level
// or nothing.
ExpressionList ConvertExpression(std::span<const Piece> pieces);

// The number as MakeCode writes a pin argument: "DigitalPin.P1" for Digital,
// "AnalogPin.P1" for Analog, when the expression is a whole number; the
// expression's text otherwise.
QString PinName(const Expression& argument, PinArgument pin);

// A BASIC variable as JavaScript names it: one name whatever the letter case.
QString VariableName(const QString& text);

// A BASIC string literal's text (quotes included, the closing one may be
// missing) as a JavaScript string literal.
QString StringLiteral(const QString& text);

} // namespace MicroBitModule
