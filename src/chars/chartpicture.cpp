/*
 * Moves a yellow frame from cell to cell by painting over the old one in the grid colour. The cell
 * pointed at is remembered apart from the picture, so it survives a change of chart.
 */
#include "chars/chartpicture.h"

#include "chars/chartcells.h"

#include <QPainter>

namespace {
constexpr QRgb kPointedFrame = 0xFFFF00;
}

void ChartPicture::SetChart(const QImage& chart, const QColor& gridColour)
{
    mPicture = chart.copy();
    mGridColour = gridColour;
    // The fresh copy carries no frame of this chart, so the remembered cell is framed again.
    if (!mPicture.isNull() && mOver >= 0)
        DrawFrame(mOver, QColor(kPointedFrame));
}

bool ChartPicture::PointAt(int x, int y)
{
    if (mPicture.isNull())
        return false;
    const int code = ChartCells::CodeAt(x, y);
    if (code < 0 || code == mOver)
        return false;
    // Restoring must come before framing: adjacent cells share a 2-pixel strip, and the grid
    // colour would otherwise cut into the new yellow frame.
    if (mOver >= 0)
        DrawFrame(mOver, mGridColour);
    mOver = code;
    DrawFrame(mOver, QColor(kPointedFrame));
    return true;
}

// A 2-pixel frame lying wholly inside the 20 x 20 rectangle of the cell.
void ChartPicture::DrawFrame(int code, const QColor& colour)
{
    const QRect frame = ChartCells::FrameRect(code);
    QPainter painter(&mPicture);
    const int pen = ChartCells::kFramePen;
    painter.fillRect(frame.left(), frame.top(), frame.width(), pen, colour);
    // QRect::bottom() is top + height - 1, so a frame at 0 has its lower bar start at 19 - 2 + 1 =
    // 18.
    painter.fillRect(frame.left(), frame.bottom() - pen + 1, frame.width(), pen, colour);
    painter.fillRect(frame.left(), frame.top(), pen, frame.height(), colour);
    painter.fillRect(frame.right() - pen + 1, frame.top(), pen, frame.height(), colour);
}
