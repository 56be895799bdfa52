#pragma once
// Files made and read by tests, without the program's own reader.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace TestFiles {

// The whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Replaces the file's content with bytes; false when it cannot be written.
bool WriteAll(const QString& path, const QByteArray& bytes);
// Makes a named pipe at path; false when it cannot be made.
bool MakeFifo(const QString& path);
// Every entry under folder by its path there, links not followed: the bytes
// of each regular file, "-> " and the target of each link, "folder" for a
// folder and "other" for the rest (a pipe is never opened).
QMap<QString, QByteArray> Contents(const QString& folder);

} // namespace TestFiles
