#pragma once
// Which board display font the defaults name, from the font families
// installed on the machine.

#include <QString>
#include <QStringList>

namespace BoardFontChoice {

// The first installed name among the fonts that may stand in for preferred,
// tried in order of likeness; empty when none is installed or when preferred
// is a name with no stand-ins. Names match whole and exactly.
QString FirstInstalled(const QString& preferred, const QStringList& installed);

} // namespace BoardFontChoice
