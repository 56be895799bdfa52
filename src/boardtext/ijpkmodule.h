#pragma once
// Conversions between the three forms a program takes:
//   display text  QString    what editors, the terminal view and text files
//                            hold: ASCII for codes 32..127, the display glyph
//                            U+0100 + c for the other codes (control codes in
//                            code stay plain controls), LF line ends;
//   board text    BoardText  one unit per board character (boardtext.h);
//   serial bytes  QByteArray one byte per board code, what goes to and comes
//                            from the board and onto the clipboard as ASCII.
// None of them fails: every input gives a result, and a character without a
// board code becomes the single code 63 ("?"), so later characters keep
// their places.
//
// Control codes (0..31) count as glyphs inside string literals and comments,
// which are read as the board reads the line (linetokens.h): in code, a
// double quote opens a string and an apostrophe, or the keyword REM in any
// letter case ("OREM" is OR, E and M), starts a comment; a string ends at its
// closing quote, and a comment runs to the line end whatever it holds (a
// quote in it included); a line end returns to code.

#include "boardtext/boardtext.h"

#include <QByteArray>
#include <QString>

namespace IJPKModule {

// Board text of typed, pasted or display text: line ends (CR LF, CR, LF)
// become LF, full-width forms are folded (zentohan.h), then every character
// takes its board code (ijpktables.h: BoardCode).
BoardText U8toIJPK(const QString& text);

// Board text of bytes received from the board or read from a plain file. When
// the bytes hold a CR LF anywhere, each CR LF is a line end and a lone CR or
// LF is a control code; otherwise every CR and every LF is a line end.
// A space byte always gives a plain space, so there is never a glyph space to
// fix: spaceFix changes nothing and is there for callers that hand the same
// choice on to U16toU8.
BoardText ASCIItoIJPK(const QByteArray& bytes, bool spaceFix);

// Serial bytes of board text: the board code of every unit; with crlf each
// line-end unit becomes CR LF (a glyph line feed stays a single LF).
QByteArray U16toASCII(const BoardText& text, bool crlf);

// Display text of board text: each unit as the character of the same number,
// byte-order marks removed, every line end (CR LF, CR, LF) made LF. spaceFix
// turns glyph spaces into plain spaces.
QString U16toU8(const BoardText& text, bool spaceFix);

// The board text with every glyph space made a plain space.
BoardText toASCspace(const BoardText& text);

// Serial bytes of typed or display text: U16toASCII(U8toIJPK(text), false).
QByteArray U8toASCII(const QString& text);

} // namespace IJPKModule
