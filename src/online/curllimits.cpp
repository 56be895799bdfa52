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
    return {QStringLiteral("--speed-limit"), QStringLiteral("1"),
            QStringLiteral("--speed-time"), QString::number(limits.stallSeconds),
            QStringLiteral("--max-time"), QString::number(limits.overallSeconds)};
}

QString Explain(int code, const QString& errorLine, const Limits& limits)
{
    if (code == kFileTooLarge) {
        return Tr("The file is larger than %1, the most a program file may have; it was not downloaded.")
            .arg(QLocale().formattedDataSize(limits.maxDownloadBytes, 0));
    }
    // curl reports both time bounds with one code; its message tells which.
    if (code == kTimedOut && errorLine.contains(QLatin1String("too slow"))) {
        return Tr("Nothing was transferred for %1 seconds; the transfer was stopped as stalled.")
            .arg(limits.stallSeconds);
    }
    if (code == kTimedOut && errorLine.contains(QLatin1String("Operation timed out"))) {
        return Tr("The transfer took longer than %1 seconds in all and was stopped.").arg(limits.overallSeconds);
    }
    return errorLine;
}

} // namespace CurlLimits
