#pragma once
// Reads a file whole. What is not a regular file (a folder, a pipe, a device)
// is refused before anything is read, so a pipe never holds the program up,
// and so is a file larger than the caller allows: the reason comes back as a
// message for the user.

#include <QByteArray>
#include <QString>

namespace FileReader {

// Far beyond any program, character set or preferences file.
inline constexpr qint64 kMaxBytes = 64 * 1024 * 1024;

struct WholeFile {
    QByteArray bytes;
    QString error;         // why nothing was read, for the user; empty when read
    bool missing = false;  // nothing is at the path (error says so too)
    bool isRead() const { return error.isEmpty(); }
};

// Whether a link at the path itself is read as the file it names, or
// refused as what is not a regular file (for a folder of the program's own,
// where nothing read may lead out of it).
enum class Links { Follow, Refuse };

// The bytes of the regular file at path, when it holds at most maxBytes.
WholeFile ReadWhole(const QString& path, qint64 maxBytes = kMaxBytes, Links links = Links::Follow);

} // namespace FileReader
