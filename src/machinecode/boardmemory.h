#pragma once
// The board's memory as BASIC reaches it with POKE, #700 to #FFF, and its
// areas: the characters #E0 to #FF, the array, the variables, the screen and
// the program. Below #700 lie the built-in characters, which cannot be
// written. Machine code put into the board must lie wholly in this memory,
// and code that runs from its area into the next overwrites what that holds.

#include <QString>

namespace BoardMemory {

inline constexpr qint64 kFirstAddress = 0x700;
inline constexpr qint64 kLastAddress = 0xFFF;

// Why count bytes cannot be put from start: start outside the memory, or the
// last byte beyond its end. Empty when they can.
QString Refusal(qint64 start, qint64 count);

// A warning when count bytes from start run from the area start lies in into
// the next one, with the sizes; empty when they stay in their area.
QString Overrun(qint64 start, qint64 count);

} // namespace BoardMemory
