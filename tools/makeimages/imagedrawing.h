#pragma once
// Draws the pictures of the image set. The build runs these drawings once and
// writes each as its PNG file into the resource folder; the program itself
// only reads the files.

#include <QImage>
#include <QString>

namespace ImageDrawing {

// The picture of a name of the image set; null for a name it does not know.
QImage Draw(const QString& name);

// The PanCake sheets, to the geometry their readers cut from:
// background image n (0..7) is the 80 x 45 block at ((n % 4) * 100, (n / 4) * 65);
QImage PanCakeBackgrounds();
// sprite n (0..175) is the 8 x 8 block at ((n % 16) * 12, (n / 16) * 21);
QImage PanCakeSprites();
// the sixteen colours of the palette, shown whole.
QImage PanCakePalette();

} // namespace ImageDrawing
