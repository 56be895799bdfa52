#pragma once
// What the renumbering operations share: how they refuse, and how they tell
// the user about jumps that name no line.

#include "syntax/programlines.h"
#include "syntax/renumbering.h"

namespace RegModule {

// The given program back, unchanged, with the reason.
RenumResult Refused(const QString& text, const QString& message = QString());

// Why the board would not hold the numbered lines as they stand, in text
// order, so that renumbering them in that order would change the program:
// a number above kLargestLineNumber, a number given twice (the board keeps
// the last line of a number) or a line standing after a line of a higher
// number (the board sorts its lines). Lines numbered below `sortedFrom`
// may stand anywhere. Empty when the board holds them so.
QString BoardOrderProblem(const QList<ProgramLine>& lines, qint64 sortedFrom = 0);

// The refusal when a new line number would pass kLargestLineNumber.
RenumResult RefusedAsTooLarge(const QString& text);

// Notes a jump that names no line, in the line numbered `lineNumber` (-1 for
// a line without a number).
void NoteDangling(RenumResult& result, const JumpTarget& target, qint64 lineNumber);

// Notes a jump that computes its line, in the line numbered `lineNumber`, as
// NoteDangling.
void NoteComputed(RenumResult& result, const JumpTarget& target, qint64 lineNumber);

// The finished result of `lines`, with the message about the jumps noted.
RenumResult Finished(RenumResult result, const QStringList& lines);

} // namespace RegModule
