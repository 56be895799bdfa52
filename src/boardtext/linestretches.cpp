#include "boardtext/linestretches.h"

#include "boardtext/boardlabels.h"
#include "boardtext/boardnumber.h"
#include "boardtext/linereadings.h"
#include "boardtext/unitvectors.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <string_view>

namespace IJPKModule {
namespace {

// Whether the unit is the glyph of a code from 32 to 127.
constexpr bool IsGlyphOfCode(char16_t unit)
{
    return char16_t(unit - 0x120) < 0x60;
}

// Where the text a line stores begins.
qsizetype TextStart(QStringView codes)
{
    // Most lines: decimal digits, one blank and the text.
    qsizetype digits = 0;
    while (digits < codes.size() && codes[digits] >= u'0' && codes[digits] <= u'9')
        ++digits;
    if (digits > 0 && digits + 1 < codes.size() && codes[digits] == kBlank && !IsBlank(codes[digits + 1])
        && !(codes[digits + 1] >= u'0' && codes[digits + 1] <= u'9'))
        return digits + 1;
    const std::optional<TypedLineNumber> number = ReadTypedLineNumber(codes);
    return number ? number->textStart : SkipBlanks(codes, 0);
}

constexpr char16_t Folded(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 0x20) : unit;
}

// Whether the units before `end` (blanks before it left out) spell `word`
// (in lower case) with no blank inside, all of them from `from` on.
bool EndsWithWord(const char16_t* units, qsizetype from, qsizetype end, std::u16string_view word)
{
    while (end > from && IsBlank(units[end - 1]))
        --end;
    const auto size = qsizetype(word.size());
    if (end - from < size)
        return false;
    for (qsizetype k = 0; k < size; ++k) {
        if (Folded(units[end - size + k]) != word[size_t(k)])
            return false;
    }
    return true;
}

// Whether a false IF's search for ELSE, which reads the letters of a
// reference's name (from `at` to `end`) as keywords, may find an ELSE in it:
// where the name holds one, or ends with its beginning and letters follow
// after blanks.
bool MaySpellElse(const char16_t* units, qsizetype size, qsizetype at, qsizetype end)
{
    constexpr std::u16string_view kElse = u"else";
    for (qsizetype from = at; from < end; ++from) {
        if (Folded(units[from]) != u'e')
            continue;
        qsizetype matched = 0;
        while (matched < 4 && from + matched < end && Folded(units[from + matched]) == kElse[size_t(matched)])
            ++matched;
        if (matched == 4)
            return true;
        if (matched > 0 && from + matched == end) {
            qsizetype next = end;
            while (next < size && IsBlank(units[next]))
                ++next;
            if (next > end && next < size && IsAsciiLetter(units[next]))
                return true;
        }
    }
    return false;
}

// Adds the stretch, joined to the last where they are of one kind.
inline void Add(LineStretches& read, LineStretch::Kind kind, qsizetype start, qsizetype end)
{
    if (start >= end)
        return;
    if (!read.stretches.empty() && read.stretches.back().kind == kind && read.stretches.back().end == start) {
        read.stretches.back().end = end;
        return;
    }
    read.stretches.push_back({kind, start, end});
}

// How one pass reads a unit of code below 128: most units only stand there;
// a quote, an apostrophe and "@" turn the reading; an M may end REM. The
// same entry holds what turns a letter of the other case into the case
// asked for, so that one look reads the unit and writes it out.
enum UnitClass : char16_t { Stands = 0, Turns = 0x100, M = 0x200, ClassBits = 0x300 };

constexpr std::array<char16_t, 128> MakeUnits(char16_t otherA)
{
    std::array<char16_t, 128> units{};
    for (char16_t unit = otherA; unit < otherA + 26; ++unit)
        units[unit] = 0x20;
    units['"'] = units['\''] = units['@'] = Turns;
    units['M'] |= M;
    units['m'] |= M;
    return units;
}

constexpr std::array<char16_t, 128> kUnitsToUpper = MakeUnits(u'a');
constexpr std::array<char16_t, 128> kUnitsToLower = MakeUnits(u'A');

// Whether the signs stand before a value: "@" refers to a label there.
constexpr std::array<bool, 128> MakeSignsBeforeValues()
{
    std::array<bool, 128> before{};
    for (const char sign : std::string_view("=+-*/%(,;<>&|^?[!~"))
        before[size_t(sign)] = true;
    return before;
}

constexpr std::array<bool, 128> kSignsBeforeValues = MakeSignsBeforeValues();

bool BeforeValue(char16_t unit)
{
    return unit < 128 && kSignsBeforeValues[unit];
}

// Where the last unit but a blank before `at` stands, from `from` on; -1 for
// none.
qsizetype LastBefore(const char16_t* units, qsizetype from, qsizetype at)
{
    while (at > from && IsBlank(units[at - 1]))
        --at;
    return at > from ? at - 1 : -1;
}

// REM, read back from the M at `at`: where its R stands, blanks between its
// letters or not, all of them from `from` on; -1 where no R and E stand
// before the M.
qsizetype RemBefore(const char16_t* units, qsizetype from, qsizetype at)
{
    const qsizetype e = LastBefore(units, from, at);
    if (e < 0 || (units[e] | 0x20) != u'e')
        return -1;
    const qsizetype r = LastBefore(units, from, e);
    return r >= 0 && (units[r] | 0x20) == u'r' ? r : -1;
}

// Whether I and F stand together (blanks between them or not) in the code
// of the stretches before `at`: an IF may stand there.
bool IfBefore(const char16_t* units, const LineStretches& read, qsizetype at)
{
    for (const LineStretch& stretch : read.stretches) {
        if (stretch.start >= at)
            break;
        if (stretch.kind != LineStretch::Code)
            continue;
        for (qsizetype f = stretch.start; f < qMin(stretch.end, at); ++f) {
            if ((units[f] | 0x20) != u'f')
                continue;
            const qsizetype i = LastBefore(units, stretch.start, f);
            if (i >= 0 && (units[i] | 0x20) == u'i')
                return true;
        }
    }
    return false;
}

// Where a lane holds a unit that turns the reading (a quote, an apostrophe,
// "@"), may end REM (an M) or is no code below 128: those are read one by one.
inline EightMask LanesToRead(Eight eight)
{
    return LanesFrom128(eight) | (eight == u'"') | (eight == u'\'') | (eight == u'@') | ((eight | 0x20) == u'm');
}

// Writes the text of a comment after REM, from `from` to `to`, as code but
// for what stands between quotes or after an apostrophe; false where a
// glyph of a code stands in it, which only the reading in full reads.
bool WriteRemText(const char16_t* units, qsizetype from, qsizetype to, char16_t* out, bool upper)
{
    const char16_t otherA = upper ? u'a' : u'A';
    bool quoted = false;
    for (qsizetype at = from; at < to; ++at) {
        // Eight at a time up to the next quote, apostrophe or glyph; the
        // lanes from that one on are written anew as they are read.
        for (; at + kEightLanes <= to; at += kEightLanes) {
            const Eight eight = EightFrom(units + at);
            const EightMask toRead = quoted ? (eight == u'"') | GlyphLanes(eight)
                                            : (eight == u'"') | (eight == u'\'') | GlyphLanes(eight);
            WriteEight(out + at, quoted ? eight : TurnEight(eight, otherA));
            const int stop = FirstLane(toRead);
            if (stop < kEightLanes) {
                at += stop;
                break;
            }
        }
        if (at == to)
            return true;
        const char16_t unit = units[at];
        if (IsGlyphOfCode(unit))
            return false;
        if (unit == u'\'' && !quoted) {
            if (std::any_of(units + at, units + to, IsGlyphOfCode))
                return false;
            std::copy(units + at, units + to, out + at);
            return true;
        }
        if (unit == u'"')
            quoted = !quoted;
        out[at] = quoted || unit == u'"' || char16_t(unit - otherA) >= 26 ? unit : char16_t(unit ^ 0x20);
    }
    return true;
}

// Reads the line in one pass where its form leaves no doubt how every
// reading reads it, and false where it does not. Such a line holds no "@"
// but where the text it stores begins (the label it begins with, whose
// statement no IF before it can search through) and as a reference right
// after an operator or a jump word; a reference's name spells no ELSE that
// a false IF's search could find; and any REM in it stands where a token
// surely begins (after anything but a letter: no other word begins with
// REM). "'" and '"' in code then always begin a comment and a string (no
// keyword or number holds them), so every reading reads the line as the
// run from its start does.
template <bool kCopy>
bool ReadInOnePass(QStringView codes, LineStretches& read, const LineCopy& copy)
{
    const auto* units = reinterpret_cast<const char16_t*>(codes.data());
    char16_t* const out = copy.out;
    const char16_t* const table = copy.upper ? kUnitsToUpper.data() : kUnitsToLower.data();
    const char16_t otherA = copy.upper ? u'a' : u'A';
    const auto copyAsWritten = [&](qsizetype from, qsizetype to) {
        if constexpr (kCopy)
            std::copy(units + from, units + to, out + from);
    };
    // Text read as written to its end, but where a glyph stands in it.
    const auto readAsWritten = [&](qsizetype from, qsizetype to) {
        qsizetype at = from;
        for (; at + kEightLanes <= to; at += kEightLanes) {
            if (AnyLane(GlyphLanes(EightFrom(units + at))))
                return false;
        }
        if (std::any_of(units + at, units + to, IsGlyphOfCode))
            return false;
        copyAsWritten(from, to);
        return true;
    };
    const auto copyLabel = [&](qsizetype from, qsizetype to) {
        if constexpr (kCopy) {
            if (!copy.labels) {
                copyAsWritten(from, to);
                return;
            }
            qsizetype at = from;
            for (; at + kEightLanes <= to; at += kEightLanes)
                WriteEight(out + at, TurnEight(EightFrom(units + at), otherA));
            for (; at < to; ++at)
                out[at] = units[at] < 128 ? units[at] ^ (table[units[at]] & 0xFF) : units[at];
        }
    };
    const qsizetype size = codes.size();
    qsizetype textStart = -1;
    bool afterName = false; // a reference's name ends where the code under way begins
    for (qsizetype codeStart = 0;;) {
        // The code up to what turns the reading, REM looked for.
        qsizetype at = codeStart;
        for (; at < size; ++at) {
            for (; at + kEightLanes <= size; at += kEightLanes) {
                const Eight eight = EightFrom(units + at);
                // The lanes from one read one by one on are written anew as
                // they are read.
                if constexpr (kCopy)
                    WriteEight(out + at, TurnEight(eight, otherA));
                const int toRead = FirstLane(LanesToRead(eight));
                if (toRead < kEightLanes) {
                    at += toRead;
                    break;
                }
            }
            if (at == size)
                break;
            const char16_t unit = units[at];
            if (unit >= 128) {
                // A glyph of a code from 32 to 127 is read as the code, in full.
                if (IsGlyphOfCode(unit))
                    return false;
                if constexpr (kCopy)
                    out[at] = unit;
                continue;
            }
            const char16_t entry = table[unit];
            if constexpr (kCopy)
                out[at] = unit ^ (entry & 0xFF);
            if (!(entry & ClassBits))
                continue;
            if (entry & Turns)
                break;
            const qsizetype r = RemBefore(units, codeStart, at);
            if (r < 0)
                continue;
            const qsizetype before = LastBefore(units, 0, r);
            if ((before >= codeStart || (before >= 0 && afterName)) && IsAsciiLetter(units[before]))
                return false;
            bool textRead = false;
            if constexpr (kCopy)
                textRead = copy.remText ? WriteRemText(units, at + 1, size, out, copy.upper) : readAsWritten(at + 1, size);
            else
                textRead = readAsWritten(at + 1, size);
            if (!textRead)
                return false;
            Add(read, LineStretch::Code, codeStart, at + 1);
            Add(read, LineStretch::Comment, at + 1, size);
            read.afterRem = true;
            return true;
        }
        Add(read, LineStretch::Code, codeStart, at);
        if (at == size)
            return true;
        const qsizetype lastUnit = LastBefore(units, codeStart, at);
        const char16_t unit = units[at];
        if (unit == u'"') {
            qsizetype end = at + 1;
            for (;; ++end) {
                for (; end + kEightLanes <= size; end += kEightLanes) {
                    const Eight eight = EightFrom(units + end);
                    const int stop = FirstLane((eight == u'"') | GlyphLanes(eight));
                    if (stop < kEightLanes) {
                        end += stop;
                        break;
                    }
                }
                if (end >= size || units[end] == u'"')
                    break;
                if (IsGlyphOfCode(units[end]))
                    return false;
            }
            end = qMin(end + 1, size);
            Add(read, LineStretch::String, at, end);
            copyAsWritten(at, end);
            codeStart = end;
            afterName = false;
            continue;
        }
        if (unit == u'\'') {
            if (!readAsWritten(at, size))
                return false;
            Add(read, LineStretch::Comment, at, size);
            return true;
        }
        if (afterName && lastUnit < 0)
            return false;
        if (textStart < 0)
            textStart = TextStart(codes);
        if (at == textStart) {
            read.defined = at;
            read.definedEnd = LabelDefinitionEnd(codes, at);
            const qsizetype colon = codes.indexOf(u':', read.definedEnd);
            const qsizetype end = colon < 0 ? size : colon;
            if (std::any_of(units + at, units + end, [](char16_t unit) { return IsGlyphOfCode(unit); }))
                return false;
            Add(read, LineStretch::Label, at, read.definedEnd);
            Add(read, LineStretch::Skipped, read.definedEnd, end);
            copyLabel(at, read.definedEnd);
            copyAsWritten(read.definedEnd, end);
            codeStart = end;
            afterName = false;
            continue;
        }
        const char16_t previous = lastUnit < 0 ? 0 : units[lastUnit];
        const bool afterJump = IsAsciiLetter(previous)
                               && (EndsWithWord(units, codeStart, at, u"goto")
                                   || EndsWithWord(units, codeStart, at, u"gosub")
                                   || EndsWithWord(units, codeStart, at, u"gsb"));
        if (!BeforeValue(previous) && !afterJump)
            return false;
        const qsizetype end = LabelNameEnd(codes, at);
        if (std::any_of(units + at, units + end, [](char16_t unit) { return IsGlyphOfCode(unit); })
            || (MaySpellElse(units, size, at, end) && IfBefore(units, read, at)))
            return false;
        Add(read, LineStretch::Label, at, end);
        copyLabel(at, end);
        read.references.push_back(at);
        if (end < size && !EndsLabel(units[end]))
            read.referenceRunsOn = true;
        codeStart = end;
        afterName = true;
    }
}

} // namespace

