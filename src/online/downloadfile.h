#pragma once
// Where a download is stored: a folder of its own for every download, under
// the program's local data ("Temp", readable by the user alone), holding the
// file under the base name of its name on the site. A second download never
// writes over the file of an earlier one, which an editor may have open.

#include <QString>

namespace DownloadFile {

// The last part of a site's file name (after any "/" or "\"), control
// characters made "_"; empty when nothing usable is left ("", ".", "..").
QString BaseName(const QString& name);

// The folder that holds the downloads' folders, created when missing.
QString TempFolder();

// A new, empty folder for one download; empty when none can be made.
QString NewFolder();

} // namespace DownloadFile
