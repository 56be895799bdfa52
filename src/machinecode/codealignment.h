#pragma once
// The start linked code needs, from what the code does rather than from the
// alignment its sections asked for: the link lays libgcc's division and
// jump-table helpers, and functions compiled for speed, on a multiple of 4,
// yet code that does not read where it lies runs the same from every even
// start. Code that reads the program counter (a load relative to it, or a
// copy of it that the code reads so that where it lies matters:
// objdumplisting.h) runs only from a start on the alignment the link laid
// it out for, at least a word boundary.

#include "machinecode/codestart.h"

#include <QString>

namespace CodeAlignment {

struct Need {
    qint64 alignment = CodeStart::kInstructionAlignment;
    // What in the code relies on an alignment above 2, by function ("usr
    // loads relative to the program counter (ldr r0, [pc, #0])"); empty when
    // it needs only an even start.
    QString reliance;
    // The loads from the stack that the check of copies of LR could not
    // place, by function ("usr (ldmia r4!, {r0})"); empty when there are none.
    QString unplacedLoads;
};

// The need of the code that "objdump -h -d -r" shows of the linked file.
// Compiled C reads words of the stack only within its own variables and
// arguments, never the word LR was pushed to but to return through it: the
// loads the check could not place are kept only where the source holds
// assembly written by hand (handWritten).
Need Of(const QString& linkedListing, bool handWritten);

// What the report says of the need's unplaced loads when the code is put at
// start: only from a start off a word boundary, where the code converts
// though a copy of LR read there would differ; empty otherwise.
QString UnplacedNote(const Need& need, qint64 start);

} // namespace CodeAlignment
