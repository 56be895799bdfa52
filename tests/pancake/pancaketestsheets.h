#pragma once
// The PanCake pictures for tests: the image set the build drew (our own
// sheets, whose every pixel PanCakeSheets can tell), and the pictures a
// screen should show, worked out from those pixels alone.

#include "pancake/pancakemodule.h"
#include "pancake/pancakepalette.h"
#include "pancake/pancakescreen.h"
#include "pancake/pancakesheets.h"
#include "services/imageset.h"
#include "buildpaths.h"

#include <QImage>

namespace PanCakeTestSheets {

// Reads the pictures from the build's image set and builds the store anew.
inline void Use()
{
    ImageSet::SetFolder(BuildPaths::Resources());
    pancakemodule::pcinit();
}

inline QRgb Colour(int c)
{
    return PanCakePalette::kColour[size_t(c)];
}

// A screen-sized picture of one colour.
inline QImage Filled(QRgb colour)
{
    QImage picture(PanCakeScreen::kWidth, PanCakeScreen::kHeight, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Background image n as the screen shows it.
inline QImage Image(int n)
{
    QImage picture = Filled(0);
    for (int y = 0; y < PanCakeScreen::kHeight; ++y) {
        for (int x = 0; x < PanCakeScreen::kWidth; ++x)
            picture.setPixel(x, y, PanCakeSheets::ImagePixel(n, x, y));
    }
    return picture;
}

// Whether pixel (x, y) of sheet tile n is background (transparent in a sprite).
inline bool TileTransparent(int n, int x, int y)
{
    const int background = PanCakePalette::TileBackground(n);
    const QRgb pixel = PanCakeSheets::TilePixel(n, x, y);
    return pixel == Colour(background) || pixel == PanCakePalette::SecondShade(background);
}

// picture with sheet tile n laid over it at (left, top), transparent pixels
// left alone, pixels off the picture dropped.
inline QImage WithTile(QImage picture, int n, int left, int top)
{
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (!TileTransparent(n, x, y) && picture.valid(left + x, top + y))
                picture.setPixel(left + x, top + y, PanCakeSheets::TilePixel(n, x, y));
        }
    }
    return picture;
}

// The same picture in the screen's format, for exact comparison.
inline QImage Rgb(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

} // namespace PanCakeTestSheets
