#pragma once
// OK of the preferences window: what the pages hold goes into the
// preferences. Every new value is worked out first, from the pages and the
// preferences as they are; only then do the preferences change, all at once,
// so nothing is ever half stored. A value the pages leave unset (a popup
// showing no row for it) keeps what the preferences hold.
//
// Besides the values, OK sets again the character set of each board whose
// font or main board changed (from the built-in set of its font), writes
// those sets to their initial character files, rebuilds the glyph pictures
// when the set in use changed, stores the syntax colours and rebuilds the
// colouring rules, sets the send chunk length and the Help menu's link
// captions. The window then applies what belongs to other windows and writes
// the preferences file.

#include "prefwin/prefpanes.h"

#include <array>

class PreferClass;

namespace PrefOk {

// The character-set entries OK sets again: 0 the set in use, 1 IchigoJam, 2 IchigoLatte.
using SetMarks = std::array<bool, 3>;

struct Outcome {
    SetMarks changedSets{};
    bool glyphsRebuilt = false;     // the set in use changed: show the new chart, refresh the monitor
    bool charFilesWritten = true;   // false when a character file could not be written (the user was told)
};

// The preferences as OK leaves them, worked out from the pages and pref,
// which is not changed; marks receives the sets to set again.
PreferClass Planned(const PrefPanes& panes, const PreferClass& pref, SetMarks& marks);

// Stores the pages into pref and applies what belongs to the preferences.
Outcome Store(const PrefPanes& panes, PreferClass& pref);

// True when the secret store holds the upload passwords pref has (always
// when none is set). A keyring that refused them leaves them for this run
// only: the caller tells the user, since they are in no file either.
bool PasswordsKept(const PreferClass& pref);

// The send data block size a typed text gives: its number with the fraction
// dropped, at least 1.
qint64 KeyBufferOf(const QString& text);

} // namespace PrefOk
