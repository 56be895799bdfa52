#pragma once
// The names of the boxes of an IchigonQuest program: the eight names the
// readable listing and the box picker show, in the words of the variant in
// use, and the notation of box 0 in BASIC.

#include <QString>

#include <array>

namespace QuestModule {

// Box 0, then boxes A to G; eight empty texts until first built.
extern std::array<QString, 8> gQBoxA;

// How box 0 is written in BASIC: "[0]" (at start) or "#", as the user chooses.
extern QString gQuestBoxZero;

// Rebuilds the eight names for the variant in use: the box word followed by
// "#" for box 0 and by the letters "A" to "G" for boxes 1 to 7. A later change
// of variant shows only after the next rebuild.
void SetBoxLang();

// The readable name of any box number: the table's name for 0 to 7; beyond
// the table, the box word with the box's letter (boxes H to Z, which BASIC
// can name) or, for a number no letter stands for, with the number.
QString BoxName(int box);

} // namespace QuestModule
