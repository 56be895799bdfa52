#pragma once
// The board's glyph pictures, built from a character-set text: 2048 decimal
// numbers, one per line (LF, CR or CR LF), eight pixel rows per code 0..255
// in code order, bit 7 the leftmost pixel, a set bit a lit pixel.
//
// Every picture comes in two forms: 0 normal (lit pixels white on black, as
// the board's screen shows them) and 1 inverted (black on white). Each
// InitChar makes new picture objects, so a picture fetched before still shows
// the old set; holders fetch the new ones when they need them.

#include <QColor>
#include <QImage>
#include <QString>

#include <array>

class PreferClass;

namespace CharModule {

inline constexpr int kFormCount = 2;
inline constexpr int kCodeCount = 256;
// The chart: 16 cells a row, each a glyph at twice its size framed by 2 pixels.
inline constexpr int kChartCell = 18;
inline constexpr int kChartSize = 290;

// Glyph pictures, 8 x 8 pixels, indexed [form][code].
extern std::array<std::array<QImage, kCodeCount>, kFormCount> gCPic;
// All 256 glyphs of a form, 16 a row without gaps: 128 x 128 pixels.
extern std::array<QImage, kFormCount> gCMtrx;
// The character chart of a form, 290 x 290 pixels on the frame colour: code
// c's glyph, doubled, starts at (2 + 18 * (c % 16), 2 + 18 * (c / 16)).
extern std::array<QImage, kFormCount> gCSel;

// Builds all the pictures from a character-set text. Missing rows are blank,
// rows past the 2048th are ignored, a line without a number is a blank row
// and a number counts by its low eight bits.
void InitChar(const QString& text, const QColor& chartFrame);

// Asks the user for a character-set file and stores its text in
// pref.mChrBit[slot]; for slot 0 the pictures are built from it. True when a
// file was read: the caller then refreshes the screen monitor's glyphs. A
// file that cannot be read (or is no regular file, or is too large) changes
// nothing, and the user is told why.
bool LoadCharData(int slot, PreferClass& pref);

} // namespace CharModule
