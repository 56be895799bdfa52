#pragma once
// What the board's line editor does with each code typed into a line. It
// stores most codes in the line as they come; the others it acts on: they
// end or split the line, delete, blank or drop characters, or move the caret
// elsewhere on the screen, so the line stored is not the line typed, or no
// line is and what follows runs as a command. A line of a program holding
// such a code cannot be typed into the board as it stands.

#include <QByteArrayView>

namespace TypedCodes {

enum class Effect {
    Stored,    // kept in the line as typed
    EndsLine,  // the typed line ends there: what follows is a line of its own
    Acts,      // the line editor edits the line or moves the caret instead
};

// Code 13 ends the line too: the send path types it as the send line end.
Effect EffectOf(unsigned char code);

inline bool StoredAsTyped(unsigned char code)
{
    return EffectOf(code) == Effect::Stored;
}

// The first code of bytes that the line editor does not store as typed;
// -1 when it stores them all.
int FirstNotStored(QByteArrayView bytes);

} // namespace TypedCodes
