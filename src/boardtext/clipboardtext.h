#pragma once
// Readable text for other programs, which cannot count on the board font:
// kana and Japanese punctuation as the standard half-width characters, the yen
// sign as U+00A5, ASCII as itself, LF line ends; control codes, other than the
// line end, and the board's graphic characters stay display glyphs.

#include <QString>

namespace IJPKModule {

// Readable text of display text or any typed text (full-width forms folded
// first). A character without a board code becomes "?".
QString U8toClip(const QString& text);

// The plain character of one board code for codes 10..223 (gIJKana), else empty.
QString AsciiToClip(int code);

// Replaces the clipboard's content with U8toClip(text) as plain text.
void DoCopyAsAscii(const QString& text);

} // namespace IJPKModule
