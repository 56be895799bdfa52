#pragma once
// Four units of board text at a time, as the lanes of one 64-bit word: a
// line of plain ASCII code is read and written in its case four units at a
// step.

#include <QtGlobal>

#include <cstring>

namespace IJPKModule {

inline constexpr quint64 kLanes = 0x0001000100010001ULL;
inline constexpr quint64 kLaneTops = 0x8000800080008000ULL;

// The four units from `units` on.
inline quint64 Four(const char16_t* units)
{
    quint64 four;
    std::memcpy(&four, units, sizeof four);
    return four;
}

inline void WriteFour(char16_t* units, quint64 four)
{
    std::memcpy(units, &four, sizeof four);
}

// Whether a lane holds a unit from 128 on.
inline bool AnyFrom128(quint64 four)
{
    return four & 0xFF80FF80FF80FF80ULL;
}

// Nonzero where a lane holds `unit` (and maybe in a lane above one that
// does).
inline quint64 LanesOf(quint64 four, char16_t unit)
{
    const quint64 other = four ^ (kLanes * unit);
    return (other - kLanes) & ~other & kLaneTops;
}

// Nonzero where a lane holds a unit from 0x100 to 0x1FF, among them the
// glyphs of codes (and maybe in a lane above one that does).
inline quint64 LanesFrom256(quint64 four)
{
    const quint64 other = (four & 0xFF00FF00FF00FF00ULL) ^ (kLanes << 8);
    return (other - kLanes) & ~other & kLaneTops;
}

// Four units below 128 with the letters from `otherA` on (to the 26th)
// turned to the other case.
inline quint64 TurnFour(quint64 four, char16_t otherA)
{
    const quint64 atLeast = four + kLanes * (0x80 - otherA);
    const quint64 beyond = four + kLanes * (0x80 - otherA - 26);
    return four ^ ((atLeast & ~beyond & (kLanes * 0x80)) >> 2);
}

} // namespace IJPKModule
