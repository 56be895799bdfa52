/*
 * Turns a font into character data in two steps that meet in the picture: Render draws the 256
 * glyphs into a grid of cells, and Scan reads the cells back as row bytes. Both derive a cell's
 * place from its code by the same arithmetic, so a change to the layout has to be made in both.
 */
#include "chars/fontchars.h"

#include "boardtext/ijpktables.h"

#include <QFont>
#include <QPainter>

namespace FontChars {
namespace {
constexpr int kCodeCount = 256;
constexpr int kCellsPerRow = kPictureSize / kCellSize;
const QLatin1String kBoardFontStart("ichigo");
} // namespace

QStringList BoardFontNames(const QStringList& families)
{
    QStringList names;
    for (const QString& family : families) {
        // ASCII letters only: other characters never fold to these.
        if (family.size() >= kBoardFontStart.size()
            && family.left(kBoardFontStart.size()).toLatin1().toLower() == kBoardFontStart.latin1())
            names.append(family);
    }
    return names;
}

QImage Render(const QString& fontFamily)
{
    QImage picture(kPictureSize, kPictureSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QFont font(fontFamily);
    // A size in pixels does not depend on the screen's resolution, as a point size would, and so
    // keeps glyphs matched to the cells.
    font.setPixelSize(kCellSize);
    // Smoothing would give grey edge pixels, which the threshold in Scan could drop or keep at
    // random places of a glyph.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    for (int code = 0; code < kCodeCount; ++code) {
        const int left = (code % kCellsPerRow) * kCellSize;
        // Code 17 is drawn at left 8 with its baseline at 8 + 8 = 16, the line just below its
        // cell.
        const int baseline = (code / kCellsPerRow) * kCellSize + kCellSize;
        painter.drawText(QPoint(left, baseline), QString(QChar(char16_t(IJPKModule::kDisplayGlyphBase + code))));
    }
    return picture;
}

QString Scan(const QImage& picture)
{
    QString text;
    // Each line needs at most three digits and an LF, hence four characters per row byte.
    text.reserve(kCodeCount * kCellSize * 4);
    for (int code = 0; code < kCodeCount; ++code) {
        const int left = (code % kCellsPerRow) * kCellSize;
        const int top = (code / kCellsPerRow) * kCellSize;
        for (int row = 0; row < kCellSize; ++row) {
            int byte = 0;
            for (int k = 0; k < kCellSize; ++k) {
                const int x = left + k;
                const int y = top + row;
                // Pixels outside a picture smaller than the grid count as light, so the output
                // keeps its full number of lines.
                if (picture.valid(x, y) && qGreen(picture.pixel(x, y)) < kDarkBelow)
                    byte |= 0x80 >> k;
            }
            text += QString::number(byte) + QLatin1Char('\n');
        }
    }
    return text;
}

} // namespace FontChars
