#pragma once
// Where code that calls reads a copy of LR so that where the code lies
// matters. After a call in the code LR holds an address in the code, so a
// copy of it (MOV Rd,LR, ADD Rd,LR, or LR pushed and its word then popped or
// loaded into a register) copies the program counter. Such a copy matters
// only where the code reads it: a word loaded or stored through it, low bits
// cleared from it beyond the Thumb bit, or any other use (a comparison, an
// argument or result handed on, a store outside the stack). Jumping through
// it (BX, BLX, MOV PC or back into LR, as a return does), moving it to
// another register or a word of the stack, adding a number to it, and
// loading a byte or halfword through it give the same result from every even
// start: a table of jumps read a byte or halfword at a time is one.
//
// Each function, each place a BL of the code calls and any code reached
// otherwise is followed from its start: through its branches and its calls,
// SP's moves, the numbers and stack addresses its registers hold, the words
// it writes, and where LR's value lies. A function the code calls is
// followed again for each caller's stack and registers as it finds them: the
// caller's words and the stack addresses it hands on count from the callee's
// SP (none lies 4 KB or more above it: that is all of the board's RAM), and
// a call through a register may call any function with them. A callee is
// taken to keep r4 to r11 and to read only r0 to r3 of the caller's
// registers; a value loaded from memory, or returned by a call given no
// stack address, is taken to be no address on the stack. A load from the
// stack at a word the check cannot tell (through an address held on one
// road and not on another, or an offset it does not know) is taken to read
// none of LR's value, and is reported where LR's value may lie on the stack.

#include "machinecode/objdumplisting.h"

#include <QList>
#include <QSet>

namespace LinkRegisterCopies {

struct Found {
    // The indices, in the code, of the instructions that copy LR's value
    // into a register that the code reads so that where it lies matters.
    QSet<qsizetype> copies;
    // The indices of loads from the stack at a word the check cannot tell,
    // where LR's value may lie.
    QSet<qsizetype> unplacedLoads;
};

Found Find(const QList<ObjdumpListing::Instruction>& code, ObjdumpListing::Layout layout);

} // namespace LinkRegisterCopies
