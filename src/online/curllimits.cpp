#include "online/curllimits.h"

#include <QCoreApplication>
#include <QLocale>

namespace CurlLimits {
namespace {

Limits gLimits;

QString Tr(const char* text) { return QCoreApplication::translate("CurlLimits", text); }

} // namespace

Limits Current() { return gLimits; }

void Set(const Limits& limits) { gLimits = limits; }

QStringList TimeArguments(const Limits& limits)
{
    return {QStringLiteral("--connect-timeout"), QString::number(limits.connectSeconds),
            QStringLiteral("--speed-limit"), QStringLiteral("1"),
            QStringLiteral("--speed-time"), QString::number(limits.stallSeconds),
            QStringLiteral("--max-time"), QString::number(limits.overallSeconds)};
}

QString StallText(const Limits& limits)
{
    return Tr("Nothing was transferred for %1 seconds; the transfer was stopped as stalled.")
        .arg(limits.stallSeconds);
}

QString Explain(int code, const QString& errorLine, const Limits& limits, qint64 elapsedMs)
{
    if (code == kFileTooLarge) {
        return Tr("The file is larger than %1, the most a program file may have; it was not downloaded.")
            .arg(QLocale().formattedDataSize(limits.maxDownloadBytes, 0));
    }
    if (code != kTimedOut)
        return errorLine;
    // curl reports every time bound with one code. Its message tells the
    // stall, and a connection that never came about; while an FTP server
    // has yet to greet or to take the login, the connection bound and the
    // overall one share the words "Operation timed out", and only the time
    // gone by tells them apart.
    if (errorLine.contains(QLatin1String("too slow")))
        return StallText(limits);
    const QString connectText =
        Tr("The connection to the server was not made within %1 seconds; the transfer was stopped.")
            .arg(limits.connectSeconds);
    if (errorLine.contains(QLatin1String("Failed to connect"))
        || errorLine.contains(QLatin1String("Connection timed out"))
        || errorLine.contains(QLatin1String("Resolving timed out")))
        return connectText;
    if (elapsedMs >= qint64(limits.overallSeconds) * 1000)
        return Tr("The transfer took longer than %1 seconds in all and was stopped.").arg(limits.overallSeconds);
    if (errorLine.contains(QLatin1String("Operation timed out")))
        return connectText;
    return errorLine;
}

} // namespace CurlLimits
