#pragma once
// The one save dialog through which the program asks where to save a file.

#include "services/messageservice.h"

#include <QString>

namespace AppModule {

// Asks for a file to save through the message service. folder empty: the
// documents folder. filter: one file-type Name or several joined by ";"
// (filetypes.h). The result's path is the chosen file as it will be
// written, which may not exist yet (a name typed without an ending has the
// chosen type's, asked about before it replaces a file: savedfile.h), empty
// when the user cancelled; its filter is the Name of the type the user chose
// in the dialog, which tells the caller what to write. Nothing is created or
// written here.
FileChoice MySaveAsDialog(const QString& folder, const QString& prompt, const QString& suggestedName,
                          const QString& title, const QString& filter);

} // namespace AppModule
