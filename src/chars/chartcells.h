#pragma once
// The character chart's rules without its panel: the 16 x 16 cells of the
// 290 x 290 chart picture, the code a typed key stands for, the labels of a
// code, and the text each kind of target is handed for a code.

#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

namespace ChartCells {

inline constexpr int kColumns = 16;
inline constexpr int kCodeCount = 256;
// Cells are 18 pixels apart; a glyph is 16 x 16 inside a 2-pixel grid.
inline constexpr int kCellPitch = 18;
inline constexpr int kFrameSize = 20;
inline constexpr int kFramePen = 2;
inline constexpr int kChartSize = 290;

// The code of the cell at (x, y) of the chart: (x - 2) / 18 + ((y - 2) / 18)
// * 16, cut toward zero, so column 0 takes x 0 to 19; -1 for a point outside
// the chart.
int CodeAt(int x, int y);
// The frame of a cell: 20 x 20 from (column * 18, row * 18), over the grid
// lines on all four sides of the glyph.
QRect FrameRect(int code);

// The codes a key's text stands for. Its first character decides: A-Z give
// the lower-case codes and a-z the upper-case ones (the board's keyboard
// swaps them), CR and LF give 10, any other character up to 255 its own
// code; a character past 255 gives the board codes it folds to (full-width
// forms and kana, display glyphs), which may be none. A key without text
// (Shift, arrows, function keys) gives none.
QList<int> KeyCodes(const QString& keyText);

// The number strips beside the chart, each its own picture on &hCCCCCC with
// the hex digits 0 to F in black: strip 0 (290 x 20, above the chart) digit
// i centred over column i, baseline 15; strip 1 (20 x 290, left of it) digit
// j centred beside row j, baseline 18 * j + 17. A cell's code in hex is its
// row digit followed by its column digit.
QImage NumberStrip(int index, const QFont& font);

// The labels of a code: its decimal digits, and "#" with its upper-case hex
// digits without leading zeros.
QString DecimalLabel(int code);
QString HexLabel(int code);

// What the terminal is handed to send a code as a typed character: CR and
// LF as themselves (the terminal sends its line end), every other code as
// its display character.
QString TerminalText(int code);
// What the terminal is handed to send a code as a key typed on the monitor:
// codes 3, 10 and 13 (the Enter keys) as themselves, every other code as its
// display character.
QString MonitorKeyText(int code);
// What a program editor is handed to append a code: CR and LF as a line end,
// the full-width form of a kana code (160 to 223, the voiced mark without the
// terminal's backspace before it), 32..127 as themselves, every other code
// as its display character.
QString EditorText(int code);

} // namespace ChartCells
