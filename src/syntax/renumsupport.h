#pragma once
// What the renumbering operations share: how they refuse, and how they tell
// the user about jumps that name no line.

#include "syntax/programlines.h"
#include "syntax/renumbering.h"

namespace RegModule {

// The given program back, unchanged, with the reason.
RenumResult Refused(const QString& text, const QString& message = QString());

// The refusal when a new line number would pass kLargestLineNumber.
RenumResult RefusedAsTooLarge(const QString& text);

// Notes a jump that names no line, in the line numbered `lineNumber` (-1 for
// a line without a number).
void NoteDangling(RenumResult& result, const JumpTarget& target, qint64 lineNumber);

// The finished result of `lines`, with the message about dangling jumps.
RenumResult Finished(RenumResult result, const QStringList& lines);

} // namespace RegModule