void ReadLineStretchesInFull(QStringView line, LineStretches& read, LineCopy copy)
{
    read.clear();
    read.glyphs = std::any_of(line.begin(), line.end(), [](QChar unit) { return IsGlyphOfCode(unit.unicode()); });
    QString plain;
    if (read.glyphs) {
        plain.resize(line.size());
        std::transform(line.begin(), line.end(), plain.begin(), [](QChar unit) {
            return IsGlyphOfCode(unit.unicode()) ? QChar(char16_t(unit.unicode() - 0x100)) : unit;
        });
    }
    const QStringView codes = read.glyphs ? QStringView(plain) : line;
    // What the runs read each unit as; what the searches read it as.
    // No token at all stands on a blank between tokens (or on a line of
    // blanks): it is code.
    constexpr char kNoToken = -1;
    QVarLengthArray<char, 256> run(codes.size(), kNoToken);
    QVarLengthArray<char, 256> search(codes.size(), kNoToken);
    const qsizetype textStart = TextStart(codes);
    qsizetype readingFrom = 0; // where the reading under way begins
    qsizetype lastEnd = 0;     // where its last token ends
    LineReadings::ForEach(codes, [&](const LineToken& token, LineReadings::Mode mode, qsizetype from) {
        char* const kinds = mode == LineReadings::Run ? run.data() : search.data();
        const auto mark = [kinds](qsizetype from, qsizetype to, LineStretch::Kind kind) {
            for (qsizetype at = from; at < to; ++at)
                kinds[at] = std::max(kinds[at], char(kind));
        };
        // The blanks between a reading's tokens are code.
        if (from != readingFrom) {
            readingFrom = from;
            lastEnd = from;
        }
        if (SkipBlanks(codes, lastEnd) == token.start)
            mark(lastEnd, token.start, LineStretch::Code);
        lastEnd = token.end;
        switch (token.kind) {
        case LineToken::String:
            mark(token.start, token.end, LineStretch::String);
            return;
        case LineToken::Comment:
            if (codes[token.start] == u'\'') {
                mark(token.start, token.end, LineStretch::Comment);
            } else {
                const qsizetype text = ReadBoardKeyword(codes, token.start)->end;
                mark(token.start, text, LineStretch::Code);
                mark(text, token.end, LineStretch::Comment);
                read.afterRem = read.afterRem || mode == LineReadings::Run;
            }
            return;
        case LineToken::Label:
            mark(token.start, token.end, LineStretch::Label);
            read.references.push_back(token.start);
            if (token.end < codes.size() && !EndsLabel(codes[token.end].unicode()))
                read.referenceRunsOn = true;
            return;
        case LineToken::LabelStatement:
            mark(token.start, token.end, LineStretch::Skipped);
            if (token.start == textStart) {
                read.defined = token.start;
                read.definedEnd = LabelDefinitionEnd(codes, token.start);
                mark(read.defined, read.definedEnd, LineStretch::Label);
            }
            return;
        default:
            mark(token.start, token.end, LineStretch::Code);
            return;
        }
    });
    for (qsizetype at = 0; at < codes.size(); ++at) {
        const char kind = run[at] > LineStretch::Skipped ? run[at] : std::max(run[at], search[at]);
        Add(read, kind == kNoToken ? LineStretch::Code : LineStretch::Kind(kind), at, at + 1);
    }
    // Each reference once, though more than one run reads it.
    std::sort(read.references.begin(), read.references.end());
    read.references.erase(std::unique(read.references.begin(), read.references.end()), read.references.end());
    if (!copy.out)
        return;
    const char16_t* const table = copy.upper ? kUnitsToUpper.data() : kUnitsToLower.data();
    for (const LineStretch& stretch : read.stretches) {
        const bool turned = stretch.kind == LineStretch::Code || (stretch.kind == LineStretch::Label && copy.labels);
        for (qsizetype at = stretch.start; at < stretch.end; ++at) {
            const char16_t unit = codes[at].unicode();
            copy.out[at] = turned && unit < 128 ? unit ^ (table[unit] & 0xFF) : unit;
        }
        if (copy.remText && read.afterRem && stretch.kind == LineStretch::Comment && codes[stretch.start] != u'\'')
            WriteRemText(codes.utf16(), stretch.start, stretch.end, copy.out, copy.upper);
    }
}

bool IsCodeInEveryRun(const LineStretches& read, qsizetype start, qsizetype end)
{
    for (const LineStretch& stretch : read.stretches) {
        if (stretch.end > start && stretch.start < end && stretch.kind != LineStretch::Code)
            return false;
    }
    return true;
}

bool HoldsText(const LineStretches& read, qsizetype start, qsizetype end)
{
    for (const LineStretch& stretch : read.stretches) {
        if (stretch.end > start && stretch.start < end
            && (stretch.kind == LineStretch::String || stretch.kind == LineStretch::Comment))
            return true;
    }
    return false;
}

void ReadLineStretches(QStringView line, LineStretches& read, LineCopy copy)
{
    read.clear();
    const bool readInOnePass =
        copy.out ? ReadInOnePass<true>(line, read, copy) : ReadInOnePass<false>(line, read, copy);
    if (!readInOnePass)
        ReadLineStretchesInFull(line, read, copy);
}

} // namespace IJPKModule
