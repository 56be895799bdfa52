#pragma once
// Where a download is stored: a folder of its own for every download, under
// the program's local data ("Temp", readable by the user alone), holding the
// file under the base name of its name on the site. A second download never
// writes over the file of an earlier one, which an editor may have open.
// The folder goes again once nothing uses it (DownloadFolder).

#include "online/downloadfolder.h"

#include <QString>

#include <memory>

namespace DownloadFile {

// The last part of a site's file name (after any "/" or "\"), control
// characters made "_"; empty when nothing usable is left ("", ".", "..").
QString BaseName(const QString& name);

// The folder that holds the downloads' folders, created when missing.
QString TempFolder();

// A new, empty folder for one download; nullptr when none can be made.
std::unique_ptr<DownloadFolder> NewFolder();

// At start: removes the download folders that earlier runs left and no
// running instance uses, unless the user saved into them.
void RemoveLeftovers();

} // namespace DownloadFile
