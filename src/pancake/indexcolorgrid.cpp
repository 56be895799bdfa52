#include "pancake/indexcolorgrid.h"

#include "pancake/pancakenumbers.h"
#include "pancake/pancakepalette.h"

#include <QPainter>
#include <QStringList>

namespace {

constexpr int kStartSide = 8;
constexpr QRgb kGridLine = 0xFF808080;
constexpr int kRowBits = 8;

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

// A pattern item: "`" binary, "#" hex, else decimal; cut toward zero.
qint64 ItemValue(const QString& item)
{
    if (item.startsWith(QLatin1Char('`')))
        return PanCakeNumbers::Whole(PanCakeNumbers::Val(QStringLiteral("&b") + item.mid(1)));
    if (item.startsWith(QLatin1Char('#')))
        return PanCakeNumbers::Whole(PanCakeNumbers::Val(QStringLiteral("&h") + item.mid(1)));
    return PanCakeNumbers::Whole(PanCakeNumbers::Val(item));
}

} // namespace

IndexColorGrid::IndexColorGrid() : ColorPal(PanCakePalette::kColour)
{
    DefineGrid(kStartSide, kStartSide);
    mCells.fill(ColorOff);
}

void IndexColorGrid::DefineGrid(int rows, int columns)
{
    mRows = rows;
    mColumns = columns;
    mCells = QList<int>(rows * columns, 0);
}

void IndexColorGrid::Clear()
{
    DefineGrid(mRows, mColumns);
}

int IndexColorGrid::Unit(int v, int size)
{
    if (size <= 0 || v <= size)
        return 1;
    return v % size == 0 ? v / size : v / size + 1;
}

QImage IndexColorGrid::DrawGrid(QSize controlSize)
{
    QImage image(controlSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    mCellWidth = mColumns > 0 ? controlSize.width() / mColumns : 0;
    mCellHeight = mRows > 0 ? controlSize.height() / mRows : 0;
    const int right = mColumns * mCellWidth;
    const int bottom = mRows * mCellHeight;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(QPen(QColor(kGridLine), 0));
    for (int x = mCellWidth; x > 0 && x <= right; x += mCellWidth)
        painter.drawLine(x, 0, x, bottom);
    for (int y = mCellHeight; y > 0 && y <= bottom; y += mCellHeight)
        painter.drawLine(0, y, right, y);
    for (int row = 1; row <= mRows; ++row) {
        for (int column = 1; column <= mColumns; ++column) {
            painter.fillRect((column - 1) * mCellWidth + 1, (row - 1) * mCellHeight + 1, mCellWidth - 1,
                             mCellHeight - 1, QColor(ColorPal[size_t(Cell(row, column))]));
        }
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
    const auto number = [](int v, int size) { return size > 0 ? v / size + (v % size != 0 ? 1 : 0) : 0; };
    if (number(x, mCellWidth) == number(mLastClickX, mCellWidth) &&
        number(y, mCellHeight) == number(mLastClickY, mCellHeight))
        return std::nullopt;
    return TrackClick(x, y, true);
}

std::optional<std::pair<int, int>> IndexColorGrid::TrackClick(int x, int y, bool drag)
{
    if (x >= mColumns * mCellWidth || y >= mRows * mCellHeight)
        return std::nullopt;
    const int column = GetColumnFromX(x);
    const int row = GetRowFromY(y);
    int& cell = mCells[(row - 1) * mColumns + (column - 1)];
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
    for (const int cell : mCells)
        text += QString::number(cell, 16).toUpper();
    return text;
}

void IndexColorGrid::SetText2IndexData(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    for (qsizetype k = 0; k < mCells.size(); ++k)
        mCells[k] = k < bytes.size() ? HexValue(bytes[k]) : 0;
}

QString IndexColorGrid::GetIndex2IjDataX(int type) const
{
    QStringList items;
    for (int row = 1; row <= mRows; ++row) {
        quint64 v = 0;
        for (int column = 1; column <= mColumns; ++column) {
            if (Cell(row, column) != 0)
                v |= quint64(1) << (mColumns - column);
        }
        const QString decimal = QString::number(v);
        const QString hex = QStringLiteral("#") + QString::number(v, 16).toUpper();
        switch (type) {
        case 0:
            items.append(QStringLiteral("`") + QString::number(v, 2));
            break;
        case 1:
            items.append(decimal);
            break;
        case 2:
            items.append(hex);
            break;
        case 3:
            items.append(decimal.size() < hex.size() ? decimal : hex);
            break;
        default:
            items.append(QString());
            break;
        }
    }
    return items.join(QLatin1Char(','));
}

void IndexColorGrid::SetIJData2IndexX(const QString& data)
{
    QStringList items = data.split(QLatin1Char(','));
    if (items.first().left(4).compare(QLatin1String("POKE"), Qt::CaseInsensitive) == 0)
        items.removeFirst();
    QString text;
    for (const QString& item : std::as_const(items)) {
        const QString bits = QString::number(quint64(ItemValue(item)), 2).rightJustified(kRowBits, QLatin1Char('0'));
        text += bits.right(mColumns);
    }
    SetText2IndexData(text);
}

QImage IndexColorGrid::PreviewPic() const
{
    QImage preview(qMax(mColumns, 1), qMax(mRows, 1), QImage::Format_RGB32);
    preview.fill(Qt::black);
    for (int row = 1; row <= mRows; ++row) {
        for (int column = 1; column <= mColumns; ++column)
            preview.setPixel(column - 1, row - 1, ColorPal[size_t(Cell(row, column))]);
    }
    return preview;
}
