#include "online/downloadfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace DownloadFile {
namespace {

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

QString BaseName(const QString& name)
{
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
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                           + QLatin1String("/Temp");
    if (QDir().mkpath(folder))
        QFile::setPermissions(folder, kOwnerOnly);
    return folder;
}

QString NewFolder()
{
    QTemporaryDir folder(TempFolder() + QLatin1String("/download-XXXXXX"));
    if (!folder.isValid())
        return QString();
    folder.setAutoRemove(false);
    return folder.path();
}

} // namespace DownloadFile
