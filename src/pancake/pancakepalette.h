#pragma once
// The PanCake board's sixteen colours and the background colours of the
// tiles of its sprite sheet: fixed tables that the picture store, the sheet
// drawings and the editors share.

#include <QRgb>

#include <array>

namespace PanCakePalette {

constexpr int kColours = 16;
constexpr int kSheetTiles = 176;

// Colour 0 black to 15 gray, as the board shows them.
constexpr std::array<QRgb, kColours> kColour = {
    0xFF000000, 0xFFFFFFFF, 0xFFE31B29, 0xFFFF688B, 0xFFF27E30, 0xFFFFCB3D, 0xFFFFDEA9, 0xFF6B4A2B,
    0xFF91CA18, 0xFF1C4D37, 0xFF43AFD7, 0xFF264AD0, 0xFF1A2466, 0xFF6337BB, 0xFFB23FAB, 0xFFCCCCCC,
};

// The palette index of the background of sheet tile n (0..175); 0 for any
// other number.
int TileBackground(int n);

// The second exact colour a tile background of that palette index counts as
// background besides the palette colour itself.
QRgb SecondShade(int backgroundIndex);

} // namespace PanCakePalette
