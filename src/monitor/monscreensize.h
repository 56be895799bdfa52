#pragma once
// The screen sizes the monitor can emulate, the rows of its size popup: the
// board's video modes and several LCDs, each with its grid, its colours and
// whether it scrolls.

#include <QColor>
#include <QSize>
#include <QString>

#include <span>

struct MonScreenSize {
    QString caption;
    int columns = 32;
    int rows = 24;
    // True: white glyphs on the background; false: black glyphs.
    bool fontBW = true;
    QColor backColor;
    // Whether the screen scrolls up when the cursor runs past the last row.
    bool shift = true;

    // Every size in popup order; row 0 is the standard 32 x 24 screen.
    static std::span<const MonScreenSize> All();
    // The size of a popup row, or null for any other row number.
    static const MonScreenSize* At(int row);
    // The most columns and the most rows of any size.
    static QSize Largest();
};
