#pragma once
// Letter case of program code in display text.

#include <QString>

namespace IJPKModule {

// The display text with the ASCII letters in code made upper case (upper) or
// lower case (!upper), each line read as the board reads it in every run it
// may make of it (linestretches.h): letters inside string literals and in a
// comment from an apostrophe stay as they are, as do those of what a label
// statement passes over ("@A'main:GOTO @B" and "@Ab'x:?\"Ab\"" hold no
// comment; a false IF's search for ELSE reads what follows THEN in
// "IF 0 THEN @a ELSE goto 30" as code). The text of a comment after REM
// counts as code here, but for what stands between quotes or after an
// apostrophe in it. The glyphs of codes
// 32..127 (U+0120..U+017F) are read and written as the plain characters, which
// are the same board codes. The glyphs of control codes stay glyphs: made
// plain, a glyph CR or LF inside a string would become a line end. The board
// matches labels in exact case: where labels in one case would make a
// reference land on another label line ("GOTO @zed" with "@ZED" before
// "@zed"), every label and reference keeps its letters as written. Where a
// reference may land on a label running on past its name ("?@A\"q:?\"x\""
// with the label line "@A\"q"), the board reads on after that label: the
// rest of the line stays as written, and so do every label's letters.
QString IJUppercase(const QString& text, bool upper);

} // namespace IJPKModule
