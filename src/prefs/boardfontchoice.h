#pragma once
// Which board display font the defaults name, from the font families
// installed on the machine. The installed families are read through one
// replaceable source, so the choice can be checked for any machine.

#include <QString>
#include <QStringList>

#include <functional>

namespace BoardFontChoice {

using FamiliesSource = std::function<QStringList()>;

// The installed font families (QFontDatabase unless a source is set).
QStringList InstalledFamilies();
// Replaces the source of installed families; an empty one restores QFontDatabase.
void SetInstalledFamiliesSource(FamiliesSource source);

// The first installed name among the fonts that may stand in for preferred,
// tried in order of likeness; empty when none is installed or when preferred
// is a name with no stand-ins. Names match whole and exactly.
QString FirstInstalled(const QString& preferred, const QStringList& installed);

} // namespace BoardFontChoice
