#pragma once
// Draws the pictures of the image set. The build runs these drawings once and
// writes each as its PNG file into the resource folder; the program itself
// only reads the files.

#include <QImage>
#include <QString>

namespace ImageDrawing {

// The picture of a name of the image set; null for a name it does not know.
QImage Draw(const QString& name);

} // namespace ImageDrawing
