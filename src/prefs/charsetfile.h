#pragma once
// Loading a character-set file chosen by the user into the preferences: the
// preferences keep the set's text, and the set in use becomes the board's
// glyph pictures (charmodule.h).

#include <functional>

class PreferClass;

namespace CharModule {

// Brings the screen monitor's own glyph copies up to date (while its monitor
// is on), after a character set has loaded.
using GlyphRefresh = std::function<void()>;

// The one refresh every load calls; the screen monitor sets it. None: there
// is no monitor to refresh.
void SetGlyphRefresh(GlyphRefresh refresh);

// Asks the user for a character-set file and stores its text in
// pref.mChrBit[slot]; for slot 0 the pictures are built from it. A file that
// is no character set (charsettext.h) is refused with a message and changes
// nothing. For every slot a loaded set then runs the glyph refresh. True when
// a set was loaded.
bool LoadCharData(int slot, PreferClass& pref);

} // namespace CharModule
