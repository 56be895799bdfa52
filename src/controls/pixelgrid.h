#pragma once
// What the pixel grids of the editors share (the on/off grid of the character
// editors and the indexed-colour grid of the PanCake stamp editors): the
// control's size for a grid, the cell size its size gives, the hit tests and
// the drawing of the grid lines. Rows and columns count from 1. A cell size of
// 0 (before the first paint) puts no point on a cell and is never divided by.

#include <QColor>
#include <QRect>
#include <QSize>

class QPainter;

namespace PixelGrid {

// Pixels per cell from which the control's size is set.
constexpr int kZoom = 16;

// kZoom * columns + 1 by kZoom * rows + 1 pixels.
QSize ControlSize(int rows, int columns);
// The control's extent divided by the count; 0 for a count of 0.
int CellSize(int extent, int count);

// The cell of a coordinate for a click: 1 up to the first inner grid line
// (negative coordinates included), the grid line at k * cellSize belonging
// to cell k; no upper bound. 0 while the cell size is 0.
int HitCell(int coordinate, int cellSize);
// The cell of a coordinate for telling drag reports apart: 0 for 0, 1 for
// 1..cellSize, and so on. 0 while the cell size is 0.
int DragCell(int coordinate, int cellSize);
// Whether a press at (x, y) falls on the grid: left of the right border line
// and above the bottom one (points left of or above the grid count as column
// 1 or row 1), and never while a cell size is 0.
bool OnGrid(int x, int y, int rows, int columns, const QSize& cellSize);

// The inside of the cell (row, column), leaving its lines.
QRect CellInside(int row, int column, const QSize& cellSize);
// The top and left edges in the edge colour and grey lines on every multiple
// of the cell size, the last ones the right and bottom edges. Nothing while a
// cell size is 0.
void DrawLines(QPainter& painter, int rows, int columns, const QSize& cellSize, const QColor& edge);

} // namespace PixelGrid
