#pragma once
// Where code may copy the value LR holds into another register: MOV Rd,LR
// and ADD Rd,LR, and through the stack, LR pushed and its word then popped
// into a register other than PC or loaded (LDR Rt,[SP,#n], or through a
// register that holds an address on the stack). After a call in the code LR
// holds an address in the code, so such a copy copies the program counter.
//
// Each function, each place a BL of the code calls and any code reached
// otherwise is followed from its start, where the stack holds nothing of
// LR: through its branches and its calls (which keep its stack), SP's moves
// and the words it writes. A function given an address on its caller's
// stack is not followed into the caller's words, and a load at an offset
// held in a register is taken to read no word of LR: compiled code reads
// LR's word only into PC.

#include "machinecode/objdumplisting.h"

#include <QList>
#include <QSet>

namespace LinkRegisterCopies {

// The indices, in `code`, of the instructions that copy LR's value into
// another register.
QSet<qsizetype> Find(const QList<ObjdumpListing::Instruction>& code);

} // namespace LinkRegisterCopies
