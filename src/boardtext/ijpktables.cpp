/*
 * Builds the tables that turn a board code into full-width text or into percent-encoded UTF-8 for
 * web addresses. gIJZen is fixed at compile time, and its views point into the constant character
 * arrays here, so it owns no text. The two address tables hold QStrings filled by start-up code,
 * so a static initializer in another source file must not count on them.
 */
#include "boardtext/ijpktables.h"

#include <QByteArray>

namespace IJPKModule {
namespace {

constexpr std::array<char16_t, 96> kAscii = [] {
    std::array<char16_t, 96> chars{};
    for (int i = 0; i < 96; ++i)
        chars[i] = char16_t(32 + i);
    return chars;
}();

// Codes 160..221, one character each.
constexpr char16_t kZenKana[] =
    u"￥。「」、・ヲァィゥェォャュョッ"
    u"ーアイウエオカキクケコサシスセソ"
    u"タチツテトナニヌネノハヒフヘホマ"
    u"ミムメモヤユヨラリルレロワン";
// The literal's closing null is not counted. A dropped character would shift every later code: 177
// reads index 17, "ア".
static_assert(std::size(kZenKana) - 1 == 221 - 160 + 1);

// A backspace first, so that the mark joins the kana before it on the screen.
constexpr char16_t kZenVoicedMark[] = u"\b\u309B";
constexpr char16_t kZenSemiVoicedMark[] = u"\u309C";

// What the web emulator writes for codes 128..159 and 224..255.
constexpr std::array<char32_t, 32> kEmulator128 = {
    0x3000, 0x2598, 0x259D, 0x2580, 0x2596, 0x258C, 0x259E, 0x259B,
    0x2597, 0x259A, 0x2590, 0x259C, 0x2584, 0x2599, 0x259F, 0x2588,
    0x30FB, 0x2501, 0x2503, 0x254B, 0x252B, 0x2523, 0x253B, 0x2533,
    0x250F, 0x2513, 0x2517, 0x251B, 0x25E4, 0x25E5, 0x25E3, 0x25E2,
};
constexpr std::array<char32_t, 32> kEmulator224 = {
    0x2190, 0x2192, 0x2191, 0x2193, 0x2660, 0x2665, 0x2663, 0x2666,
    0x26AB, 0x26AA, 0x1F51F, 0x1F359, 0x1F431, 0x1F47E, 0x266A, 0x1F300,
    0x1F680, 0x1F6F8, 0x2307, 0x1F681, 0x1F4A5, 0x1F4B0, 0x1F9F0, 0x1F4F6,
    0x1F6AA, 0x1F574, 0x1F57A, 0x1F483, 0x1F3CC, 0x1F3C3, 0x1F6B6, 0x1F353,
};

QString PercentEncoded(char32_t ch)
{
    // fromUcs4 makes a surrogate pair of a character above U+FFFF, and toUtf8 encodes the pair as
    // one character: 0x1F680 gives "%F0%9F%9A%80".
    return QString::fromLatin1(QString::fromUcs4(&ch, 1).toUtf8().toPercentEncoding());
}

std::array<QString, 128> MakeRAVarCode2()
{
    std::array<QString, 128> table;
    for (int code = 128; code < 256; ++code) {
        const bool kana = code >= 160 && code <= 223;
        table[code - 128] = PercentEncoded(kana ? gIJKana[code] : kDisplayGlyphBase + code);
    }
    return table;
}

std::array<QString, 128> MakeRAVarCode()
{
    // Codes 160..223 keep these entries; the loop replaces the 32 codes at each end.
    std::array<QString, 128> table = MakeRAVarCode2();
    for (int i = 0; i < 32; ++i) {
        table[i] = PercentEncoded(kEmulator128[i]);
        table[224 - 128 + i] = PercentEncoded(kEmulator224[i]);
    }
    return table;
}

} // namespace

constinit const std::array<QStringView, 256> gIJZen = [] {
    // Codes that no line below sets keep an empty view.
    std::array<QStringView, 256> table{};
    for (int code = 32; code < 128; ++code)
        table[code] = QStringView(&kAscii[code - 32], 1);
    for (int code = 160; code <= 221; ++code)
        table[code] = QStringView(&kZenKana[code - 160], 1);
    table[222] = QStringView(kZenVoicedMark);
    table[223] = QStringView(kZenSemiVoicedMark);
    return table;
}();

const std::array<QString, 128> gRAVarCode2 = MakeRAVarCode2();
const std::array<QString, 128> gRAVarCode = MakeRAVarCode();

} // namespace IJPKModule
