#include "boardtext/ijpkmodule.h"

#include "app/appmodule.h"
#include "boardtext/ijpktables.h"
#include "boardtext/zentohan.h"

namespace IJPKModule {
namespace {

constexpr char16_t kLF = BoardText::kLineEnd;
constexpr char16_t kCR = 13;
constexpr char16_t kQuestionMark = 63;
constexpr char16_t kByteOrderMark = 0xFEFF;

enum class Place { Code, String, Comment };

// Whether ch is the ASCII letter lower in either case.
constexpr bool IsLetterAnyCase(char16_t ch, char lower) { return (ch | 0x20) == lower; }

// The place after reading the character at text[i], with the two after it in view.
template <typename Char>
Place PlaceAt(Place place, const Char* text, qsizetype i, qsizetype size)
{
    const char16_t ch = text[i];
    if (ch == u'"')
        return place == Place::Code ? Place::String : Place::Code;
    if (ch == u'\'')
        return Place::Comment;
    if (IsLetterAnyCase(ch, 'r') && i + 2 < size && IsLetterAnyCase(text[i + 1], 'e') && IsLetterAnyCase(text[i + 2], 'm'))
        return Place::Comment;
    return place;
}

// Printable ASCII stands as itself, every other code as its glyph.
constexpr char16_t GlyphOrPrintable(int code)
{
    return code >= 32 && code < 128 ? char16_t(code) : char16_t(code + BoardText::kGlyphOffset);
}

// A control code in code stands as itself.
constexpr bool IsPlainControl(char16_t ch, Place place) { return ch < 32 && place == Place::Code; }

QString& FixSpaces(QString& units)
{
    units.replace(QChar(BoardText::kGlyphSpace), QChar(u' '));
    return units;
}

char16_t* Units(QString& text) { return reinterpret_cast<char16_t*>(text.data()); }

} // namespace

BoardText U8toIJPK(const QString& text)
{
    // Line ends and full-width folding first, since the places in the line are
    // read from the folded characters.
    QString units = ZenToHanWithLF(text);
    char16_t* const begin = Units(units);
    const qsizetype size = units.size();

    // Each unit replaces its character in place; the characters ahead are still unread.
    Place place = Place::Code;
    for (qsizetype i = 0; i < size; ++i) {
        place = PlaceAt(place, begin, i, size);
        const char16_t ch = begin[i];
        if (ch == kLF) {
            place = Place::Code;
            continue;
        }
        if (IsPlainControl(ch, place))
            continue;
        const int code = BoardCode(ch);
        begin[i] = code == kNoBoardCode ? kQuestionMark : GlyphOrPrintable(code);
    }
    return BoardText(std::move(units));
}

BoardText ASCIItoIJPK(const QByteArray& bytes, bool spaceFix)
{
    const bool crlfInput = bytes.contains(AppModule::gCR + AppModule::gLF);
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    QString units(size, Qt::Uninitialized);
    char16_t* const begin = Units(units);
    char16_t* out = begin;
    Place place = Place::Code;
    for (qsizetype i = 0; i < size; ++i) {
        place = PlaceAt(place, in, i, size);
        const uchar b = in[i];
        const bool lineEnd = crlfInput ? (b == kCR && i + 1 < size && in[i + 1] == kLF)
                                       : (b == kCR || b == kLF);
        if (lineEnd) {
            *out++ = kLF;
            place = Place::Code;
            if (crlfInput)
                ++i;
            continue;
        }
        *out++ = IsPlainControl(b, place) ? b : GlyphOrPrintable(b);
    }
    units.truncate(out - begin);
    if (spaceFix)
        FixSpaces(units);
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
    return BoardText(FixSpaces(units));
}

QByteArray U8toASCII(const QString& text)
{
    return U16toASCII(U8toIJPK(text), false);
}

} // namespace IJPKModule
