#pragma once
// Where a click falls on the PanCake pickers: the palette strip, the image
// sheet, the sprite picker's sheet, the assistant's sprite strip and the
// colour editor's swatches. A click on a picker's last pixel row or column,
// which lies on no cell, counts for the nearest cell, so every result is a
// number the picker offers.

namespace PanCakePickers {

// The palette strip of the given width: 16 cells across, colours 0..15.
int PaletteIndexAt(int x, int width);
// The image sheet: 4 cells across, 2 down, images 0..7.
int ImageIndexAt(int x, int y, int width, int height);
// The sprite picker's sheet: cells of 25 pixels, 16 across and 11 down,
// sprites 0..175.
int SheetSpriteAt(int x, int y);
// The assistant's sprite strip: cells of 24 pixels, 8 across and 2 down,
// sprites 0..15.
int StripSpriteAt(int x, int y);
// The colour editor's swatches: a pitch of 17 pixels, 2 across and 8 down,
// colours 0..15.
int SwatchAt(int x, int y);

} // namespace PanCakePickers
