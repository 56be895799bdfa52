#pragma once
// One BASIC statement as micro:bit JavaScript lines: assignments and other
// expressions, the board's commands that have a MakeCode counterpart (PRINT,
// WAIT, LED, LOCATE, BEEP, CLS, OUT, PWM, TEMPO), the micro:bit statement
// words and a FOR loop's header. A statement that cannot be converted writes
// nothing and says why.

#include "microbit/microbitcalls.h"
#include "microbit/microbitexpression.h"

#include <QStringList>

#include <span>

namespace MicroBitModule {

struct StatementResult {
    QStringList lines;  // nothing for a statement that writes nothing
    ExpressionProblem problem = ExpressionProblem::None;
};

// An assignment ("A=1"); a number alone, which jumps to a line, writes
// nothing. Any other value of the board's BASIC standing alone is
// NoAssignment: the board stops at it with Syntax error. A value that holds
// a micro:bit word, which the board does not run, stays as written.
StatementResult ConvertPlainStatement(std::span<const Piece> pieces);

// A command word of the board's BASIC with its arguments. LOCATE and LC set
// `position` (the place LED lights) and write nothing; LED lights or clears
// the LED at `position`. A command without a counterpart is Missing.
StatementResult ConvertCommand(const QString& word, std::span<const Piece> pieces, QString& position);

// A call that a statement word begins, with its arguments.
StatementResult ConvertCall(const CallForm& call, std::span<const Piece> pieces);

// The header line of a FOR loop from the pieces after FOR: the variable,
// "=", the start, a "LOOP" piece TO, the end and, after a "LOOP" piece STEP,
// the step. The loop counts down when the step is negative. `variable` is
// set to the loop variable's name, and `afterLoop` to the line that, after
// the loop, takes the variable one step back: the board leaves it at the
// last value the loop ran with, where JavaScript's loop leaves it one step
// past that.
StatementResult ConvertForHeader(std::span<const Piece> pieces, QString& variable, QString& afterLoop);

} // namespace MicroBitModule
