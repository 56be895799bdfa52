#pragma once
// The word lists of the colouring rules, as regular-expression alternations:
// the words and signs after which a variable or a negative number may stand
// (one list per firmware), the command words and the words of the micro:bit
// translation of IchigoJam BASIC.

namespace RegModule {

// Words and signs after which a variable or a negative number may stand.
extern const char* const kJamKeywords;
extern const char* const kQuestKeywords;
extern const char* const kLatteKeywords;

// Command words.
extern const char* const kJamCommands;
extern const char* const kQuestCommands;
extern const char* const kLatteCommands;

// Words of the micro:bit translation of IchigoJam BASIC.
extern const char* const kMicroBitWords;

} // namespace RegModule
