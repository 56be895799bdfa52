#pragma once
// Files made and read by tests, without the program's own reader.

#include <QByteArray>
#include <QString>

namespace TestFiles {

// The whole file; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
// Replaces the file's content with bytes; false when it cannot be written.
bool WriteAll(const QString& path, const QByteArray& bytes);
// Makes a named pipe at path; false when it cannot be made.
bool MakeFifo(const QString& path);

} // namespace TestFiles
