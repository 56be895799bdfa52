#pragma once
// Writes a saved program's bytes in one piece: through a temporary file
// renamed over the target, so a failure never leaves half a file. A file that
// cannot be written is reported to the user ("This file is not writeable...")
// and to the caller.

#include <QByteArray>
#include <QString>

namespace IJPKModule {

// False, after telling the user, when file exists and is no file that can be
// written (a read-only file, a folder). A file that does not exist yet passes.
bool CheckWriteable(const QString& file);

// True when content was written to file. A file that does not exist yet is
// written when its folder allows it.
bool WriteProgramFile(const QString& file, const QByteArray& content);

} // namespace IJPKModule
