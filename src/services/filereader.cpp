#include "services/filereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace FileReader {
namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }

WholeFile failure(const QString& message)
{
    WholeFile result;
    result.error = message;
    return result;
}

WholeFile refusalOfOther(const QString& path, bool folder)
{
    const QString message = folder
        ? QCoreApplication::translate("FileReader", "\"%1\" is a folder, not a file.")
        : QCoreApplication::translate(
              "FileReader", "\"%1\" is not a regular file (it may be a pipe or a device), so it is not read.");
    return failure(message.arg(shown(path)));
}

WholeFile refusalOfSize(const QString& path, qint64 size, qint64 maxBytes)
{
    const QLocale locale;
    return failure(
        QCoreApplication::translate("FileReader", "\"%1\" is too large to read: it holds %2, and at most %3 is read.")
            .arg(shown(path), locale.formattedDataSize(size), locale.formattedDataSize(maxBytes)));
}

WholeFile unreadable(const QString& path, const QString& reason)
{
    return failure(QCoreApplication::translate("FileReader", "\"%1\" cannot be read: %2").arg(shown(path), reason));
}

WholeFile absent(const QString& path)
{
    WholeFile result = failure(QCoreApplication::translate("FileReader", "\"%1\" does not exist.").arg(shown(path)));
    result.missing = true;
    return result;
}

// Opens path for reading when it is a regular file, without waiting: a pipe
// opened plainly would wait for a writer, for ever if none comes.
WholeFile openRegular(const QString& path, qint64 maxBytes, Links links, QFile& file)
{
#ifdef Q_OS_UNIX
    // The type is read from the opened file itself, so nothing can put a pipe
    // or a link in the file's place between a look and the open.
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | noFollow);
    if (fd < 0 && noFollow && errno == ELOOP)
        return refusalOfOther(path, false);
    if (fd < 0)
        return errno == ENOENT ? absent(path) : unreadable(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return refusalOfOther(path, S_ISDIR(status.st_mode));
    }
    if (status.st_size > maxBytes) {
        ::close(fd);
        return refusalOfSize(path, status.st_size, maxBytes);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unreadable(path, file.errorString());
    }
#else
    const QFileInfo info(path);
    if (links == Links::Refuse && info.isSymLink())
        return refusalOfOther(path, false);
    if (!info.exists())
        return absent(path);
    if (!info.isFile())
        return refusalOfOther(path, info.isDir());
    if (info.size() > maxBytes)
        return refusalOfSize(path, info.size(), maxBytes);
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, file.errorString());
#endif
    return {};
}

} // namespace

WholeFile ReadWhole(const QString& path, qint64 maxBytes, Links links)
{
    QFile file;
    WholeFile result = openRegular(path, maxBytes, links, file);
    if (!result.isRead())
        return result;
    // The size the file had when it was opened, checked against the limit: what
    // a writer adds meanwhile is not read.
    result.bytes = file.read(file.size());
    if (file.error() != QFileDevice::NoError)
        return unreadable(path, file.errorString());
    return result;
}

} // namespace FileReader
