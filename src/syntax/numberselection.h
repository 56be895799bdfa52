#pragma once
// Rewriting the numbers of the editor's selection in another notation (the
// Edit menu's "to BIN", "to DEC", "to HEX" and "to MIX" items).

#include "boardtext/programimage.h"

#include <QString>

namespace RegModule {

struct SelectedNumbers {
    QString text;    // the selection with its numbers rewritten
    QString message; // the numbers left as written (the first ten named, the
                     // rest counted) and why; empty when none was
};

// The selection [start, end) of the program (display text) with every
// number the board reads in it (ReadLineTokens, read in its whole line)
// rewritten in the notation of `mode` (IJPKModule::NumberNotation), written
// without the blanks the board reads across ("1 0" in hexadecimal is "#A").
// Strings, comments, labels and keywords stay as they are, and so does
// every character that is no number. A number stays as written, and the
// message says so, where its new form differs but only part of it is
// selected, where its value passes 64 bits, and where its new form would
// change how the board reads the line ("10 BEEP" to hexadecimal would read
// as #ABEE and P). The message also tells of a line the conversion made too
// long to be typed and of a program it made larger than the board's
// `programArea` bytes of program memory (BoardLimitWarnings).
SelectedNumbers ConvertSelectedNumbers(const QString& program, qsizetype start, qsizetype end, int mode,
                                       int programArea = IJPKModule::kProgramImageSize);

} // namespace RegModule
