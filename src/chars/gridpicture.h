#pragma once
// The pictures of a pixel grid: the cell image the grid widget paints (the
// cells inside grey grid lines, the top and left edges yellow on the owner's
// current grid) and the preview, one pixel per cell, white for on and black
// for off. Every picture is 32 bits per pixel without alpha.

#include "chars/gridcells.h"

#include <QColor>
#include <QImage>

namespace GridPicture {

struct Colours {
    QColor on = Qt::black;   // ColorOn
    QColor off = Qt::white;  // ColorOff
};

// A new, empty cell image of the control's size.
QImage NewCellImage(const QSize& controlSize);
// Draws the grid into image with the cells' cell size: the cells' area in
// the off colour, the top and left edges yellow when active and black
// otherwise, grey lines on every multiple of the cell size (the last ones the
// right and bottom edges), and the inside of every cell that is on in the on
// colour. With a cell size of 0 only the first step, the clearing, is done.
void DrawGrid(QImage& image, const GridCells& cells, const Colours& colours, bool active);
// The preview picture: ColumnCount x RowCount pixels.
QImage MakePreviewPic(const GridCells& cells);

} // namespace GridPicture
