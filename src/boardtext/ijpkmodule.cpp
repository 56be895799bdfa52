#include "boardtext/ijpkmodule.h"

#include "boardtext/ijpktables.h"
#include "boardtext/lineplace.h"
#include "boardtext/zentohan.h"
#include "services/appmodule.h"

namespace IJPKModule {
namespace {

constexpr char16_t kLF = BoardText::kLineEnd;
constexpr char16_t kCR = 13;
constexpr char16_t kQuestionMark = 63;
constexpr char16_t kByteOrderMark = 0xFEFF;

// Printable ASCII stands as itself, every other code as its glyph.
constexpr char16_t GlyphOrPrintable(int code)
{
    return code >= 32 && code < 128 ? char16_t(code) : char16_t(code + BoardText::kGlyphOffset);
}

// A control code in code stands as itself.
constexpr bool IsPlainControl(char16_t ch, LinePlace place) { return ch < 32 && place == LinePlace::Code; }

char16_t* Units(QString& text) { return reinterpret_cast<char16_t*>(text.data()); }

} // namespace

BoardText U8toIJPK(const QString& text)
{
    // One pass: line ends and full-width folding, then each folded character
    // takes its unit.
    QString units(2 * text.size(), Qt::Uninitialized);
    char16_t* const begin = Units(units);
    char16_t* out = begin;
    LinePlace place = LinePlace::Code;
    // The two folded characters before the one being placed: REM is read from
    // the characters, not from the units, since a glyph letter gives the unit
    // of the plain letter.
    char16_t previous = 0;
    char16_t beforePrevious = 0;
    const auto append = [&](char16_t ch) {
        place = ch == kLF ? LinePlace::Code : LinePlaceOf(ch, place, previous, beforePrevious);
        beforePrevious = previous;
        previous = ch;
        if (ch == kLF) {
            *out++ = kLF;
            return;
        }
        if (IsPlainControl(ch, place)) {
            *out++ = ch;
            return;
        }
        const int code = BoardCode(ch);
        *out++ = code == kNoBoardCode ? kQuestionMark : GlyphOrPrintable(code);
    };
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t ch = in[i];
        if (ch == kCR) {
            append(kLF);
            if (i + 1 < size && in[i + 1] == kLF)
                ++i;
            continue;
        }
        const FoldedChar folded = ZenToHanChar(ch);
        if (folded.count > 0)
            append(folded.first);
        if (folded.count > 1)
            append(folded.second);
    }
    units.truncate(out - begin);
    return BoardText(std::move(units));
}

BoardText ASCIItoIJPK(const QByteArray& bytes, bool /*spaceFix*/)
{
    const bool crlfInput = bytes.contains(AppModule::gCR + AppModule::gLF);
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString units(size, Qt::Uninitialized);
    char16_t* const begin = Units(units);
    char16_t* out = begin;
    LinePlace place = LinePlace::Code;
    for (qsizetype i = 0; i < size; ++i) {
        place = LinePlaceOf(in[i], place, i > 0 ? in[i - 1] : 0, i > 1 ? in[i - 2] : 0);
        const uchar b = in[i];
        const bool lineEnd = crlfInput ? (b == kCR && i + 1 < size && in[i + 1] == kLF)
                                       : (b == kCR || b == kLF);
        if (lineEnd) {
            *out++ = kLF;
            place = LinePlace::Code;
            if (crlfInput)
                ++i;
            continue;
        }
        *out++ = IsPlainControl(b, place) ? b : GlyphOrPrintable(b);
    }
    units.truncate(out - begin);
    return BoardText(std::move(units));
}

QByteArray U16toASCII(const BoardText& text, bool crlf)
{
    const QString& units = text.units();
    QByteArray bytes((crlf ? 2 : 1) * units.size(), Qt::Uninitialized);
    char* const begin = bytes.data();
    char* out = begin;
    for (QChar ch : units) {
        const char16_t unit = ch.unicode();
        if (crlf && unit == kLF)
            *out++ = char(kCR);
        *out++ = char(unit & 0xFF);
    }
    bytes.truncate(out - begin);
    return bytes;
}

QString U16toU8(const BoardText& text, bool spaceFix)
{
    const QString& units = text.units();
    QString display(units.size(), Qt::Uninitialized);
    char16_t* const begin = Units(display);
    char16_t* out = begin;
    bool afterCR = false;  // the last character written was a CR made LF
    for (QChar ch : units) {
        char16_t unit = ch.unicode();
        if (unit == kByteOrderMark)
            continue;
        if (spaceFix && unit == BoardText::kGlyphSpace)
            unit = u' ';
        if (unit == kLF && afterCR) {
            afterCR = false;
            continue;
        }
        afterCR = unit == kCR;
        *out++ = afterCR ? kLF : unit;
    }
    display.truncate(out - begin);
    return display;
}

BoardText toASCspace(const BoardText& text)
{
    QString units = text.units();
    return BoardText(units.replace(QChar(BoardText::kGlyphSpace), QChar(u' ')));
}

QByteArray U8toASCII(const QString& text)
{
    return U16toASCII(U8toIJPK(text), false);
}

} // namespace IJPKModule
