#pragma once
// The "Select" buttons of the preferences window's Folders and Utilities
// pages (and of the python row parked above the window): which dialog each
// opens, with what title, prompt and filter, where it starts, and whether the
// chosen item is taken. A picker changes only the window's working copy; OK
// stores it.

#include "services/messageservice.h"

#include <QString>

#include <optional>

namespace PrefPickers {

enum class Picker {
    Pin, Basic, Html, Data, Rom,                     // Folders page
    Lpc21isp, Stm32Flash, EspTool, Bin2Poke, ArmBin, IJAp,  // Utilities page
    Python,                                          // the parked python row
};

// The places a dialog may start from; Current() gives the running program's.
struct Places {
    QString home;
    QString currentDir;
    QString appFolder;
    static Places Current();
};

// True for a folder dialog, false for an open-file dialog.
bool ChoosesFolder(Picker picker);

// The dialog a picker opens: title, prompt, filter and the place it starts
// at (empty: the dialog's own default, the documents folder):
// - the Folders page: the documents folder, whatever is chosen already;
// - lpc21isp, stm32flash, esptool: the chosen program when there is one
//   (existing or not); else the program where the program folder or PATH
//   finds it; else the tool's folder under the current folder (T, T/Win,
//   T/Win/T, as far as they exist; nothing when T/Win exists without T in it);
// - bin2poke and the compiler's folder: the chosen folder when it exists,
//   else "IchigoJam_bin2poke-master" or "arm-cs-tools/bin" in the home
//   folder when that exists; python: the chosen folder when it exists;
// - the emulator application: the chosen file, existing or not.
FileDialogRequest Request(Picker picker, const QString& workingCopy, const Places& places);

// Shows the picker's dialog through the message service. The chosen item's
// path, or nothing when the dialog was cancelled or, on the Folders page,
// the chosen folder does not exist.
std::optional<QString> Pick(Picker picker, const QString& workingCopy, const Places& places);

} // namespace PrefPickers
