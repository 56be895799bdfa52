#pragma once
// The screen monitor's pictures: the two glyph sets it draws with (set 0 for
// the cells, set 1, colours swapped, for the cursor) made from the board's
// glyph pictures in the screen's colours, and the screen picture, 8 x 8
// pixels a visible cell, into which cells are drawn from the grid.

#include <QColor>
#include <QImage>
#include <QRect>

#include <array>

class MonVram;

class MonPicture {
public:
    static constexpr int kCell = 8;
    static constexpr int kCodeCount = 256;
    // Glyph pictures indexed [form][code]: form 0 white on black, form 1
    // black on white, as the board's character module makes them.
    using GlyphSource = std::array<std::array<QImage, kCodeCount>, 2>;

    // Rebuilds both glyph sets. With fontBW the cells take the white-on-black
    // glyphs, otherwise the black-on-white ones; then every pixel in the
    // colour of the glyphs' ground becomes the background colour. A missing
    // source glyph gives a blank one.
    void SetPCG(const GlyphSource& source, bool fontBW, const QColor& backColor);

    // New screen and blank pictures for a grid of that size, filled with the
    // background colour.
    void InitPic(int columns, int rows, const QColor& backColor);
    // Copies the blank picture over the screen picture.
    void MakeVramBic();

    // Draws the visible cells within cells (a rectangle of cells) from the
    // grid with glyph set 0; cells outside the picture are left out. Answers
    // the pixels drawn.
    QRect DrawCells(const MonVram& vram, const QRect& cells);

    // The screen picture: what the monitor's canvas shows, stretched.
    const QImage& Pic() const { return mPic; }
    // The cursor: the left half (4 x 8) of code's glyph in set 1.
    QImage CursorPicture(quint8 code) const;

private:
    std::array<std::array<QImage, kCodeCount>, 2> mChr;
    QImage mPic;
    QImage mBic;
};
