/*
 * Finds a tile's background in a table of inclusive number ranges and gives a second colour for
 * that background. The index TileBackground returns is what SecondShade takes.
 */
#include "pancake/pancakepalette.h"

namespace PanCakePalette {
namespace {

struct TileRun {
    int first;
    int last;
    int background;
};

// Tiles not named here have the black background 0.
constexpr TileRun kRuns[] = {
    {0, 13, 1},    {14, 22, 8},   {26, 27, 10},  {30, 30, 15},  {32, 32, 15},  {34, 34, 15},
    {45, 46, 10},  {47, 49, 11},  {60, 61, 9},   {62, 62, 15},  {67, 67, 8},   {70, 70, 15},
    {76, 77, 1},   {79, 80, 1},   {92, 92, 1},   {112, 119, 15}, {123, 127, 1}, {128, 175, 15},
};

} // namespace

int TileBackground(int n)
{
    // The runs do not overlap, so their order does not matter: tile 20 falls in 14..22 and gives
    // 8, tile 23 falls between runs and gives 0.
    for (const TileRun& run : kRuns) {
        if (n >= run.first && n <= run.last)
            return run.background;
    }
    return 0;
}

QRgb SecondShade(int backgroundIndex)
{
    switch (backgroundIndex) {
    case 1:
        return 0xFFFFFFFF;
    case 8:
        return 0xFF81C314;
    case 9:
        return 0xFF173D2A;
    case 10:
        return 0xFF389FCE;
    case 11:
        return 0xFF1C30C5;
    case 15:
        return 0xFFC1C1C1;
    default:
        return 0xFF000000;
    }
}

} // namespace PanCakePalette
