/*
 * Draws a GridCells object in two ways, as a ruled cell image and as a small preview. Nothing is
 * kept between calls: DrawGrid works in the caller's image with the cell size stored in the cells,
 * while MakePreviewPic needs only their states.
 */
#include "chars/gridpicture.h"

#include "controls/pixelgrid.h"

#include <QPainter>

namespace GridPicture {
namespace {
constexpr QImage::Format kFormat = QImage::Format_RGB32;
constexpr QRgb kActiveEdge = 0xFFFF00;
constexpr QRgb kEdge = 0x000000;
} // namespace

QImage NewCellImage(const QSize& controlSize)
{
    QImage image(controlSize, kFormat);
    // A new QImage has undefined pixels until it is filled.
    image.fill(Qt::white);
    return image;
}

void DrawGrid(QImage& image, const GridCells& cells, const Colours& colours, bool active)
{
    image.fill(Qt::white);
    const QSize cellSize = cells.CellSize();
    if (cellSize.width() <= 0 || cellSize.height() <= 0)
        return;
    QPainter painter(&image);
    // With 8 columns of 10 pixels the off colour covers x 0 to 79; what lies beyond keeps the
    // white fill unless a line crosses it.
    painter.fillRect(0, 0, cells.ColumnCount() * cellSize.width(), cells.RowCount() * cellSize.height(), colours.off);
    PixelGrid::DrawLines(painter, cells.RowCount(), cells.ColumnCount(), cellSize,
                         QColor(active ? kActiveEdge : kEdge));
    for (int row = 1; row <= cells.RowCount(); ++row) {
        for (int column = 1; column <= cells.ColumnCount(); ++column) {
            if (cells.Cell(row, column))
                painter.fillRect(PixelGrid::CellInside(row, column, cellSize), colours.on);
        }
    }
}

QImage MakePreviewPic(const GridCells& cells)
{
    // The loops set every pixel, so no fill is needed; row 1, column 1 becomes pixel (0, 0).
    QImage preview(cells.ColumnCount(), cells.RowCount(), kFormat);
    for (int row = 1; row <= cells.RowCount(); ++row) {
        for (int column = 1; column <= cells.ColumnCount(); ++column)
            preview.setPixel(column - 1, row - 1, cells.Cell(row, column) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return preview;
}

} // namespace GridPicture
