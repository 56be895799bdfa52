#include "prefs/unreadablefile.h"

#include "services/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <filesystem>

namespace UnreadableFile {
namespace {

// Far more kept files than anyone leaves lying about; past them the file is
// not kept rather than searched for a name without end.
constexpr int kMostKept = 1000;

QString tr(const char* text) { return QCoreApplication::translate("UnreadableFile", text); }

// A name beside file that nothing stands at yet; empty when none is left.
QString FreeName(const QString& file)
{
    const QFileInfo info(file);
    const QString stem = info.completeBaseName() + QStringLiteral("-unreadable");
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int count = 1; count <= kMostKept; ++count) {
        const QString name = count == 1 ? stem + suffix : stem + u'-' + QString::number(count) + suffix;
        const QString path = info.dir().filePath(name);
        // A dangling link counts as taken: writing through it would land elsewhere.
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            return path;
    }
    return {};
}

Kept NoFreeName(const QString& file)
{
    return {QString(), tr("There is no free name left beside %1.").arg(QDir::toNativeSeparators(file))};
}

} // namespace

Kept KeepCopy(const QString& file, const QByteArray& bytes)
{
    const QString kept = FreeName(file);
    if (kept.isEmpty())
        return NoFreeName(file);
    QString error;
    if (!AtomicFile::Write(kept, bytes, QFileDevice::ReadOwner | QFileDevice::WriteOwner, &error))
        return {QString(), error};
    return {kept, QString()};
}

Kept MoveAside(const QString& file)
{
    const QString kept = FreeName(file);
    if (kept.isEmpty())
        return NoFreeName(file);
    // A plain rename: Qt's falls back to copying, which would open a pipe.
    std::error_code error;
    std::filesystem::rename(QFileInfo(file).filesystemFilePath(), QFileInfo(kept).filesystemFilePath(), error);
    if (error)
        return {QString(), QString::fromLocal8Bit(error.message())};
    return {kept, QString()};
}

} // namespace UnreadableFile
