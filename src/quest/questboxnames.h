#pragma once
// The names of the eight boxes of an IchigonQuest program, as the readable
// listing and the box picker show them, in the words of the variant in use.

#include <QString>

#include <array>

namespace QuestModule {

// Box 0, then boxes A to G; eight empty texts until first built.
extern std::array<QString, 8> gQBoxA;

// Rebuilds the eight names for the variant in use: the box word followed by
// "#" for box 0 and by the letters "A" to "G" for boxes 1 to 7. A later change
// of variant shows only after the next rebuild.
void SetBoxLang();

} // namespace QuestModule
