#pragma once
// The one way the windows load or apply a board character set: the
// preferences take the set, the glyph pictures are rebuilt from it, and an
// open screen monitor redraws its screen with the new glyphs. Neither the
// terminal nor the monitor is opened for it.

namespace CharSetLoader {

// Asks for a character-set file and stores it in the preferences'
// character set slot (0 is the set in use); a file that cannot be read is
// told why. True when a set was loaded.
bool LoadCharData(int slot);

// The set in use has changed (loaded, or a built-in set applied with
// CharModule::InitChar): brings an open monitor's glyphs up to date.
void CharSetChanged();

} // namespace CharSetLoader
