/*
 * Pure calculations for grids laid out kCellsPerRow to a row: their places, their bits taken from
 * a glyph, their areas in the preview, and the joining of text lines. Results depend only on the
 * arguments and constants.
 */
#include "chars/pcgrules.h"

#include <QColor>

namespace PCGRules {
namespace {
constexpr int kGlyphSize = 8;
constexpr int kPreviewScale = 2;
constexpr int kPreviewBorder = 1;
} // namespace

bool Touching(const QRect& cell0, const QRect& cell1)
{
    // The sum is the first x past cell0, so a gap or overlap of a single pixel gives false; the
    // vertical positions are not compared.
    return cell0.left() + cell0.width() == cell1.left();
}

CellPlaces ChangeSizeGridPos(const QPoint& cell0, const QPoint& cell4, const QSize& cellSize, int gap)
{
    CellPlaces places;
    places.topLeft[0] = cell0;
    places.topLeft[kCellsPerRow] = QPoint(cell4.x(), cell0.y() + cellSize.height() + gap);
    for (int i = 1; i < kCellsPerRow; ++i) {
        places.topLeft[i] = QPoint(places.topLeft[i - 1].x() + cellSize.width() + gap, cell0.y());
        // The left neighbour in the second row, already placed because i counts upwards.
        const QPoint& before = places.topLeft[i + kCellsPerRow - 1];
        places.topLeft[i + kCellsPerRow] = QPoint(before.x() + cellSize.width() + gap, before.y());
    }
    places.windowWidth = places.topLeft[kCellsPerRow - 1].x() + cellSize.width() + kRightMargin;
    return places;
}

QString GlyphBitText(const QImage& glyph, int rows, int columns)
{
    QString bits;
    bits.reserve(rows * columns);
    for (int y = 0; y < rows; ++y) {
        // Fewer than 8 columns take the glyph's right-hand pixels: 5 columns read x 3 to 7.
        for (int x = kGlyphSize - columns; x < kGlyphSize; ++x) {
            const bool lit = glyph.valid(x, y) && qRed(glyph.pixel(x, y)) > 0;
            bits.append(lit ? QLatin1Char('1') : QLatin1Char('0'));
        }
    }
    return bits;
}

QRect PreviewRect(int cell, int rows, int columns)
{
    const int row = cell / kCellsPerRow;
    const int column = cell % kCellsPerRow;
    // For 8 x 8 cells, cell 0 starts at (1, 1) and cell kCellsPerRow, the first of the next row,
    // at (1, 17), each 16 x 16.
    return QRect(kPreviewBorder + kPreviewScale * column * columns, kPreviewBorder + kPreviewScale * row * rows,
                 kPreviewScale * columns, kPreviewScale * rows);
}

QString AllRowsText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

} // namespace PCGRules
