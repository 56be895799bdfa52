/*
 * Holds the cells as one row-major list of palette indexes and converts them to pictures, hex text
 * and row numbers. DrawGrid stores the cell size that Press and Drag later use to find a cell, so
 * drawing comes before clicking. Press also records its position and a paint or erase mode, which
 * the following drags share through TrackClick. Board data is read by turning it into cell text
 * first, so both kinds of input end in SetText2IndexData.
 */
#include "pancake/indexcolorgrid.h"

#include "boardtext/boardrowlist.h"
#include "controls/pixelgrid.h"
#include "pancake/pancakepalette.h"

#include <QPainter>

namespace {

constexpr int kStartSide = 8;

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

} // namespace

IndexColorGrid::IndexColorGrid() : ColorPal(PanCakePalette::kColour)
{
    DefineGrid(kStartSide, kStartSide);
    // DefineGrid leaves index 0 in the cells, so the opening colour has to be filled in after it.
    mCells.fill(ColorOff);
}

void IndexColorGrid::DefineGrid(int rows, int columns)
{
    mRows = rows;
    mColumns = columns;
    // The old cells are dropped, even when the size stays the same; Clear relies on this.
    mCells = QList<int>(rows * columns, 0);
}

void IndexColorGrid::Clear()
{
    DefineGrid(mRows, mColumns);
}

QSize IndexColorGrid::ControlSize() const
{
    return PixelGrid::ControlSize(mRows, mColumns);
}

int IndexColorGrid::GetColumnFromX(int x) const
{
    return PixelGrid::HitCell(x, mCellSize.width());
}

int IndexColorGrid::GetRowFromY(int y) const
{
    return PixelGrid::HitCell(y, mCellSize.height());
}

QImage IndexColorGrid::DrawGrid(QSize controlSize)
{
    QImage image(controlSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    mCellSize = QSize(PixelGrid::CellSize(controlSize.width(), mColumns),
                      PixelGrid::CellSize(controlSize.height(), mRows));
    // A control too small for the grid gives a plain white image with no lines or cells.
    if (mCellSize.width() <= 0 || mCellSize.height() <= 0)
        return image;
    QPainter painter(&image);
    PixelGrid::DrawLines(painter, mRows, mColumns, mCellSize, Qt::black);
    for (int row = 1; row <= mRows; ++row) {
        for (int column = 1; column <= mColumns; ++column)
            painter.fillRect(PixelGrid::CellInside(row, column, mCellSize),
                             QColor(ColorPal[size_t(Cell(row, column))]));
    }
    return image;
}

std::optional<std::pair<int, int>> IndexColorGrid::Press(int x, int y)
{
    mLastClickX = x;
    mLastClickY = y;
    return TrackClick(x, y, false);
}

std::optional<std::pair<int, int>> IndexColorGrid::Drag(int x, int y)
{
    // The comparison is with the press position, which drags never update. Moving within the
    // pressed cell, or back into it, therefore changes nothing.
    if (PixelGrid::DragCell(x, mCellSize.width()) == PixelGrid::DragCell(mLastClickX, mCellSize.width())
        && PixelGrid::DragCell(y, mCellSize.height()) == PixelGrid::DragCell(mLastClickY, mCellSize.height()))
        return std::nullopt;
    return TrackClick(x, y, true);
}

std::optional<std::pair<int, int>> IndexColorGrid::TrackClick(int x, int y, bool drag)
{
    if (!PixelGrid::OnGrid(x, y, mRows, mColumns, mCellSize))
        return std::nullopt;
    const int column = GetColumnFromX(x);
    const int row = GetRowFromY(y);
    // Rows and columns count from 1: with 8 columns, row 2, column 3 is entry 1 * 8 + 2 = 10.
    int& cell = mCells[(row - 1) * mColumns + (column - 1)];
    // Only a press chooses the mode. With targetColor 0 and ColorOff 1, pressing a 1 paints 0, and
    // pressing it again puts back 1.
    if (!drag)
        mLastClickedCellSetting = cell != targetColor;
    const int value = mLastClickedCellSetting ? targetColor : ColorOff;
    if (cell == value)
        return std::nullopt;
    cell = value;
    return std::pair{row, column};
}

QString IndexColorGrid::GetIndex2TextData() const
{
    QString text;
    // An index of 0..15 gives exactly one digit, which keeps text positions and cells aligned; 10
    // becomes "A".
    for (const int cell : mCells)
        text += QString::number(cell, 16).toUpper();
    return text;
}

void IndexColorGrid::SetText2IndexData(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // One byte fills one cell: a short text leaves the rest 0, surplus bytes are ignored, and a
    // character that is no hex digit, such as a space, still takes a cell as 0.
    for (qsizetype k = 0; k < mCells.size(); ++k)
        mCells[k] = k < bytes.size() ? HexValue(bytes[k]) : 0;
}

QString IndexColorGrid::GetIndex2IjDataX(int type) const
{
    QList<quint64> values;
    for (int row = 1; row <= mRows; ++row) {
        quint64 v = 0;
        for (int column = 1; column <= mColumns; ++column) {
            // With 8 columns, column 1 sets bit 7 and column 8 bit 0, so a row with just these two
            // set gives 129. A 64-bit value has room for at most 64 columns.
            if (Cell(row, column) != 0)
                v |= quint64(1) << (mColumns - column);
        }
        values.append(v);
    }
    return BoardRowList::Write(values, type);
}

void IndexColorGrid::SetIJData2IndexX(const QString& data)
{
    SetText2IndexData(BoardRowList::BitText(data, mRows, mColumns));
}

QImage IndexColorGrid::PreviewPic() const
{
    // At least 1 x 1, since a QImage with a zero side is null.
    QImage preview(qMax(mColumns, 1), qMax(mRows, 1), QImage::Format_RGB32);
    preview.fill(Qt::black);
    for (int row = 1; row <= mRows; ++row) {
        for (int column = 1; column <= mColumns; ++column)
            preview.setPixel(column - 1, row - 1, ColorPal[size_t(Cell(row, column))]);
    }
    return preview;
}
