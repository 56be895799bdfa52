#pragma once
// The line-spacing buttons of the terminal views ("1.0", "1.25", "1.5"): the
// spacing each stands for and the block format that gives it. "1.0" fixes the
// line height at the font size and a tenth of a point more; the others are
// proportional, the height following the font.

#include <QFont>
#include <QTextBlockFormat>

struct LineSpacing {
    static constexpr int kButtonCount = 3;
    static constexpr double kFixedHeightAddedPt = 0.1;

    double spacing = 1.25;
    double heightPt = 0;  // 0: automatic

    // The spacing of button index (0 to 2) for a view whose font is fontPt.
    static LineSpacing ForButton(int index, double fontPt);
    // The same for a view's font: the points it was given in, or for a font
    // given in pixels (the layouts' sizes) the points those pixels make.
    static LineSpacing ForButton(int index, const QFont& font);
    // The button captions, in order.
    static const char* Caption(int index);
    // The block format on a screen of dpiY dots per inch.
    QTextBlockFormat Format(double dpiY) const;
};
