/*
 * Builds the version texts; LongVersion wraps ShortVersion, so a new number reaches both.
 */
#include "app/appversion.h"

namespace AppVersion {

QString ShortVersion()
{
    return QStringLiteral("%1.%2.%3d1").arg(kMajor).arg(kMinor).arg(kRevision);
}

QString LongVersion()
{
    return QStringLiteral("ver ") + ShortVersion()
        + QStringLiteral(" (build %1) by Sendrel Utilities").arg(kBuild);
}

} // namespace AppVersion
