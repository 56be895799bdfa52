/*
 * Stateless arithmetic and line drawing for a grid of equal cells. Callers take the cell size from
 * CellSize and pass the same value to the hit tests and the drawing, which keeps clicks and lines
 * in step.
 */
#include "controls/pixelgrid.h"

#include <QPainter>

namespace PixelGrid {
namespace {
constexpr QRgb kGridLine = 0x808080;
} // namespace

QSize ControlSize(int rows, int columns)
{
    // The extra pixel holds the last grid line: 8 columns give 16 * 8 + 1 = 129, with lines at 0
    // to 128.
    return QSize(kZoom * columns + 1, kZoom * rows + 1);
}

int CellSize(int extent, int count)
{
    return count > 0 ? extent / count : 0;
}

int HitCell(int coordinate, int cellSize)
{
    if (cellSize <= 0)
        return 0;
    // Without this case coordinate 0 would give cell 0.
    if (coordinate <= cellSize)
        return 1;
    // Division rounded up: with cells of 16, coordinate 32 gives 2 and 33 gives 3.
    return coordinate / cellSize + (coordinate % cellSize != 0 ? 1 : 0);
}

int DragCell(int coordinate, int cellSize)
{
    if (cellSize <= 0)
        return 0;
    return coordinate / cellSize + (coordinate % cellSize != 0 ? 1 : 0);
}

bool OnGrid(int x, int y, int rows, int columns, const QSize& cellSize)
{
    return cellSize.width() > 0 && cellSize.height() > 0 && x < columns * cellSize.width()
        && y < rows * cellSize.height();
}

QRect CellInside(int row, int column, const QSize& cellSize)
{
    // Cell (2, 3) with cells of 16 starts at (33, 17) and is 15 by 15, between the lines at 32 and
    // 48.
    return QRect((column - 1) * cellSize.width() + 1, (row - 1) * cellSize.height() + 1, cellSize.width() - 1,
                 cellSize.height() - 1);
}

void DrawLines(QPainter& painter, int rows, int columns, const QSize& cellSize, const QColor& edge)
{
    const int cellWidth = cellSize.width();
    const int cellHeight = cellSize.height();
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    const int right = columns * cellWidth;
    const int bottom = rows * cellHeight;
    // A pen of width 0 draws one pixel wide whatever the painter's scale.
    painter.setPen(QPen(edge, 0));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(QPen(QColor(kGridLine), 0));
    for (int x = cellWidth; x <= right; x += cellWidth)
        painter.drawLine(x, 0, x, bottom);
    for (int y = cellHeight; y <= bottom; y += cellHeight)
        painter.drawLine(0, y, right, y);
}

} // namespace PixelGrid
