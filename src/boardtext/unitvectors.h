#pragma once
// Eight units of board text at a time, as the lanes of one vector (GCC's
// vector extension, which becomes the machine's own vector steps where it
// has them and plain word steps where not): a line of plain ASCII code is
// read and written in its case eight units at a step.

#include <QtGlobal>

#include <bit>
#include <cstring>

namespace IJPKModule {

using Eight = quint16 __attribute__((vector_size(16)));
// A lane of all ones where a comparison of Eight holds.
using EightMask = qint16 __attribute__((vector_size(16)));
using EightWords = quint64 __attribute__((vector_size(16)));

inline constexpr int kEightLanes = 8;

// The eight units from `units` on.
inline Eight EightFrom(const char16_t* units)
{
    Eight eight;
    std::memcpy(&eight, units, sizeof eight);
    return eight;
}

inline void WriteEight(char16_t* units, Eight eight)
{
    std::memcpy(units, &eight, sizeof eight);
}

// Whether some lane of the mask holds.
inline bool AnyLane(EightMask mask)
{
    const auto words = reinterpret_cast<EightWords>(mask);
    return (words[0] | words[1]) != 0;
}

// The first lane of the mask that holds; kEightLanes where none does.
inline int FirstLane(EightMask mask)
{
    const auto words = reinterpret_cast<EightWords>(mask);
    if (words[0])
        return std::countr_zero(words[0]) / 16;
    return words[1] ? 4 + std::countr_zero(words[1]) / 16 : kEightLanes;
}

// Where a lane holds a unit from 128 on.
inline EightMask LanesFrom128(Eight eight)
{
    return (eight & 0xFF80) != 0;
}

// Where a lane holds a glyph of a code from 32 to 127 (U+0120..U+017F).
inline EightMask GlyphLanes(Eight eight)
{
    return Eight(eight - 0x120) < 0x60;
}

// Eight units with the ASCII letters from `otherA` on (to the 26th) turned to
// the other case; other units stay.
inline Eight TurnEight(Eight eight, char16_t otherA)
{
    const EightMask letters = Eight(eight - otherA) < 26;
    return eight ^ (Eight(letters) & 0x20);
}

} // namespace IJPKModule
