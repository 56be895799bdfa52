#pragma once
// The cells of the indexed-colour pixel grid, without its window: rows and
// columns counted from 1, each cell a palette index 0..15. A press paints the
// cell under it in targetColor, or puts ColorOff back when the cell already
// has targetColor; a drag goes on in the mode the press chose. The cells
// turn into text (one hex digit a cell) and board pattern data (one number
// a row) and back.

#include <QImage>
#include <QList>
#include <QRgb>
#include <QSize>
#include <QString>

#include <array>
#include <optional>

class IndexColorGrid {
public:
    // The grid as it opens: 8 x 8, the PanCake palette, every cell ColorOff (1).
    IndexColorGrid();

    void DefineGrid(int rows, int columns);
    // Every cell 0 at the present size.
    void Clear();
    int RowCount() const { return mRows; }
    int ColumnCount() const { return mColumns; }
    int Cell(int row, int column) const { return mCells[size_t((row - 1) * mColumns + (column - 1))]; }
    // The control's size for the grid (PixelGrid::ControlSize).
    QSize ControlSize() const;

    // The grid drawn at the control's size; it also sets the cell size that
    // clicks are measured with, so nothing is under a click before the first
    // drawing.
    QImage DrawGrid(QSize controlSize);
    int GetColumnFromX(int x) const;
    int GetRowFromY(int y) const;

    // A press and a drag at control position (x, y); the cell changed, if one did.
    std::optional<std::pair<int, int>> Press(int x, int y);
    std::optional<std::pair<int, int>> Drag(int x, int y);

    QString GetIndex2TextData() const;
    void SetText2IndexData(const QString& text);
    // Rows as numbers, a set cell (any index but 0) a 1 bit, column 1 the
    // highest; type 0 "`" binary, 1 decimal, 2 "#" hex, 3 the shorter of
    // decimal and "#" hex (hex on a tie).
    QString GetIndex2IjDataX(int type) const;
    // Rows from numbers ("POKE" and its address first are skipped): their
    // lowest bits, a 1 bit index 1, a 0 bit index 0.
    void SetIJData2IndexX(const QString& data);

    // One pixel a cell in its colour.
    QImage PreviewPic() const;

    std::array<QRgb, 16> ColorPal;
    int targetColor = 0;
    int ColorOff = 1;

private:
    std::optional<std::pair<int, int>> TrackClick(int x, int y, bool drag);

    int mRows = 0;
    int mColumns = 0;
    QList<int> mCells;
    QSize mCellSize{0, 0};
    int mLastClickX = 0;
    int mLastClickY = 0;
    bool mLastClickedCellSetting = false;
};
