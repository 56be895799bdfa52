#pragma once
// The reference viewers' folders: the files they list (in the file system's
// order, nothing hidden, no sub-folder), the names they show, the texts they
// keep, and the command-reference sets offered by the preferences. Texts are
// read through the one capped file reader, so a pipe, a device or a huge file
// in a folder is left out instead of holding the window up.

#include <QList>
#include <QString>

#include <array>

namespace ReferenceListing {

// Far beyond any reference page or pin table; a larger file is not listed.
inline constexpr qint64 kMaxReferenceBytes = 4 * 1024 * 1024;

// The shown name of a listed file: its name without the first ".TXT", then
// the first ".BAS", ".HTML" and ".HTM" found anywhere in it, ASCII letters
// compared without case ("A.TXT.BAS" shows as "A", "X.TXTY" as "XY").
QString DisplayName(const QString& fileName);

struct Entry {
    QString name;  // DisplayName of the file
    QString path;
    QString text;  // the file as UTF-8 text, every line end made LF (when read)
};

struct Options {
    bool skipReadme = false;  // leave out names holding "README" in any case
    bool readText = false;    // read each file; one that cannot be read is left out
};

// The files of folder that a reference viewer lists, in the file system's
// order; empty for a folder that does not exist.
QList<Entry> List(const QString& folder, const Options& options);

// Whether the file at path can be shown: a regular file of at most
// kMaxReferenceBytes, checked through the capped reader.
bool IsShowable(const QString& path);

struct ReferenceSet {
    QString name;    // the folder's own name
    QString folder;  // its path
};

// The command-reference sets: one per set and existing folder, in index order.
QList<ReferenceSet> CommandSets(const std::array<QString, 6>& folders);

} // namespace ReferenceListing
