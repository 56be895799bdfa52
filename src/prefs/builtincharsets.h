#pragma once
// The eight built-in board character sets, one per board display font the
// system knows. Each is a character-set text: 2048 decimal numbers, eight per
// code 0..255, each one pixel row from the top, bit 7 the leftmost pixel,
// separated by the set's own line end and with no line end after the last.
//
// One table serves both ways of naming them: by constant (kChrIJ14...) and by
// index 0..7, the rows of the preferences window's character-set popup.

#include <QString>
#include <QStringList>

namespace BuiltinCharsets {

namespace Data {
extern const char kChrIJ14[];
extern const char kChrIJ12[];
extern const char kChrIJMN12[];
extern const char kChrIJVI12[];
extern const char kChrIJPK[];
extern const char kChrIJPKMN[];
extern const char kChrLatte[];
extern const char kChrQuest[];
} // namespace Data

// The number of built-in sets.
constexpr int kCount = 8;

const QString& kChrIJ14();    // 0 "Japanese ver 1.4 PCG"
const QString& kChrIJ12();    // 1 "Japanese ver 1.2 PCG"
const QString& kChrIJMN12();  // 2 "Mongolian ver 1.2 PCG" (CR between numbers)
const QString& kChrIJVI12();  // 3 "Vietnamese ver 1.2 PCG" (CR between numbers)
const QString& kChrIJPK();    // 4 "Japanese ver 1.1 PCG"
const QString& kChrIJPKMN();  // 5 "Mongolian ver 1.1 PCG"
const QString& kChrLatte();   // 6 "IchigoLatte PCG"
const QString& kChrQuest();   // 7 the IchigonQuest set, which has no popup row

// The set of index 0..7; a null string for any other index.
QString SetAt(int index);

// The popup row naming set index (0..6); empty for set 7 and other indexes.
QString PopupName(int index);

// The board display font names whose glyphs set index holds.
QStringList FontNames(int index);

// The index of the set that fontName picks (names compared whole), or -1.
int IndexForFontName(const QString& fontName);

} // namespace BuiltinCharsets
