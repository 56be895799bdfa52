#pragma once
// The folders of the five viewers the palette opens (command reference, pin
// assignment, HTML references, program list, stored program slots): each is
// asked for once, with a folder dialog, the first time its viewer is wanted,
// and kept in the preferences from then on.

#include "app/windowname.h"
#include "services/messageservice.h"

#include <QString>

class PreferClass;

namespace ReferenceFolder {

enum class Kind { BasicCommands, PinAssign, Html, ProgramList, SlotList };

// The viewer window that lists the kind's folder.
WindowName ViewerOf(Kind kind);

// The folder dialog of the kind: its title, its prompt, opening in the
// user's documents folder.
FileDialogRequest DialogOf(Kind kind);

// The preference that holds the kind's folder (element 0 of the command
// reference folders); empty for none.
QString& FolderOf(Kind kind, PreferClass& pref);

// The kind's folder: the stored one as it is (not checked), else the one the
// user chooses now, which is stored and the preferences file written at once
// so the choice outlasts a crash. Empty when the dialog was cancelled or the
// chosen folder does not exist; nothing is stored then.
QString Folder(Kind kind, PreferClass& pref);

} // namespace ReferenceFolder
