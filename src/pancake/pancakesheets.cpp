/*
 * Computes the pictures pixel by pixel from fixed formulas. TilePixel and ImagePixel decide the
 * colours, and SpriteSheet and ImageSheet place those colours on their grids and leave the gaps
 * transparent. Nothing is random or stored, so asking for one pixel gives the same colour the
 * sheet holds there.
 */
#include "pancake/pancakesheets.h"

#include "pancake/pancakepalette.h"

namespace PanCakeSheets {
namespace {

constexpr QRgb kGap = 0x00000000;  // between tiles and images: transparent, nothing a reader cuts
constexpr int kTilePitchX = 12;
constexpr int kTilePitchY = 21;
constexpr int kImagePitchX = 100;
constexpr int kImagePitchY = 65;
constexpr int kImageWidth = 80;
constexpr int kImageHeight = 45;

// The figure's colour: never the tile's background.
int FigureColour(int n, int background)
{
    // Gives 1..15, so a figure is never black. On a clash it moves to the next colour and wraps
    // past 15: tile 119 gets 15, which is its background, and so ends up with 1.
    int colour = 1 + n % (PanCakePalette::kColours - 1);
    if (colour == background)
        colour = colour % (PanCakePalette::kColours - 1) + 1;
    return colour;
}

// Whether inner pixel (x, y), both 1..6, belongs to tile n's figure: the
// top-left inner pixel always does and its mirror never, so every flip and
// turn of a tile shows.
bool InFigure(int n, int x, int y)
{
    if (x == 1 && y == 1)
        return true;
    if (x == 6 && y == 1)
        return false;
    // Two of the five remainders belong to the figure. In tile 0, pixel (1, 2) sums to 15,
    // remainder 0, and is in; pixel (2, 1) sums to 13, remainder 3, and is out.
    return ((n * 7 + x * 3 + y * 5 + x * y) % 5) < 2;
}

} // namespace

QRgb TilePixel(int n, int x, int y)
{
    const int background = PanCakePalette::TileBackground(n);
    const bool border = x == 0 || y == 0 || x == 7 || y == 7;
    // Shades alternate along the border: (0, 0) has the palette colour, (1, 0) the second shade.
    if (border)
        return (x + y) % 2 ? PanCakePalette::SecondShade(background) : PanCakePalette::kColour[size_t(background)];
    if (InFigure(n, x, y))
        return PanCakePalette::kColour[size_t(FigureColour(n, background))];
    return PanCakePalette::kColour[size_t(background)];
}

QRgb ImagePixel(int n, int x, int y)
{
    // Blocks of 10 x 9 pixels share a colour: in image 1, pixel (25, 10) gives 5 + 2 + 1 = colour
    // 8.
    const int band = (n * 5 + x / 10 + y / 9) % PanCakePalette::kColours;
    return PanCakePalette::kColour[size_t(band)];
}

QImage SpriteSheet()
{
    QImage sheet(kSpriteSheetWidth, kSpriteSheetHeight, QImage::Format_ARGB32);
    // The gaps are not written by the loops, so they need this fill.
    sheet.fill(kGap);
    for (int n = 0; n < PanCakePalette::kSheetTiles; ++n) {
        // Tile 18 is in column 2, row 1, so its corner is (24, 21).
        const int left = kTilePitchX * (n % 16);
        const int top = kTilePitchY * (n / 16);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x)
                sheet.setPixel(left + x, top + y, TilePixel(n, x, y));
        }
    }
    return sheet;
}

QImage ImageSheet()
{
    QImage sheet(kImageSheetWidth, kImageSheetHeight, QImage::Format_ARGB32);
    sheet.fill(kGap);
    for (int n = 0; n < 8; ++n) {
        const int left = kImagePitchX * (n % 4);
        const int top = kImagePitchY * (n / 4);
        for (int y = 0; y < kImageHeight; ++y) {
            for (int x = 0; x < kImageWidth; ++x)
                sheet.setPixel(left + x, top + y, ImagePixel(n, x, y));
        }
    }
    return sheet;
}

QImage PaletteStrip()
{
    // No fill is needed, as the loops write the whole strip.
    QImage strip(kSwatchWidth * PanCakePalette::kColours, kSwatchWidth, QImage::Format_RGB32);
    for (int c = 0; c < PanCakePalette::kColours; ++c) {
        for (int y = 0; y < kSwatchWidth; ++y) {
            for (int x = 0; x < kSwatchWidth; ++x)
                strip.setPixel(c * kSwatchWidth + x, y, PanCakePalette::kColour[size_t(c)]);
        }
    }
    return strip;
}

} // namespace PanCakeSheets
