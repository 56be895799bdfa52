#include "pancake/pancakepickers.h"

#include <algorithm>

namespace PanCakePickers {
namespace {

// The cell of coordinate v in cells of size pixels (v itself when a cell is
// narrower than a pixel), held within 0 .. cells - 1.
int Cell(int v, int size, int cells)
{
    const int cell = size > 0 ? v / size : v;
    return std::clamp(cell, 0, cells - 1);
}

} // namespace

int PaletteIndexAt(int x, int width)
{
    return Cell(x, width / 16, 16);
}

int ImageIndexAt(int x, int y, int width, int height)
{
    return Cell(x, width / 4, 4) + 4 * Cell(y, height / 2, 2);
}

int SheetSpriteAt(int x, int y)
{
    return Cell(x, 25, 16) + 16 * Cell(y, 25, 11);
}

int StripSpriteAt(int x, int y)
{
    return Cell(x, 24, 8) + 8 * Cell(y, 24, 2);
}

int SwatchAt(int x, int y)
{
    return Cell(x, 17, 2) + 2 * Cell(y, 17, 8);
}

} // namespace PanCakePickers
