#pragma once
// Where machine code can start. The board's processor runs Thumb code, whose
// instructions are halfwords: it runs nothing from an odd address. Code is
// laid out for a start on a multiple of its alignment: a constant loaded
// relative to the program counter is read from the word boundary at or
// below it, and a table of jumps is found the same way, so code started
// anywhere else reads the wrong words. Both roads to the board ask here.

#include <QString>

namespace CodeStart {

// What any code needs: an even start.
inline constexpr qint64 kInstructionAlignment = 2;

// Why code laid out for a start on a multiple of alignment bytes cannot run
// from start, a place in the board's memory, with the nearest addresses of
// the memory it can run from; empty when it can.
QString Refusal(qint64 start, qint64 alignment);

// Why count bytes of code laid out for alignment cannot be put from start:
// outside the board's memory (BoardMemory::Refusal) or, when they fit, not
// runnable from there (Refusal). Empty when they can.
QString PlacementRefusal(qint64 start, qint64 count, qint64 alignment);

} // namespace CodeStart
