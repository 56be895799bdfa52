#include "boardtext/ijpkmodule.h"

#include "boardtext/ijpktables.h"
#include "boardtext/linereadings.h"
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

constexpr bool IsControl(char16_t ch) { return ch < 32; }

char16_t* Units(QString& text) { return reinterpret_cast<char16_t*>(text.data()); }

// Gives the control codes of a line that stand in a string or a comment
// their glyphs: in code they stay as themselves. `chars` are the characters
// the line's units were made from, one a unit, read as the board reads the
// line, in every run it may make of it (linereadings.h: a false IF runs on
// after the ELSE behind a label statement after THEN, which prints
// "IF 0 THEN @A ELSE ?\"<code>\""'s string). A CR or LF that stays itself (a
// lone one in bytes with CR LF line ends) ends a line once the text is
// display text, so the reading starts anew after it, as it will then.
void GlyphQuotedControls(QStringView chars, char16_t* units)
{
    const auto isLineEnd = [](char16_t unit) { return unit == kCR || unit == kLF; };
    const auto glyph = [units](const LineToken& token) {
        for (qsizetype i = token.start; i < token.end; ++i) {
            if (IsControl(units[i]))
                units[i] += BoardText::kGlyphOffset;
        }
    };
    // The line end that stays itself after `token` of the run from a line's
    // start, if any.
    const auto lineEndIn = [&](const LineToken& token) {
        for (qsizetype i = token.start; i < token.end; ++i) {
            if (isLineEnd(units[i]))
                return i;
        }
        return qsizetype(-1);
    };
    // Other runs than the one from the line's start read otherwise only
    // where a label statement or a label's name holds an ELSE.
    const bool otherRuns = chars.contains(u'@');
    LineTokenReader reader(chars, 0, true);
    qsizetype from = 0; // where the line under way begins
    for (LineToken token;;) {
        const bool read = reader.next(token);
        const bool stringOrComment = read && (token.kind == LineToken::String || token.kind == LineToken::Comment);
        const qsizetype end = !read ? chars.size() : stringOrComment ? -1 : lineEndIn(token);
        if (!otherRuns && stringOrComment)
            glyph(token);
        if (end < 0)
            continue;
        if (otherRuns) {
            const QStringView line = chars.sliced(from, end - from);
            LineReadings::ForEach(line, [&](const LineToken& lineToken, LineReadings::Mode mode, qsizetype) {
                if (mode == LineReadings::Run
                    && (lineToken.kind == LineToken::String || lineToken.kind == LineToken::Comment))
                    glyph({lineToken.kind, lineToken.word, from + lineToken.start, from + lineToken.end});
            });
        }
        if (!read)
            break;
        from = end + 1;
        reader = LineTokenReader(chars, from, true);
    }
}

} // namespace

BoardText U8toIJPK(const QString& text)
{
    // One pass: line ends and full-width folding, then each folded character
    // takes its unit, a control code as itself. A line that holds a control
    // code is read again at its end: one in a string or a comment takes its
    // glyph. Keywords are read from the folded characters, not from the
    // units: a glyph letter gives the unit of the plain letter, and glyph
    // letters spell no REM.
    QString units(2 * text.size(), Qt::Uninitialized);
    char16_t* const begin = Units(units);
    char16_t* out = begin;
    const auto* in = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype size = text.size();
    qsizetype lineIn = 0;        // where the line began in the text
    char16_t* lineOut = begin;   // and in the units
    bool lineHasControl = false;
    const auto endLine = [&](qsizetype end) {
        if (lineHasControl) {
            QString chars;
            for (qsizetype i = lineIn; i < end; ++i) {
                const FoldedChar folded = ZenToHanChar(in[i]);
                if (folded.count > 0)
                    chars += QChar(folded.first);
                if (folded.count > 1)
                    chars += QChar(folded.second);
            }
            GlyphQuotedControls(chars, lineOut);
        }
        lineHasControl = false;
    };
    const auto append = [&](char16_t ch) {
        if (IsControl(ch)) {
            lineHasControl = true;
            *out++ = ch;
            return;
        }
        const int code = BoardCode(ch);
        *out++ = code == kNoBoardCode ? kQuestionMark : GlyphOrPrintable(code);
    };
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t ch = in[i];
        if (ch == kCR || ch == kLF) {
            endLine(i);
            *out++ = kLF;
            if (ch == kCR && i + 1 < size && in[i + 1] == kLF)
                ++i;
            lineIn = i + 1;
            lineOut = out;
            continue;
        }
        const FoldedChar folded = ZenToHanChar(ch);
        if (folded.count > 0)
            append(folded.first);
        if (folded.count > 1)
            append(folded.second);
    }
    endLine(size);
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
    // A line that holds a control code is read again at its end, from its
    // units, which are its codes: one in a string or a comment takes its
    // glyph.
    char16_t* lineOut = begin;
    bool lineHasControl = false;
    const auto endLine = [&] {
        if (lineHasControl)
            GlyphQuotedControls(QStringView(lineOut, out), lineOut);
        lineHasControl = false;
    };
    for (qsizetype i = 0; i < size; ++i) {
        const uchar b = in[i];
        const bool lineEnd = crlfInput ? (b == kCR && i + 1 < size && in[i + 1] == kLF)
                                       : (b == kCR || b == kLF);
        if (lineEnd) {
            endLine();
            *out++ = kLF;
            if (crlfInput)
                ++i;
            lineOut = out;
            continue;
        }
        lineHasControl = lineHasControl || IsControl(b);
        *out++ = IsControl(b) ? b : GlyphOrPrintable(b);
    }
    endLine();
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
