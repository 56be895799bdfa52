#pragma once
// Replaces a file whole or not at all: the bytes go to a temporary file in the
// same folder, which is renamed over the target only when every byte is on
// disk. A crash or a full disk never leaves half a program or half a
// preferences file.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace AtomicFile {

// Writes bytes to path. permissions, when given, are set on the new file.
// On failure the old file is untouched, the result is false and error (when
// given) holds the reason.
bool Write(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {},
           QString* error = nullptr);

} // namespace AtomicFile
