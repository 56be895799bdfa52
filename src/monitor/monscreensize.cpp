/*
 * Keeps one table of emulated sizes and answers lookups from it: the whole list, one row or the
 * largest extent. The table is built on first use and lives until the program ends, so the
 * pointers and spans handed out stay valid. A row's place in the table is its number for callers,
 * so reordering changes what a number selects.
 */
#include "monitor/monscreensize.h"

#include <array>

namespace {

const QColor kBlack(Qt::black);
const QColor kWhite(Qt::white);
const QColor kGreyGreen(0x6D, 0x85, 0x50);

// The array length has to match the rows listed: a larger one would append default 32 x 24 entries
// without a caption.
const std::array<MonScreenSize, 13>& Sizes()
{
    // Captions as the popup shows them, trailing blanks included.
    static const std::array<MonScreenSize, 13> sizes{{
        {QStringLiteral("32x24 (Standard Size / VIDEO1)"), 32, 24, true, kBlack, true},
        {QStringLiteral("32x24 inverted (VIDEO2)"), 32, 24, false, kWhite, true},
        {QStringLiteral("20x15 (SPI mobile big LCD)"), 20, 15, true, kBlack, true},
        {QStringLiteral("20x4 (I2C Charcter LCD test) "), 20, 4, true, kBlack, false},
        {QStringLiteral("16x12 (Big Charcter firm / VIDEO3) "), 16, 12, true, kBlack, true},
        {QStringLiteral("16x12 inverted (VIDEO4) "), 16, 12, false, kWhite, true},
        {QStringLiteral("16x6 (SPI mobile small LCD) "), 16, 6, false, kGreyGreen, true},
        {QStringLiteral("16x2 (I2C Charcter LCD test)  "), 16, 2, false, kGreyGreen, false},
        {QStringLiteral("8x6 (VIDEO5) "), 8, 6, true, kBlack, true},
        {QStringLiteral("8x6 inverted (VIDEO6) "), 8, 6, false, kWhite, true},
        {QStringLiteral("8x2 (I2C Charcter LCD test) "), 8, 2, false, kGreyGreen, false},
        {QStringLiteral("4x3 (VIDEO7) "), 4, 3, true, kBlack, true},
        {QStringLiteral("4x3 inverted (VIDEO8) "), 4, 3, false, kWhite, true},
    }};
    return sizes;
}

} // namespace

std::span<const MonScreenSize> MonScreenSize::All()
{
    return Sizes();
}

const MonScreenSize* MonScreenSize::At(int row)
{
    if (row < 0 || row >= int(Sizes().size()))
        return nullptr;
    return &Sizes()[size_t(row)];
}

QSize MonScreenSize::Largest()
{
    QSize largest(1, 1);
    // Width and height are maximised separately; the result here is 32 x 24, which
    // MonVram::Redimension uses as its upper limit.
    for (const MonScreenSize& size : Sizes())
        largest = largest.expandedTo(QSize(size.columns, size.rows));
    return largest;
}
