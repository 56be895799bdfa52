#include "chars/gridpicture.h"

#include <QPainter>

namespace GridPicture {
namespace {
constexpr QImage::Format kFormat = QImage::Format_RGB32;
constexpr QRgb kActiveEdge = 0xFFFF00;
constexpr QRgb kEdge = 0x000000;
constexpr QRgb kGridLine = 0x808080;
} // namespace

QImage NewCellImage(const QSize& controlSize)
{
    QImage image(controlSize, kFormat);
    image.fill(Qt::white);
    return image;
}

void DrawGrid(QImage& image, const GridCells& cells, const Colours& colours, bool active)
{
    image.fill(Qt::white);
    const int cellWidth = cells.CellWidth();
    const int cellHeight = cells.CellHeight();
    if (cellWidth <= 0 || cellHeight <= 0)
        return;
    const int right = cells.ColumnCount() * cellWidth;
    const int bottom = cells.RowCount() * cellHeight;
    QPainter painter(&image);
    painter.fillRect(0, 0, right, bottom, colours.off);
    painter.setPen(QColor(active ? kActiveEdge : kEdge));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(QColor(kGridLine));
    for (int x = cellWidth; x <= right; x += cellWidth)
        painter.drawLine(x, 0, x, bottom);
    for (int y = cellHeight; y <= bottom; y += cellHeight)
        painter.drawLine(0, y, right, y);
    for (int row = 1; row <= cells.RowCount(); ++row) {
        for (int column = 1; column <= cells.ColumnCount(); ++column) {
            if (cells.Cell(row, column))
                painter.fillRect((column - 1) * cellWidth + 1, (row - 1) * cellHeight + 1, cellWidth - 1,
                                 cellHeight - 1, colours.on);
        }
    }
}

QImage MakePreviewPic(const GridCells& cells)
{
    QImage preview(cells.ColumnCount(), cells.RowCount(), kFormat);
    for (int row = 1; row <= cells.RowCount(); ++row) {
        for (int column = 1; column <= cells.ColumnCount(); ++column)
            preview.setPixel(column - 1, row - 1, cells.Cell(row, column) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    }
    return preview;
}

} // namespace GridPicture
