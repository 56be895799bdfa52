/*
 * Locates esptool and the writer's folders, and supplies the rates and the message for a missing
 * tool. Absence is passed on as an empty value: no path from Find gives an empty call from
 * Invocation, and no data folder gives empty folder names.
 */
#include "firmware/esptool.h"

#include "services/besideapplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace EspTool {

QString Find(const QString& appFolder)
{
    for (const char* name : {"esptool", "esptool.py"}) {
        // The script's name is tried only when the plain name was not found.
        const QString found = BesideApplication::Program(appFolder, QStringLiteral("esptool"), QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

ToolCall Invocation(const QString& tool)
{
    if (tool.isEmpty())
        return {};
    const QFileInfo info(tool);
    // A script without the execute right cannot be started itself, so its path becomes python3's
    // first argument and esptool's own words follow it.
    if (info.suffix() == QLatin1String("py") && !info.isExecutable()) {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        // The bare name keeps the program from being empty, which EspRun::Check would report as a
        // missing esptool.
        return {python.isEmpty() ? QStringLiteral("python3") : python, {info.absoluteFilePath()}};
    }
    return {info.absoluteFilePath(), {}};
}

namespace {
QString DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}
} // namespace

QString FirmwareFolder()
{
    const QString data = DataFolder();
    if (data.isEmpty())
        return QString();
    const QString folder = QDir(data).filePath(QStringLiteral("firmwares"));
    // The data folder comes first so that it gets the owner-only rights too when it is made here;
    // a folder that already exists keeps its rights.
    for (const QString& made : {data, folder}) {
        if (QFileInfo(made).isDir())
            continue;
        if (!QDir().mkpath(made))
            return QString();
        QFile::setPermissions(made, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return folder;
}

QString SupportFolder()
{
    const QString data = DataFolder();
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("tools/bin"));
}

QStringList Rates()
{
    return {QStringLiteral("2400"),   QStringLiteral("4800"),   QStringLiteral("7200"),   QStringLiteral("9600"),
            QStringLiteral("14400"),  QStringLiteral("19200"),  QStringLiteral("28800"),  QStringLiteral("38400"),
            QStringLiteral("57600"),  QStringLiteral("76800"),  QStringLiteral("115200"), QStringLiteral("230400"),
            QStringLiteral("460800"), QStringLiteral("750000"), QStringLiteral("921600"), QStringLiteral("1500000")};
}

QString MissingMessage()
{
    return QCoreApplication::translate(
        "EspTool",
        "esptool was not found. Install it (\"pip install esptool\" puts esptool or esptool.py on PATH), "
        "then choose it with Select.");
}

} // namespace EspTool
