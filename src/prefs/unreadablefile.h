#pragma once
// Keeping a file that could not be read, or not whole, out of the way of the
// writes to come, so that nothing written later replaces the only copy of
// what the user had. It goes to a free name beside it: "qorv.txt" is kept as
// "qorv-unreadable.txt", then "qorv-unreadable-2.txt", and so on; an earlier
// kept file is never replaced.

#include <QByteArray>
#include <QString>

namespace UnreadableFile {

struct Kept {
    QString path;   // where the file is kept
    QString error;  // why it could not be kept, for the user
    bool isKept() const { return error.isEmpty(); }
};

// Writes bytes, the file as it was read, to a free name beside file; the
// file itself stays (its next write replaces it). Owner-only, as the file is.
Kept KeepCopy(const QString& file, const QByteArray& bytes);

// Moves what stands at file (a file that cannot be read, a folder, a pipe)
// to a free name beside it, which needs no reading of it.
Kept MoveAside(const QString& file);

} // namespace UnreadableFile
