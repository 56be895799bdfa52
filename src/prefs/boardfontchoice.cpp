/*
 * Resolves a preferred font name to an installed one by walking a fixed list and taking the first
 * exact match. Each list starts with the preferred name itself, so that font wins whenever it is
 * installed. A name without a list and a list with nothing installed both end in an empty string,
 * so the caller cannot tell them apart.
 */
#include "prefs/boardfontchoice.h"

namespace {

// For each preferred name, the names that may stand in for it, best first.
QStringList standIns(const QString& preferred)
{
    if (preferred == QLatin1String("IchigoJam-per-Kesmit 1.4"))
        return {QStringLiteral("IchigoJam-per-Kesmit 1.4"), QStringLiteral("IchigoJam 1.4"),
                QStringLiteral("IchigoJam-per-Kesmit 1.2"), QStringLiteral("IchigoJam 1.2"),
                QStringLiteral("IchigoJam")};
    if (preferred == QLatin1String("IchigoJam-per-Kesmit 1.2"))
        return {QStringLiteral("IchigoJam-per-Kesmit 1.2"), QStringLiteral("IchigoJam 1.2"),
                QStringLiteral("IchigoJam")};
    if (preferred == QLatin1String("IchigoJam-per-Kesmit-VI 1.2"))
        return {QStringLiteral("IchigoJam-per-Kesmit-VI 1.2"), QStringLiteral("IchigoJam-per-Kesmit 1.2"),
                QStringLiteral("IchigoJam 1.2"), QStringLiteral("IchigoJam")};
    if (preferred == QLatin1String("IchigoJam-per-Kesmit-MN 1.2"))
        return {QStringLiteral("IchigoJam-per-Kesmit-MN 1.2"), QStringLiteral("IchigoJam-per-Kesmit 1.2"),
                QStringLiteral("IchigoJam-per-Kesmit-MN"), QStringLiteral("IchigoJam-per-Kesmit"),
                QStringLiteral("IchigoJam 1.2"), QStringLiteral("IchigoJam")};
    return {};
}

} // namespace

namespace BoardFontChoice {

QString FirstInstalled(const QString& preferred, const QStringList& installed)
{
    // With only "IchigoJam 1.2" and "IchigoJam" installed, "IchigoJam-per-Kesmit 1.4" passes over
    // three names and gives "IchigoJam 1.2".
    for (const QString& name : standIns(preferred)) {
        if (installed.contains(name))
            return name;
    }
    return QString();
}

} // namespace BoardFontChoice
