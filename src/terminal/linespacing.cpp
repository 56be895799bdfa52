/*
 * Turns a line-spacing button into a block format, with a fixed height in points taking precedence
 * over the proportional factor whenever it is above 0.
 */
#include "terminal/linespacing.h"

#include <QFontInfo>

namespace {

constexpr double kSpacings[LineSpacing::kButtonCount] = {1.0, 1.25, 1.5};
const char* const kCaptions[LineSpacing::kButtonCount] = {"1.0", "1.25", "1.5"};
constexpr double kPointsPerInch = 72.0;

} // namespace

LineSpacing LineSpacing::ForButton(int index, double fontPt)
{
    // The index must be 0 to 2; button 0 at 12 points gives a height of 12.1.
    return {kSpacings[index], index == 0 ? fontPt + kFixedHeightAddedPt : 0};
}

LineSpacing LineSpacing::ForButton(int index, const QFont& font)
{
    return ForButton(index, font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF());
}

const char* LineSpacing::Caption(int index)
{
    return kCaptions[index];
}

QTextBlockFormat LineSpacing::Format(double dpiY) const
{
    QTextBlockFormat format;
    // Points become pixels: 12.1 at 96 dpi gives about 16.1.
    if (heightPt > 0)
        format.setLineHeight(heightPt * dpiY / kPointsPerInch, QTextBlockFormat::FixedHeight);
    else
        format.setLineHeight(spacing * 100, QTextBlockFormat::ProportionalHeight);
    return format;
}
