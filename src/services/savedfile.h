#pragma once
// The file a save dialog's answer names as it will really be written: a name
// typed without an ending takes the ending of the type chosen, so that the
// file is known by its type when opened again. The dialog itself asks about
// no file (it knows only the name as typed); before the file really written
// replaces one, the user is asked here, once.

#include "services/messageservice.h"

#include <functional>

namespace AppModule {

// Shows the save dialog (showDialog, with request) until the user cancels or
// names a file that may be written: one that does not exist, or one the user
// agrees to replace. A name no file can be written under (a folder's, or one
// longer than the file system takes) is told instead of asked about.
// Refused, the dialog comes again in the folder the name was typed in, with
// that name. The result's path is the file to write, empty when cancelled;
// its filter is the dialog's.
FileChoice AskForSavedFile(const FileDialogRequest& request,
                           const std::function<FileChoice(const FileDialogRequest&)>& showDialog);

} // namespace AppModule
