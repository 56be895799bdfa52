#pragma once
// The board character buttons: what a button of board code c shows, says and
// types. The face is the board's glyph of c drawn in a board display font;
// a click types the display character of c into a text area or sends the
// single byte c to the board.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace ChrBtnCodes {

// A character page: 32 buttons, two rows of 16.
inline constexpr int kButtonCount = 32;
inline constexpr int kColumns = 16;
inline constexpr int kFaceWidth = 25;
inline constexpr int kFaceHeight = 22;

// What the face shows: a blank for 0, 32 and 128 (codes whose glyph is
// empty or a control), the display glyph U+0100 + c for every other code.
QString FaceText(int code);
// The face: a transparent 25 x 22 picture with FaceText in fontName at 16
// pixels, black, its baseline starting at (5, 19). At that size a board
// pixel is 2 x 2 picture pixels.
QImage Face(int code, const QString& fontName);
// The tooltip: "#", the code in upper-case hex, " (", the code, ")".
QString HelpTag(int code);
// The character a click types: c itself for 32..127, otherwise the display
// glyph U+0100 + c (so code 10 types a glyph, never a line end).
QString DisplayChar(int code);
// The byte a click sends to the board.
QByteArray RawByte(int code);
// Codes whose buttons are disabled: 0 (nothing to type) and 127 (DEL).
bool IsDisabled(int code);

} // namespace ChrBtnCodes
