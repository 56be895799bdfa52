#pragma once
// The PCG editor's rules without its window: where its eight character
// cells stand (two rows of four, apart or touching), what a board glyph
// gives a cell, where each character stands in the preview, and the text of
// all eight characters' rows.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>

namespace PCGRules {

inline constexpr int kCellCount = 8;
inline constexpr int kCellsPerRow = 4;
// The gaps between neighbouring cells: apart, or touching.
inline constexpr int kApartGap = 10;
inline constexpr int kTouchingGap = 0;
// The room right of the last cell of a row.
inline constexpr int kRightMargin = 20;

// Cells count as touching when cell 1 starts where cell 0 ends.
bool Touching(const QRect& cell0, const QRect& cell1);

struct CellPlaces {
    std::array<QPoint, kCellCount> topLeft;
    int windowWidth = 0;
};
// ChangeSizeGridPos: cells 0 and 4 keep their left edges; along each row a
// cell starts gap pixels after the one before it; the lower row starts gap
// pixels below cell 0; the window is 20 pixels wider than the upper row.
// All cells have cellSize.
CellPlaces ChangeSizeGridPos(const QPoint& cell0, const QPoint& cell4, const QSize& cellSize, int gap);

// The grid bit text a board glyph (8 x 8, lit pixels with a red component
// above 0) gives a cell of rows x columns: rows from the top, and of each
// row the rightmost `columns` pixels, so a 5-column cell takes the low five
// bits of each row byte.
QString GlyphBitText(const QImage& glyph, int rows, int columns);

// Where character n (0..7) stands in the preview, each dot 2 x 2 pixels and
// the characters touching: left 1 + 2 * k * columns, top 1 + 2 * r * rows,
// for n = 4r + k.
QRect PreviewRect(int cell, int rows, int columns);

// Every line followed by CR LF.
QString AllRowsText(const QStringList& lines);

} // namespace PCGRules
