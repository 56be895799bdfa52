#pragma once
// What the viewers see of a folder: its entries in the order the file system
// gives them, which of them count as hidden, and name tests that ignore the
// letter case of ASCII letters only (board glyphs are never folded).

#include <QFileInfo>
#include <QList>
#include <QString>

namespace FolderEntries {

// Hidden as Linux means it: the name begins with ".". The one test every
// viewer uses, so a folder such as ".git" is hidden like a file ".notes.TXT".
bool IsHidden(const QString& name);

// Every entry of the folder, hidden ones, pipes and devices included, in the
// file system's order; "." and ".." are not entries. Empty for a folder that
// does not exist or cannot be read. Nothing is opened or read.
QList<QFileInfo> Entries(const QString& folder);

// True when name ends with ending, ASCII letters compared without case.
bool EndsWithNoCase(const QString& name, const QString& ending);
// Where needle first stands in text, ASCII letters compared without case; -1
// when it does not.
qsizetype IndexOfNoCase(const QString& text, const QString& needle);

} // namespace FolderEntries
