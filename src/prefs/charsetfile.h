#pragma once
// Loading a character-set file chosen by the user into the preferences: the
// preferences keep the set's text, and the set in use becomes the board's
// glyph pictures (charmodule.h).

class PreferClass;

namespace CharModule {

// Asks the user for a character-set file and stores its text in
// pref.mChrBit[slot]; for slot 0 the pictures are built from it. A file that
// is no character set (charsettext.h) is refused with a message and changes
// nothing. True when a set was loaded: the caller then refreshes the screen
// monitor's glyphs.
bool LoadCharData(int slot, PreferClass& pref);

} // namespace CharModule
