#pragma once
// The font families installed on the machine, read through one replaceable
// source, so the font check and the default font choice can be tried for any
// machine.

#include <QStringList>

#include <functional>

namespace InstalledFonts {

using FamiliesSource = std::function<QStringList()>;

// The installed font families (QFontDatabase unless a source is set).
QStringList Families();
// Replaces the source of installed families; an empty one restores QFontDatabase.
void SetSource(FamiliesSource source);

} // namespace InstalledFonts
