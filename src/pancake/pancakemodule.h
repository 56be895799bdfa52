#pragma once
// The PanCake palette and picture store, one for the whole program: the
// sixteen colours, the 256 sprite patterns with their masks (cut once from
// the sprite sheet, later replaced by user sprites), the makers of stamp
// pictures from hex text, the flip and turn of 8 x 8 pictures, and the hex
// writer of command arguments.
//
// Every picture here is 8 x 8. A store picture and its mask are kept apart:
// a white mask pixel marks the picture's pixel transparent, a black one
// opaque; whoever draws an entry copies both and applies the mask to the
// copy (ApplyMask). A routine that cannot do its work (an entry or colour
// out of range, a sheet that cannot be loaded) returns a null picture or
// false and changes nothing.
//
// Hex text of picture data: the one-colour form is 16 digits, two per row
// from the top, bit 7 the leftmost pixel; the colour form is 64 digits, one
// palette index per pixel, rows from the top, pixels from the left.

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

#include <array>
#include <optional>

namespace pancakemodule {

constexpr int kEntries = 256;
constexpr int kSide = 8;
constexpr qsizetype kOneColourDigits = 16;
constexpr qsizetype kColourDigits = 64;

// The palette; all black until pcinit.
extern std::array<QRgb, 16> pcpal;
// The palette index of the background of sheet entry n; 0 past the sheet.
extern std::array<int, kEntries> pcsprtc;
// The store: a picture and its mask per entry, or null for an empty entry.
extern std::array<QImage, kEntries> gSpritePic;
extern std::array<QImage, kEntries> gSpriteMsk;
extern bool gPcInited;

// One of the three PanCake pictures of the image set ("pcspriite",
// "pcimage", "pcpallete"); null when it cannot be loaded, which is reported
// once a run for each.
QImage Sheet(const QString& name);

// Builds the palette and the store from the sprite sheet: entries 0..175 the
// sheet's tiles with their masks, 253 and 254 blank, every other entry empty
// (user sprites defined before are gone). A sheet that cannot be loaded is
// reported once a run; its tiles stay empty.
void pcinit();

// The palette colour c; nothing for an index outside 0..15.
std::optional<QRgb> PaletteColour(qint64 c);

// A copy of entry n, or the sheet's tile n when the entry is empty.
QImage GetSprite(qint64 n);
// The mask of picture against the background colours of sheet tile n.
QImage GetSpriteMsk(qint64 n, const QImage& picture);
// A copy of the mask of entry n.
QImage GetSpriteMsk(qint64 n);

// Code 0 copies; any other code mirrors left to right.
QImage FlipSpritePic(const QImage& picture, qint64 code);
// 0 copies; 1 mirrors across the diagonal from top right to bottom left; 2
// turns half round; 3 turns a quarter anticlockwise as seen on the screen;
// any other code gives a blank picture.
QImage RotateSpritePic(const QImage& picture, qint64 code);

// picture with alpha: transparent where mask is white.
QImage ApplyMask(const QImage& picture, const QImage& mask);

// A stamp from hex data, its mask applied: 64 digits a colour stamp whose
// pixels of colour c are transparent, 16 digits a one-colour stamp in colour
// c. Null for any other length, and for a one-colour stamp whose c is no
// palette colour.
QImage MakeStamp(qint64 c, const QByteArray& data);
// Replaces entry n by the 64-digit colour data, pixels of colour t
// transparent; false (nothing changed) for another length, an entry outside
// 0..255 or a digit that is no palette colour.
bool MakeUserSprite(qint64 n, qint64 t, const QByteArray& data);

// Upper-case hex digits, one "0" in front below 16: 5 gives 05, 256 gives
// 100 (a negative number: "0" and its 64-bit two's complement).
QString toHexStr(qint64 n);
// The same for the number a text starts with (PanCakeNumbers::Val), cut
// toward zero: "12.9" gives 0C.
QString toHexStr(const QString& decimalText);

} // namespace pancakemodule
