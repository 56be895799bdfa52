#pragma once
// The character-set actions of the preferences window: saving the set in use
// as the initial data, applying a built-in set, and writing the initial
// character files. They change the preferences and the glyph pictures at
// once; the caller then shows the new chart and refreshes the screen
// monitor's glyphs. A character file that cannot be written is told, with
// its place; nothing here ever ends the program.

#include <optional>

class PreferClass;

namespace PrefCharSets {

// The character-set entry of the main board family (1 IchigoJam, 2
// IchigoLatte); none when mMainOS names no family (a damaged file).
std::optional<int> MainBoardEntry(const PreferClass& pref);

// Writes entry index of mChrBit to its initial character file; false, with
// the user told, when it could not be written.
bool WriteCharFile(const PreferClass& pref, int index);

// "Save as init. data": rebuilds the glyph pictures from the set in use,
// writes it to qorvchr.txt, copies it into the main board family's entry and
// writes that entry's file. With no main board family only the set in use is
// saved, and the user is told. False when a file could not be written.
bool SaveAsInitial(PreferClass& pref);

// "Apply": built-in set row (the rows of the character-set popup) becomes
// the set in use, then the set is saved as initial data. A row that names no
// set keeps the set in use and still saves it.
bool ApplyBuiltIn(PreferClass& pref, int row);

} // namespace PrefCharSets
