/*
 * Reads, writes and lists files for tests, returning failures as values. Contents() takes file
 * bytes from ReadAll(), so an unreadable file looks like an empty one there.
 */
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace TestFiles {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Flushing brings a failed write of buffered bytes into the result; the destructor's close
    // could not report it.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size()
        && file.flush();
}

bool MakeFifo(const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }

QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // System is needed for pipes and broken links to be listed at all.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        // Links are tested first because isFile() and isDir() follow a link to its target.
        if (entry.isSymLink())
            contents.insert(name, "-> " + QFile::encodeName(entry.symLinkTarget()));
        else if (entry.isFile())
            contents.insert(name, ReadAll(entry.filePath()));
        else
            contents.insert(name, entry.isDir() ? "folder" : "other");
    }
    return contents;
}

} // namespace TestFiles
