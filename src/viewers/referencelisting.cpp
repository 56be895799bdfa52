/*
 * Collects what the reference viewers list: files with shortened names and, on request, their
 * texts, plus the folders offered as command sets. List filters the entries by name before it
 * reads anything, so skipped files cost no read. Nothing is cached here; each call looks at the
 * disk again.
 */
#include "viewers/referencelisting.h"

#include "services/filereader.h"
#include "viewers/folderentries.h"

#include <QDir>
#include <QFileInfo>

namespace ReferenceListing {
namespace {

void RemoveFirst(QString& name, const QString& part)
{
    // The check matters because remove counts a negative position from the end, so -1 would cut
    // off the last character.
    const qsizetype at = FolderEntries::IndexOfNoCase(name, part);
    if (at >= 0)
        name.remove(at, part.size());
}

QString WithLfLineEnds(QString text)
{
    // The pairs must go first; otherwise "\r\n" would turn into "\n\n" and double every such line
    // end.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

QString DisplayName(const QString& fileName)
{
    QString name = fileName;
    // Each removal works on the result of the one before. ".HTML" precedes ".HTM" because the
    // other order would turn "A.HTML" into "AL".
    for (const char* part : {".TXT", ".BAS", ".HTML", ".HTM"})
        RemoveFirst(name, QString::fromLatin1(part));
    return name;
}

QList<Entry> List(const QString& folder, const Options& options)
{
    QList<Entry> entries;
    for (const QFileInfo& info : FolderEntries::Entries(folder)) {
        const QString fileName = info.fileName();
        if (!info.exists() || info.isDir() || FolderEntries::IsHidden(fileName))
            continue;
        if (options.skipReadme && FolderEntries::IndexOfNoCase(fileName, QStringLiteral("README")) >= 0)
            continue;
        Entry entry{DisplayName(fileName), info.absoluteFilePath(), QString()};
        if (options.readText) {
            const FileReader::WholeFile read = FileReader::ReadWhole(entry.path, kMaxReferenceBytes);
            if (!read.isRead())
                continue;
            entry.text = WithLfLineEnds(QString::fromUtf8(read.bytes));
        }
        entries.append(entry);
    }
    return entries;
}

bool IsShowable(const QString& path)
{
    // Reads the whole file and drops the bytes, so it costs as much as loading it.
    return FileReader::ReadWhole(path, kMaxReferenceBytes).isRead();
}

QList<ReferenceSet> CommandSets(const std::array<QString, 6>& folders)
{
    QList<ReferenceSet> sets;
    for (const QString& folder : folders) {
        const QFileInfo info(folder);
        // Skipped folders leave no gap, so a set's position is not its index in folders: with
        // "/a", "" and "/b", "/b" becomes the second set.
        if (folder.isEmpty() || !info.isDir())
            continue;
        const QString name = QDir(info.absoluteFilePath()).dirName();
        sets.append({name.isEmpty() ? info.absoluteFilePath() : name, info.absoluteFilePath()});
    }
    return sets;
}

} // namespace ReferenceListing
