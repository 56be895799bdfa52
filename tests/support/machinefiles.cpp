/*
 * Finds files already installed on the machine for tests to use as input. Kinds says where to look
 * and for which names; Sample and First both go through FilesOf, which searches the disk anew on
 * each call.
 */
#include "machinefiles.h"

#include "testfiles.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QLibraryInfo>

namespace MachineFiles {
namespace {

QStringList FilesOf(const Kind& kind, qint64 maxBytes)
{
    QStringList files;
    QDirIterator found(kind.folder, kind.patterns, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString path = found.next();
        const QFileInfo info(path);
        // Skipping links keeps a library from counting again under each linked name. Empty files
        // are left out too.
        if (!info.isSymLink() && info.size() > 0 && info.size() <= maxBytes)
            files.append(path);
    }
    // QDirIterator promises no order; sorting makes the same files come out on each run.
    files.sort();
    return files;
}

} // namespace

const QList<Kind>& Kinds()
{
    static const QList<Kind> kinds = [] {
        const QString libraries = QLibraryInfo::path(QLibraryInfo::LibrariesPath);
        return QList<Kind>{
            {QStringLiteral("a shared library"), libraries, {QStringLiteral("*.so"), QStringLiteral("*.so.*")}},
            {QStringLiteral("a static library"), libraries, {QStringLiteral("*.a")}},
            {QStringLiteral("a gzip file"), QStringLiteral("/usr/share/doc"), {QStringLiteral("*.gz")}},
            {QStringLiteral("compiled Python"), QStringLiteral("/usr/lib/python3"), {QStringLiteral("*.pyc")}},
            {QStringLiteral("a message catalogue"), QStringLiteral("/usr/share/locale"), {QStringLiteral("*.mo")}},
        };
    }();
    return kinds;
}

QStringList Sample(const Kind& kind, int count, qint64 maxBytes)
{
    const QStringList files = FilesOf(kind, maxBytes);
    if (files.size() <= count)
        return files;
    QStringList sample;
    // With 10 files and a count of 4 this takes indexes 0, 2, 5 and 7. There are more files than
    // count here, so no index repeats.
    for (int i = 0; i < count; ++i)
        sample.append(files.at(qsizetype(i) * files.size() / count));
    return sample;
}

QString First(const Kind& kind, qint64 maxBytes, const std::function<bool(const QByteArray&)>& chosen)
{
    // Files are read one at a time, and none after the first one accepted.
    for (const QString& path : FilesOf(kind, maxBytes)) {
        if (chosen(TestFiles::ReadAll(path)))
            return path;
    }
    return QString();
}

} // namespace MachineFiles
