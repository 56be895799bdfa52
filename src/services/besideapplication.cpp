/*
 * Finds programs, folders and helper files by testing places relative to the program's folder in a
 * fixed order and checking what exists on disk. The overloads without an appFolder start from the
 * running program's folder.
 */
#include "services/besideapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace BesideApplication {

QString Program(const QString& appFolder, const QString& folder, const QString& program)
{
#ifdef Q_OS_WIN
    const QString fileName = program + QLatin1String(".exe");
#else
    const QString& fileName = program;
#endif
    if (!appFolder.isEmpty()) {
        const QFileInfo beside(QDir(appFolder).filePath(folder + QLatin1Char('/') + fileName));
        if (beside.isFile())
            return beside.absoluteFilePath();
    }
    return QStandardPaths::findExecutable(program);
}

QString Folder(const QString& appFolder, const QString& folder)
{
    // QDir would take an empty path as the current directory and search there.
    if (appFolder.isEmpty())
        return QString();
    const QDir app(appFolder);
    // With /opt/app/bin and "docs" this tries /opt/app/bin/docs, then /opt/app/share/halvick/docs.
    for (const QString& candidate : {folder, QLatin1String("../share/halvick/") + folder}) {
        const QFileInfo info(app.filePath(candidate));
        if (info.isDir())
            return QDir::cleanPath(info.absoluteFilePath());
    }
    return QString();
}

QString Folder(const QString& folder) { return Folder(QCoreApplication::applicationDirPath(), folder); }

QString InstalledHelperFolder() { return QStringLiteral(HALVICK_HELPERS_FROM_PROGRAM); }

QString HelperFile(const QString& appFolder, const QString& fileName, const QString& helperFolder)
{
    const QDir app(appFolder);
    const QString installed = app.filePath(helperFolder + QLatin1Char('/') + fileName);
    // The installed file is chosen only when appFolder has none, so a copy beside the program wins
    // when both exist.
    if (!QFileInfo(app.filePath(fileName)).isFile() && QFileInfo(installed).isFile())
        return QDir::cleanPath(installed);
    return app.filePath(fileName);
}

QString HelperFile(const QString& fileName)
{
    return HelperFile(QCoreApplication::applicationDirPath(), fileName, InstalledHelperFolder());
}

} // namespace BesideApplication
