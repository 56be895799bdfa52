#pragma once
// The board's 256-code character set and the Unicode characters that stand
// for its codes. The tables are constants, complete before main() runs, so no
// start-up step has to fill them.
//
//   codes 0..31     control codes         128..159  graphic characters
//   codes 32..127   printable ASCII       160       yen sign
//   codes 161..223  half-width katakana   224..255  graphic characters
//                   and Japanese punctuation
//
// The display glyph of code c is U+0100 + c; the board font draws it as the
// board's picture of c.

#include <QString>
#include <QStringView>
#include <array>

namespace IJPKModule {

constexpr char16_t kDisplayGlyphBase = 0x100;
constexpr char16_t kHalfWidthKanaFirst = 0xFF61;  // board code 161
constexpr char16_t kHalfWidthKanaLast = 0xFF9F;   // board code 223
constexpr int kNoBoardCode = -1;

// The plain Unicode character of each board code, for text that other
// programs show: U+0000..U+009F and U+00E0..U+00FF for the codes of the same
// number, U+00A5 for 160 and U+FF61..U+FF9F for 161..223.
inline constexpr std::array<char16_t, 256> gIJKana = [] {
    std::array<char16_t, 256> table{};
    for (int code = 0; code < 256; ++code)
        table[code] = char16_t(code);
    table[160] = u'\u00A5';
    for (int code = 161; code <= 223; ++code)
        table[code] = char16_t(kHalfWidthKanaFirst + code - 161);
    return table;
}();

// The full-width text of each board code, used where board kana are echoed
// or inserted as readable Japanese: the ASCII character for 32..127,
// full-width yen, punctuation and katakana for 160..221, backspace and the
// spacing voiced mark for 222, the spacing semi-voiced mark for 223; empty
// for every other code.
extern const std::array<QStringView, 256> gIJZen;

// Percent-encoded UTF-8 of the character for codes 128..255 (index code - 128)
// in web-emulator addresses: gRAVarCode2 as this system writes them (display
// glyphs, yen sign, half-width kana), gRAVarCode as the web emulator itself
// writes them (block and box characters, emoji, kana). Upper-case digits.
extern const std::array<QString, 128> gRAVarCode2;
extern const std::array<QString, 128> gRAVarCode;

namespace detail {
// Board code of every character below U+0200, or kNoBoardCode.
inline constexpr std::array<short, 0x200> kCodeBelow200 = [] {
    std::array<short, 0x200> table{};
    for (int ch = 0; ch < 0x200; ++ch) {
        if (ch < 0xA0 || (ch >= 0xE0 && ch < 0x100))
            table[ch] = short(ch);  // itself, as gIJKana holds it
        else if (ch == 0xA5)
            table[ch] = 160;
        else if (ch < 0x100)
            table[ch] = kNoBoardCode;  // Latin-1 letters and signs the board lacks
        else
            table[ch] = short(ch - kDisplayGlyphBase);  // display glyph
    }
    return table;
}();
} // namespace detail

// The board code that a character stands for, as every conversion into board
// codes reads it: the code under which gIJKana holds the character, else the
// code of the display glyph U+0100..U+01FF. The glyphs of the printable codes
// (U+0120..U+017F) count too: display text holds them where board text had a
// printable code in glyph form (a glyph space kept by U16toU8, a glyph letter
// from a foreign file), and they must read back as that code. kNoBoardCode
// for everything else, among them U+00A0..U+00DF other than the yen sign.
inline int BoardCode(char16_t ch)
{
    if (ch < 0x200)
        return detail::kCodeBelow200[ch];
    if (ch >= kHalfWidthKanaFirst && ch <= kHalfWidthKanaLast)
        return ch - kHalfWidthKanaFirst + 161;
    return kNoBoardCode;
}

} // namespace IJPKModule
