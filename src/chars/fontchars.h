#pragma once
// An installed board display font turned into the board's character data:
// its glyphs of the 256 board codes drawn black on white into a 128 x 128
// picture of 8 x 8 cells (code c at column c % 16, row c / 16), and the cells
// read back as 2048 decimal row bytes, one per line.

#include <QImage>
#include <QString>
#include <QStringList>

namespace FontChars {

inline constexpr int kCellSize = 8;
inline constexpr int kPictureSize = 128;
// A pixel counts as part of a glyph when its green component is below this.
inline constexpr int kDarkBelow = 32;

// The fonts offered: those whose names begin with "Ichigo" (ASCII letters
// compared without letter case), in the order given.
QStringList BoardFontNames(const QStringList& families);

// Draws the glyph U+0100 + c of each code c in fontFamily at a pixel size of
// 8, without antialiasing or hinting, so a font pixel is a picture pixel:
// black on a white picture, the glyph's origin at the cell's left edge and
// its baseline under the cell's bottom row.
QImage Render(const QString& fontFamily);

// The character data of a rendered picture: for each code c and each pixel
// row r of its cell, a byte whose bit 7 - k is set when pixel k of the row
// is dark (green below 32), in decimal and followed by LF; 2048 lines.
QString Scan(const QImage& picture);

} // namespace FontChars
