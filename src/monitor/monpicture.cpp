/*
 * Prepares two recoloured glyph sets from the source pictures and copies cells from them into the
 * screen picture. SetPCG fills the sets, InitPic sizes the screen and blank pictures, and
 * DrawCells then copies glyph pixels straight into the screen picture's memory. Glyphs and
 * pictures share one 32-bit format, which the raw copy relies on. New glyphs or colours do not
 * alter pixels already drawn; the cells have to be drawn again.
 */
#include "monitor/monpicture.h"

#include "monitor/monvram.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr QImage::Format kFormat = QImage::Format_RGB32;
constexpr int kCursorWidth = 4;

// An 8 x 8 copy of glyph in which the key colour has become the background.
QImage Recoloured(const QImage& glyph, QRgb key, QRgb back)
{
    QImage picture(MonPicture::kCell, MonPicture::kCell, kFormat);
    // Starting from the key colour makes a null glyph, or the part a small one leaves uncovered,
    // come out as background.
    picture.fill(key);
    if (!glyph.isNull()) {
        const QImage source = glyph.convertToFormat(kFormat);
        for (int y = 0; y < std::min(source.height(), MonPicture::kCell); ++y) {
            for (int x = 0; x < std::min(source.width(), MonPicture::kCell); ++x)
                picture.setPixel(x, y, source.pixel(x, y));
        }
    }
    for (int y = 0; y < MonPicture::kCell; ++y) {
        for (int x = 0; x < MonPicture::kCell; ++x) {
            if (picture.pixel(x, y) == key)
                picture.setPixel(x, y, back);
        }
    }
    return picture;
}

} // namespace

void MonPicture::SetPCG(const GlyphSource& source, bool fontBW, const QColor& backColor)
{
    const QRgb key = fontBW ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
    const QRgb back = backColor.rgb();
    const int cellForm = fontBW ? 0 : 1;
    for (int code = 0; code < kCodeCount; ++code) {
        mChr[0][code] = Recoloured(source[cellForm][code], key, back);
        // The same key is applied to the opposite form, so there the strokes become background and
        // the ground keeps its colour.
        mChr[1][code] = Recoloured(source[1 - cellForm][code], key, back);
    }
}

void MonPicture::InitPic(int columns, int rows, const QColor& backColor)
{
    mPic = QImage(columns * kCell, rows * kCell, kFormat);
    mBic = QImage(columns * kCell, rows * kCell, kFormat);
    mPic.fill(backColor);
    mBic.fill(backColor);
    MakeVramBic();
}

void MonPicture::MakeVramBic()
{
    mPic = mBic.copy();
}

QRect MonPicture::DrawCells(const MonVram& vram, const QRect& cells)
{
    const QRect visible = cells & QRect(0, 0, mPic.width() / kCell, mPic.height() / kCell);
    if (visible.isEmpty())
        return {};
    // The picture's pixels are reached once, not once a scan line.
    uchar* const bits = mPic.bits();
    const qsizetype stride = mPic.bytesPerLine();
    for (int y = visible.top(); y <= visible.bottom(); ++y) {
        for (int x = visible.left(); x <= visible.right(); ++x) {
            const QImage& glyph = mChr[0][vram.Cell(x, y)];
            if (glyph.isNull())
                continue;  // no glyph sets yet
            const uchar* from = glyph.constBits();
            // On a picture 256 pixels wide a scan line takes 1024 bytes, so cell (2, 1) starts at
            // 8 * 1024 + 2 * 8 * 4 = 8256.
            uchar* to = bits + y * kCell * stride + x * kCell * qsizetype(sizeof(QRgb));
            for (int row = 0; row < kCell; ++row, from += glyph.bytesPerLine(), to += stride)
                std::memcpy(to, from, kCell * sizeof(QRgb));
        }
    }
    return {visible.topLeft() * kCell, visible.size() * kCell};
}

QImage MonPicture::CursorPicture(quint8 code) const
{
    return mChr[1][code].copy(0, 0, kCursorWidth, kCell);
}
