#pragma once
// Filling the preferences window's pages from the preferences when it opens.
// Opening never changes the preferences: a stored folder or file that no
// longer exists shows an empty field, while its working copy keeps it, so OK
// stores it back unless the user picks another and Cancel leaves it alone.

#include "prefwin/prefpanes.h"

class PreferClass;

namespace PrefFill {

// Every page's values and working copies as pref and the syntax colours hold them.
PrefPanes Panes(const PreferClass& pref);

// What a path field shows for a stored folder or file: its path in the
// system's own notation when it exists, nothing otherwise.
QString ShownPath(const QString& path);

// What the esptool field shows: the stored program's path whether or not it
// still exists (the ESP writer may set it to a program it installs later).
QString ShownEspTool(const QString& path);

// A stored row number as a popup row: -1 (no row) for one no popup can hold.
int PopupRow(qint64 stored);

} // namespace PrefFill
