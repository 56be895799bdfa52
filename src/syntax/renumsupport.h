#pragma once
// What the renumbering operations share: how they refuse, how they write a
// line's number, and how they tell the user about jumps and labels that
// may not run as they did.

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

// Why a jump target is not written anew, in the line numbered `lineNumber`
// (-1 for a line without a number): another run of the line reads it in a
// string or a comment (JumpTarget::textToOtherRuns).
QString TextToOtherRunsProblem(const JumpTarget& target, qint64 lineNumber);

// Notes a jump that names no line, in the line numbered `lineNumber` (-1 for
// a line without a number).
void NoteDangling(RenumResult& result, const JumpTarget& target, qint64 lineNumber);

// Notes a jump that computes its line, in the line numbered `lineNumber`, as
// NoteDangling, with what was done to it: `replacement` took the place of
// its leading number or label, or, when null, it was left as it is.
void NoteComputed(RenumResult& result, const JumpTarget& target, qint64 lineNumber, const QString& replacement);

// Notes a label jump that now goes to its own label's line, where the board
// lands it on an earlier label that begins its label.
void NoteOwnLabel(RenumResult& result, const JumpTarget& target, qint64 lineNumber);

// Notes a label jump written out as a number in a line whose false IF then
// looks for ELSE otherwise.
void NoteElseSearch(RenumResult& result, const JumpTarget& target, qint64 lineNumber);

// Notes a label read as a value whose line was numbered `was` (-1 for none)
// and is now numbered `now` (-1 for none).
void NoteLabelValue(RenumResult& result, const LabelValue& value, qint64 lineNumber, qint64 was, qint64 now);

// Notes a line that reads its own number (LINE()) and was numbered `was` (-1 for none) and is
// now numbered `now` (-1 for none).
void NoteLineRead(RenumResult& result, qint64 was, qint64 now);

// A line numbered `number` with `content` after it and the blank between;
// content that begins with a tab, which types the blank itself, follows the
// number directly, so an indented line stays as the board keeps it. Where
// the content begins with a digit (after blanks), which the board would read
// on into a decimal number, the number is written in binary: binary digits
// end before 2 to 9, and a line's content can begin with no other.
QString NumberedLine(qint64 number, QStringView content);

// The finished result of `lines` made of the program `before`, with the
// message about the jumps noted and about the board's limits it made the
// program pass (BoardLimitWarnings, for `programArea` bytes of program
// memory).
RenumResult Finished(RenumResult result, const QStringList& lines, const QString& before, int programArea);

} // namespace RegModule
