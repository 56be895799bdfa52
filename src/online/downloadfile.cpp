/*
 * Decides which folder a downloaded file belongs to, and leaves making, locking and settling that
 * folder to DownloadFolder. Holding and keeping both ask FolderInTemp first, so a file opened or
 * saved elsewhere on disk touches no marks.
 */
#include "online/downloadfile.h"

#include "services/ownfolder.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace DownloadFile {
namespace {

QString TempPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QLatin1String("/Temp");
}

// The folder of Temp that file lies in; empty when it lies elsewhere.
// Compared as the system finds them, whatever way the path took there.
QString FolderInTemp(const QString& file)
{
    if (file.isEmpty())
        return QString();
    const QString folder = QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath();
    const QString temp = QFileInfo(TempPath()).canonicalFilePath();
    // Only a direct child of Temp passes: Temp/download-x/a.bin gives Temp/download-x, while a
    // file lying in Temp itself or one folder deeper gives nothing.
    if (folder.isEmpty() || temp.isEmpty() || QFileInfo(folder).path() != temp)
        return QString();
    return folder;
}

} // namespace

QString BaseName(const QString& name)
{
    // Without a separator both searches give -1, so mid(0) keeps the whole name; "a/b\c.bin" gives
    // "c.bin".
    const qsizetype slash = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    QString base = name.mid(slash + 1);
    for (QChar& ch : base) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            ch = QLatin1Char('_');
    }
    if (base == QLatin1String(".") || base == QLatin1String(".."))
        return QString();
    return base;
}

QString TempFolder()
{
    const QString folder = TempPath();
    OwnFolder::Make(folder);
    return folder;
}

std::unique_ptr<DownloadFolder> NewFolder(const QString& fileName)
{
    return DownloadFolder::Make(TempFolder(), fileName);
}

std::unique_ptr<DownloadFolder> HoldFolderOf(const QString& file)
{
    const QString folder = FolderInTemp(file);
    return folder.isEmpty() ? nullptr : DownloadFolder::Hold(folder);
}

void KeepFolderOf(const QString& file)
{
    const QString folder = FolderInTemp(file);
    if (!folder.isEmpty())
        DownloadFolder::Keep(folder);
}

// Takes TempPath rather than TempFolder, so a start creates no folder.
void RemoveLeftovers() { DownloadFolder::RemoveLeftovers(TempPath()); }

} // namespace DownloadFile
