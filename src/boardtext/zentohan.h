#pragma once
// Full-width folding: the characters that Japanese input methods and other
// programs type become the board's own characters.
//
// Full-width letters, digits and symbols and the typographic quotes become
// ASCII; the ideographic space becomes a space, the prolonged sound mark "ー"
// a hyphen-minus and the wave dash a tilde. Hiragana, full-width katakana,
// Japanese punctuation, the half-width katakana and both yen signs become the
// display glyphs of board codes 0xA0..0xDF; a voiced or semi-voiced kana,
// precomposed or with a combining mark, becomes its base kana followed by the
// glyph of 0xDE or 0xDF. Every other
// character below U+0200 passes unchanged (ASCII with its line ends and
// controls, Latin-1, display glyphs); every character above U+01FF that no
// rule names is dropped (ideographs, rare kana, emoji, lone surrogates).
//
// Each character is folded on its own, so folding twice changes nothing.
// Bytes that were not valid UTF-8 reach it as U+FFFD (QString::fromUtf8) and
// are dropped like any other character it cannot place.

#include <QString>
#include <QtGlobal>
#include <array>

namespace IJPKModule {

// What one character folds to: count (0, 1 or 2) characters.
struct FoldedChar {
    int count;
    char16_t first;
    char16_t second;
};

namespace detail {
// Entries for the blocks U+30xx and U+FFxx: the first result character in the
// low 16 bits, the second in the high 16 bits; 0 when the source is dropped.
constexpr quint32 Pair(char16_t first, char16_t second) { return first | (quint32(second) << 16); }
constexpr char16_t kGlyphVoiced = 0x1DE;
constexpr char16_t kGlyphSemiVoiced = 0x1DF;

inline constexpr std::array<quint32, 256> kFoldU30 = [] {
    std::array<quint32, 256> table{};
    const auto set = [&](char16_t source, quint32 result) { table[source - 0x3000] = result; };
    set(u'\u3000', u' ');
    set(u'、', 0x1A4);
    set(u'。', 0x1A1);
    set(u'「', 0x1A2);
    set(u'」', 0x1A3);
    set(u'〜', u'~');
    set(u'・', 0x1A5);
    set(u'ー', u'-');
    set(u'\u309B', kGlyphVoiced);
    set(u'\u309C', kGlyphSemiVoiced);
    // The combining marks, as decomposed text (from macOS, for one) writes
    // が: the board writes a voiced kana as its base and the mark anyway.
    set(u'\u3099', kGlyphVoiced);
    set(u'\u309A', kGlyphSemiVoiced);
    // Hiragana of codes 0xA6..0xAF and 0xB1..0xDD; katakana lie 0x60 above.
    constexpr char16_t small[] = u"をぁぃぅぇぉゃゅょっ";
    constexpr char16_t plain[] = u"あいうえおかきくけこさしすせそたちつてとなにぬねの"
                                 u"はひふへほまみむめもやゆよらりるれろわん";
    const auto setKana = [&](char16_t hiragana, quint32 result) {
        set(hiragana, result);
        set(char16_t(hiragana + 0x60), result);
    };
    for (int i = 0; i < int(std::size(small)) - 1; ++i)
        setKana(small[i], char16_t(0x1A6 + i));
    for (int i = 0; i < int(std::size(plain)) - 1; ++i)
        setKana(plain[i], char16_t(0x1B1 + i));
    // Voiced kana follow their base kana in Unicode, semi-voiced ones come next.
    constexpr char16_t voicedBases[] = u"かきくけこさしすせそたちつてとはひふへほ";
    for (int i = 0; i < int(std::size(voicedBases)) - 1; ++i) {
        const char16_t base = voicedBases[i];
        setKana(char16_t(base + 1), Pair(char16_t(table[base - 0x3000]), kGlyphVoiced));
    }
    constexpr char16_t semiVoicedBases[] = u"はひふへほ";
    for (int i = 0; i < int(std::size(semiVoicedBases)) - 1; ++i) {
        const char16_t base = semiVoicedBases[i];
        setKana(char16_t(base + 2), Pair(char16_t(table[base - 0x3000]), kGlyphSemiVoiced));
    }
    setKana(u'ゔ', Pair(0x1B3, kGlyphVoiced));
    return table;
}();

inline constexpr std::array<quint32, 256> kFoldUFF = [] {
    std::array<quint32, 256> table{};
    for (char16_t ch = 0xFF01; ch <= 0xFF5E; ++ch)  // full-width ASCII
        table[ch - 0xFF00] = char16_t(ch - 0xFEE0);
    for (char16_t ch = 0xFF61; ch <= 0xFF9F; ++ch)  // half-width katakana
        table[ch - 0xFF00] = char16_t(0x1A1 + ch - 0xFF61);
    table[0xE5] = 0x1A0;  // full-width yen sign
    return table;
}();
} // namespace detail

// The fold of one character.
inline FoldedChar ZenToHanChar(char16_t ch)
{
    if (ch < 0x200)
        return {1, ch == u'\u00A5' ? char16_t(0x1A0) : ch, 0};
    quint32 entry = 0;
    switch (ch & 0xFF00) {
    case 0x3000: entry = detail::kFoldU30[ch & 0xFF]; break;
    case 0xFF00: entry = detail::kFoldUFF[ch & 0xFF]; break;
    case 0x2000:
        if (ch == u'\u2018' || ch == u'\u2019')
            entry = u'\'';
        else if (ch == u'\u201C' || ch == u'\u201D')
            entry = u'"';
        break;
    default: break;
    }
    const auto first = char16_t(entry & 0xFFFF);
    const auto second = char16_t(entry >> 16);
    return {first == 0 ? 0 : (second == 0 ? 1 : 2), first, second};
}

// Folds every character of the text.
QString ZenToHanIJ(const QString& text);

// Makes every line end (CR LF, CR, LF) an LF, then folds every character.
QString ZenToHanWithLF(const QString& text);

} // namespace IJPKModule
