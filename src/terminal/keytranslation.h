#pragma once
// Key presses in the terminal turned into what the board expects.
//   Return and Enter     the send line end
//   Esc 27, Backspace 8, Tab 9, Delete 127, Insert 17
//   Left 28, Right 29, Up 30, Down 31, Home 18, End 23, Page Up 19, Page Down 20
//   Alt+0 .. Alt+9       board codes 224 .. 233, Alt+A 234 (no echo);
//                        Alt with Shift, or with another key, sends nothing
//   Ctrl+A .. Ctrl+Z     control codes 1 .. 26, as a terminal sends them,
//                        but for the view's clipboard keys (Ctrl+C copy,
//                        Ctrl+X cut, Ctrl+V paste, Ctrl+A select all), and
//                        Ctrl+J and Ctrl+M (LF, CR) as the send line end
//   typed text           its board codes (kana through the board tables),
//                        codes 3, 10, 13 and CR LF as the send line end;
//                        nothing for text holding the glyph of code 10 or 13
// Ctrl (Command) with any other key is left to the view, for its own
// shortcuts; so are keys without text (function keys, a modifier alone).
// Ctrl+Alt with text is AltGr typing a character.

#include <QByteArray>
#include <QString>
#include <Qt>

#include <optional>

namespace KeyTranslation {

struct BoardKey {
    QByteArray bytes;   // empty: the key is the board's, but sends nothing
    bool echo = true;   // shown in the views when local echo is on
    // Not 0: the key's text gives this code (10 or 13, from the glyphs
    // U+010A and U+010D), which the board would take as the end of the line
    // being typed; nothing is sent.
    int refusedCode = 0;
};

// What the key press sends; nullopt when the key is not the board's.
std::optional<BoardKey> TermKey(int key, Qt::KeyboardModifiers modifiers, const QString& text,
                                const QByteArray& lineEnd);

} // namespace KeyTranslation
