#pragma once
// How much of the board's program memory a program leaves free, as the
// editor's free-memory label shows it ("Free: 1012bytes"). The count follows
// the board's own storage: for IchigoJam BASIC the records the board holds
// once the program is typed into it (each tab as the two blanks it types, a
// repeated number replacing its line, a number alone deleting it), for
// IchigoLatte the characters, for IchigonQuest 8 bytes per command record.

#include <QString>

namespace FreeMemory {

constexpr int kStandardMemory = 1024;  // bytes of a board's program area
constexpr int kLargeMemory = 4096;     // the larger area a click on the label offers
constexpr int kQuestMemory = 512;      // an IchigonQuest program's area

// The bytes the program takes on a board of boardType (1 IchigoJam BASIC,
// 2 IchigoLatte, 3 IchigonQuest; any other takes nothing). text: the editor's
// program. questHex: the IchigonQuest command records, 16 hex digits each,
// the program ending at the first record that begins with "FF".
int UsedBytes(int boardType, const QString& text, const QString& questHex);

// The program area after a click on the label: 1024 becomes 4096, any other
// size 1024.
int NextMaxMem(int maxMem);

// The label's text: "Free: " and the bytes left (negative when the program
// does not fit), then "bytes".
QString Caption(int maxMem, int used);

} // namespace FreeMemory
