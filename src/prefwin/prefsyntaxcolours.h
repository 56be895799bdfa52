#pragma once
// The colour samples of the preferences window's Font/Char. page: the
// working colours are white-background colours, whatever background the
// samples are shown on. On the black background a sample shows its colour
// brightened as the editors draw it; a colour picked there is the colour the
// user wants to see on black, so what is kept is the white-background colour
// it stands for. Switching the background back and forth changes no colour.

#include <QColor>
#include <QString>

#include <array>

namespace PrefSyntaxColours {

inline constexpr int kCount = 12;
using Colours = std::array<QColor, kCount>;

// The samples' captions, in member order ("LINE", "NUM.", ... "Ope.").
QString Caption(int sample);

// The default colours (Reset).
Colours Defaults();

// The background of the samples for a row of the background popup: white for
// row 0, black for any other row (also none).
QColor Background(int backRow);

// What a sample shows for its working colour with backRow chosen: brightened
// for row 1 (black), unchanged for any other row.
QColor Shown(const QColor& working, int backRow);

// The working colour that shows as picked with backRow chosen: for row 1
// (black) the colour whose brightened form is picked (its brightness lowered
// by a half, no lower than black); picked itself for any other row.
QColor FromPicked(const QColor& picked, int backRow);

} // namespace PrefSyntaxColours
