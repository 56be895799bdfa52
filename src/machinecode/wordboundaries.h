#pragma once
// Words that hand-assembled code reads from or writes to its own bytes must
// lie on word boundaries: the board's processor faults on a word load or
// store at an address that is not a multiple of 4, and on a halfword one at
// an odd address, and the board stops. The source tells two kinds: the words
// of a DATA L line, and the loads and stores through a register that holds
// the code's own address, copied from R15 (which reads as the address of the
// copying instruction plus 4) and followed through copies and added numbers
// up to the next label, jump target, jump, call or POP. Where they lie
// depends on where the code starts, and the conversion knows every address.

#include "machinecode/handassembleclass.h"

#include <QList>
#include <QString>

namespace WordBoundaries {

struct Need {
    qint64 line = 0;     // the source line
    qint64 offset = 0;   // from the code's first byte
    qint64 size = 4;     // the boundary: 4 for a word, 2 for a halfword
    bool data = false;   // a DATA L line's words; else an access through R15
    bool store = false;  // an access that writes
    qint64 target = 0;   // the source line whose bytes lie there; 0 outside the code
};

// What the assembled code needs to lie on boundaries.
QList<Need> Needs(const HandAssembleClass& assembled);

// The report's lines, each ended by lineEnd, for the needs off their
// boundaries when the count bytes of the code start at start; empty when
// there are none. A movable start (one the user chose) gets the nearest
// starts from which all of them lie on their boundaries.
QString Report(const QList<Need>& needs, qint64 start, qint64 count, bool movable, const QString& lineEnd);

} // namespace WordBoundaries
