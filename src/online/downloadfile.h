#pragma once
// Where a download is stored: a folder of its own for every download, under
// the program's local data ("Temp", readable by the user alone), holding the
// file under the base name of its name on the site. A second download never
// writes over the file of an earlier one, which an editor may have open.
// The folder goes again once nothing uses it (DownloadFolder): every window
// that has a file in it open holds it, until a save of the user keeps it.

#include "online/downloadfolder.h"

#include <QString>

#include <memory>

namespace DownloadFile {

// The last part of a site's file name (after any "/" or "\"), control
// characters made "_"; empty when nothing usable is left ("", ".", "..").
QString BaseName(const QString& name);

// The folder that holds the downloads' folders, created when missing.
QString TempFolder();

// A new, empty folder for the download of the file fileName (a BaseName);
// nullptr when none can be made.
std::unique_ptr<DownloadFolder> NewFolder(const QString& fileName);

// A hold on the download folder that file lies in, for as long as a window
// has file open; nullptr when file lies in none, or in one kept already.
std::unique_ptr<DownloadFolder> HoldFolderOf(const QString& file);

// The user saved file: the download folder it lies in, if any, is theirs
// and stays.
void KeepFolderOf(const QString& file);

// At start: removes the download folders that earlier runs left and no
// running instance uses, unless the user saved into them.
void RemoveLeftovers();

} // namespace DownloadFile
