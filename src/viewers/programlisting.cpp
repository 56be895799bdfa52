/*
 * Turns a folder's entries into sorted rows, judging files by name ending alone. ListFolder and
 * ListSubFolder take the entries from FolderEntries, drop hidden and vanished ones, and pass each
 * file through KindOf and then InMainList or InSubList. Both finish with the same sort, so the two
 * lists order names alike. No state is kept between calls.
 */
#include "viewers/programlisting.h"

#include "viewers/folderentries.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace ProgramListing {
namespace {

struct Ending {
    const char16_t* text;
    FileKind kind;
};

// No ending is the tail of another, so their order does not matter.
constexpr std::array<Ending, 13> kEndings{{
    {u".TXT", FileKind::Txt},
    {u".BAS", FileKind::Bas},
    {u".BIN", FileKind::Bin},
    {u".HTML", FileKind::Html},
    {u".HTM", FileKind::Htm},
    {u".c", FileKind::C},
    {u".ias", FileKind::Ias},
    {u".JPG", FileKind::Jpg},
    {u".PNG", FileKind::Png},
    {u".TIF", FileKind::Tif},
    {u".webloc", FileKind::Webloc},
    {u".url", FileKind::Url},
    {u".JS", FileKind::Js},
}};

// Changes only a to z, so the result does not depend on the locale and keeps its length; "é.bas"
// becomes "é.BAS".
QString Folded(const QString& text)
{
    QString folded = text;
    for (QChar& c : folded) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return folded;
}

void SortRows(QList<Row>& rows)
{
    std::stable_sort(rows.begin(), rows.end(), RowLess);
}

} // namespace

FileKind KindOf(const QString& name)
{
    for (const Ending& ending : kEndings) {
        if (FolderEntries::EndsWithNoCase(name, QString::fromUtf16(ending.text)))
            return ending.kind;
    }
    return FileKind::Other;
}

bool InMainList(FileKind kind)
{
    return kind != FileKind::Other && kind != FileKind::Htm;
}

// Narrows InMainList, so a kind dropped there disappears from sub-folder lists as well.
bool InSubList(FileKind kind)
{
    return InMainList(kind) && kind != FileKind::Bin;
}

bool RowLess(const Row& a, const Row& b)
{
    // The exact comparison settles names that differ only in case: "A.BAS" comes before "a.BAS"
    // because 'A' (65) is below 'a' (97). Only identical texts compare as equal, as the sort
    // requires.
    const int folded = Folded(a.text).compare(Folded(b.text));
    return folded != 0 ? folded < 0 : a.text < b.text;
}

QString FolderName(const QString& folder)
{
    const QDir dir(folder);
    // The root has no name of its own, so its path is returned instead.
    return dir.dirName().isEmpty() ? dir.absolutePath() : dir.dirName();
}

Listing ListFolder(const QString& folder)
{
    Listing listing;
    QDir dir(folder);
    listing.folder = dir.absolutePath();
    listing.folderName = FolderName(folder);
    // cdUp moves dir itself, so folder and its name must be taken before this. Where going up
    // leads nowhere new, parent stays empty.
    if (dir.cdUp() && dir.absolutePath() != listing.folder)
        listing.parent = dir.absolutePath();
    const QList<QFileInfo> entries = FolderEntries::Entries(listing.folder);
    for (const QFileInfo& entry : entries) {
        if (FolderEntries::IsHidden(entry.fileName()) || !entry.exists())
            continue;
        // Folders skip the kind test: one named "old.xyz" is listed, and one named "x.BAS" is
        // still a folder row.
        if (entry.isDir())
            listing.rows.append({entry.fileName(), entry.absoluteFilePath(), true});
    }
    for (const QFileInfo& entry : entries) {
        if (FolderEntries::IsHidden(entry.fileName()) || !entry.exists() || entry.isDir())
            continue;
        if (InMainList(KindOf(entry.fileName())))
            listing.rows.append({entry.fileName(), entry.absoluteFilePath(), false});
    }
    // Folders were added first, but the sort mixes them with the files: folder "b" lands between
    // "a.BAS" and "c.BAS".
    SortRows(listing.rows);
    return listing;
}

QList<Row> ListSubFolder(const QString& folder)
{
    QList<Row> rows;
    for (const QFileInfo& entry : FolderEntries::Entries(folder)) {
        if (FolderEntries::IsHidden(entry.fileName()) || !entry.exists() || entry.isDir())
            continue;
        if (InSubList(KindOf(entry.fileName())))
            rows.append({entry.fileName(), entry.absoluteFilePath(), false});
    }
    SortRows(rows);
    return rows;
}

} // namespace ProgramListing
