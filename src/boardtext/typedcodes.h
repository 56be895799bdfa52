#pragma once
// What the board's line editor does with each code typed into a line. It
// stores most codes in the line as they come; the others it acts on: they
// end or split the line, delete, blank or drop characters, or move the caret
// elsewhere on the screen, so the line stored is not the line typed, or no
// line is and what follows runs as a command. A line of a program holding
// such a code cannot be typed into the board as it stands. A tab is the one
// code it changes in a way known beforehand: it always types two blanks.

#include <QByteArrayView>

namespace TypedCodes {

enum class Effect {
    Stored,    // kept in the line as typed
    EndsLine,  // the typed line ends there: what follows is a line of its own
    Acts,      // the line editor edits the line or moves the caret instead
    TwoBlanks, // the line editor types two blanks for it (the tab)
};

// Code 13 ends the line too: the send path types it as the send line end.
Effect EffectOf(unsigned char code);

// Whether a line holding the code can be typed: the line editor stores the
// code, or the two blanks of a tab.
inline bool Typeable(unsigned char code)
{
    const Effect effect = EffectOf(code);
    return effect == Effect::Stored || effect == Effect::TwoBlanks;
}

// The first code of bytes that cannot be typed (Typeable); -1 when there
// is none.
int FirstUntypable(QByteArrayView bytes);

} // namespace TypedCodes
