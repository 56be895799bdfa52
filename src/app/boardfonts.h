#pragma once
// The board display fonts ship as TrueType files in a "Font" folder beside the
// program (share/halvick/Font once installed) and are registered with the
// application at start-up, so nothing has to be installed by hand.

#include <QString>
#include <QStringList>

namespace BoardFonts {

// The font folder beside the program, or an empty string when there is none.
QString FontFolder();

// Registers every .ttf file in folder; returns the font families registered.
QStringList RegisterAll(const QString& folder);

} // namespace BoardFonts
