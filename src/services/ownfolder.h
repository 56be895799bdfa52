#pragma once
// A folder of the program's own (downloads, uploads), readable by the user
// alone, made without changing anything outside the program's folders.

#include <QString>

namespace OwnFolder {

// Makes the folder at path, and the folders above it, when missing, and
// makes it readable by the user alone when a folder stands there itself. A
// link standing there (say, to a folder on another disk) is used as it is:
// the folder it leads to is someone else's, its permissions are left alone.
// True when there is a folder at path to use.
bool Make(const QString& path);

} // namespace OwnFolder
