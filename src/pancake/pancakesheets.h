#pragma once
// The three PanCake pictures, drawn by us to the geometry their readers cut
// from: the build writes them as the image set's "pcspriite", "pcimage" and
// "pcpallete", and tests ask the same functions which colour each pixel has.
//
// Sprite sheet: tile n (0..175) is the 8 x 8 block at (12 (n mod 16),
// 21 (n div 16)); its border pixels show the tile's background colour and,
// at every other one, the background's second shade; inside, a figure in a
// colour of its own over the background colour.
// Image sheet: image n (0..7) is the 80 x 45 block at (100 (n mod 4),
// 65 (n div 4)) of a 400 x 130 sheet, in bands of palette colours.
// Palette strip: the sixteen colours side by side, 16 pixels each.

#include <QImage>
#include <QRgb>

namespace PanCakeSheets {

constexpr int kSpriteSheetWidth = 188;
constexpr int kSpriteSheetHeight = 218;
constexpr int kImageSheetWidth = 400;
constexpr int kImageSheetHeight = 130;
constexpr int kSwatchWidth = 16;

// The colour of pixel (x, y), both 0..7, of sheet tile n.
QRgb TilePixel(int n, int x, int y);
// The colour of pixel (x, y) of background image n (x 0..79, y 0..44).
QRgb ImagePixel(int n, int x, int y);

QImage SpriteSheet();
QImage ImageSheet();
QImage PaletteStrip();

} // namespace PanCakeSheets
