#include "boardtext/numbernotation.h"

#include "boardtext/boardlabels.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/linestretches.h"
#include "boardtext/readalikerewrites.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace IJPKModule {
namespace {

constexpr char kHexPrefix = '#';
constexpr char kBinaryPrefix = '`';
constexpr char kDigits[] = "0123456789ABCDEF";

// The labels of the program's label lines that hold a unit no name holds,
// without their "@", sorted: only such a label can run on into a number
// after a reference's name ("@A+1", "@A#1"). A line without a number counts
// as well: renumbering makes it a line.
QStringList LabelsBeyondNames(QStringView units)
{
    QStringList labels;
    for (qsizetype at = units.indexOf(u'@'); at >= 0;) {
        const qsizetype lineStart = units.lastIndexOf(u'\n', at) + 1;
        qsizetype lineEnd = units.indexOf(u'\n', at);
        if (lineEnd < 0)
            lineEnd = units.size();
        const QStringView line = units.sliced(lineStart, lineEnd - lineStart);
        const std::optional<TypedLineNumber> typed = ReadTypedLineNumber(line);
        const qsizetype textStart = typed ? typed->textStart : 0;
        if (textStart < line.size() && line[textStart] == u'@') {
            const QStringView label = line.sliced(textStart + 1, LabelDefinitionEnd(line, textStart) - textStart - 1);
            if (!std::all_of(label.begin(), label.end(), [](QChar unit) { return IsLabelNameUnit(unit.unicode()); }))
                labels.append(label.toString());
        }
        at = lineEnd < units.size() ? units.indexOf(u'@', lineEnd) : -1;
    }
    labels.sort();
    return labels;
}

// Whether a label of `labels` (sorted) begins with `text` and runs on past it.
bool SomeLabelRunsOnFrom(const QStringList& labels, QStringView text)
{
    auto found = std::lower_bound(labels.cbegin(), labels.cend(), text,
                                  [](const QString& label, QStringView part) { return QStringView(label) < part; });
    if (found != labels.cend() && QStringView(*found) == text)
        ++found;
    return found != labels.cend() && found->startsWith(text);
}

// Whether the number at `start` may be part of the label a reference lands
// on: the board matches a label line's label against the characters after
// the reference's "@" as written, so with the label line "@A+1" the 1 of
// "?@A+1" belongs to the label, and "?@A+#1" would land elsewhere or nowhere.
bool MayBeInALabel(QStringView line, qsizetype referenceAt, qsizetype start, const QStringList& labels)
{
    const QStringView between = line.sliced(referenceAt + 1, start - referenceAt - 1);
    for (const QChar unit : between) {
        if (unit == u':' || unit == u'\'' || unit == u' ' || unit == u'\t')
            return false;
    }
    return SomeLabelRunsOnFrom(labels, between);
}

// Whether a label of `labels` (sorted) stands at the start of `text` and
// runs on past its first `nameLength` units: a reference there may land on it
// and read on after it, otherwise than its name as written shows.
bool SomeLabelLandsBeyond(const QStringList& labels, QStringView text, qsizetype nameLength)
{
    // A label holds no colon.
    const qsizetype colon = text.indexOf(u':');
    const qsizetype end = colon < 0 ? text.size() : colon;
    for (qsizetype length = nameLength + 1; length <= end; ++length) {
        if (std::binary_search(labels.cbegin(), labels.cend(), text.first(length),
                               [](const auto& a, const auto& b) { return QStringView(a) < QStringView(b); }))
            return true;
    }
    return false;
}

// Appends the line to `out` with its numbers in the notation of mode;
// `labels` are the program's (LabelsBeyondNames); `tokens`, `stretches` and
// `rewrites` are room for the line's tokens, stretches and rewrites.
void ConvertLine(QStringView line, int mode, const QStringList& labels, QList<LineToken>& tokens,
                 LineStretches& stretches, QList<NumberRewrite>& rewrites, QString& out)
{
    ReadLineTokens(line, tokens);
    // Other runs than the one from the line's start read otherwise only
    // where a label statement or a label's name holds an ELSE.
    const bool otherRuns = line.contains(u'@');
    if (otherRuns)
        ReadLineStretches(line, stretches);
    rewrites.clear();
    qsizetype referenceAt = -1;
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        const LineToken& token = tokens[index];
        if (token.kind == LineToken::Label) {
            referenceAt = token.start;
            // What follows such a reference stays as written.
            if (!labels.isEmpty()
                && SomeLabelLandsBeyond(labels, line.sliced(token.start + 1), token.end - token.start - 1))
                break;
        }
        if (!token.number || (otherRuns && !IsCodeInEveryRun(stretches, token.start, token.end)))
            continue;
        if (referenceAt >= 0 && !labels.isEmpty() && MayBeInALabel(line, referenceAt, token.start, labels))
            continue;
        const std::optional<WrittenNumber> written = NumberIn(*token.number, mode);
        if (written && QLatin1StringView(written->view()) != line.sliced(token.start, token.end - token.start)) {
            const bool mayTakeIn = index > 0 && MayTakeInADigit(line, tokens[index - 1]);
            rewrites.append({token.start, *token.number, *written, mayTakeIn});
        }
    }
    RewriteReadingAlike(line, tokens, rewrites, out);
}

} // namespace

bool IsNumberNotation(int mode)
{
    return mode >= kToBinary && mode <= kToShorterHex;
}

template <int kBase>
void WrittenNumber::write(quint64 value, char prefix)
{
    char digits[64];
    int count = 0;
    do {
        digits[count++] = kDigits[value % kBase];
        value /= kBase;
    } while (value != 0);
    mSize = 0;
    if (prefix)
        mText[mSize++] = prefix;
    while (count > 0)
        mText[mSize++] = digits[--count];
}

WrittenNumber::WrittenNumber(quint64 value, NumberNotation notation)
{
    switch (notation) {
    case kToBinary:
        write<2>(value, kBinaryPrefix);
        return;
    case kToDecimal:
        write<10>(value, 0);
        return;
    case kToHex:
        write<16>(value, kHexPrefix);
        return;
    case kToShorterDecimal:
    case kToShorterHex: {
        const WrittenNumber decimal(value, kToDecimal);
        const WrittenNumber hex(value, kToHex);
        const bool hexWins = hex.mSize < decimal.mSize || (hex.mSize == decimal.mSize && notation == kToShorterHex);
        *this = hexWins ? hex : decimal;
        return;
    }
    }
}

std::optional<WrittenNumber> NumberIn(const BoardNumber& number, int mode)
{
    if (!IsNumberNotation(mode) || !number.written)
        return std::nullopt;
    return WrittenNumber(*number.written, NumberNotation(mode));
}

QByteArray ConvertNumType(const QString& text, int mode)
{
    return ConvertNumType(QByteArrayView(U8toASCII(text)), mode);
}

QByteArray ConvertNumType(QByteArrayView bytes, int mode)
{
    if (!IsNumberNotation(mode))
        return bytes.toByteArray();
    const QString units = QString::fromLatin1(bytes);
    QString result;
    result.reserve(units.size() + units.size() / 2);
    // Numbers end at a line end, so each line reads on its own.
    QList<LineToken> tokens;
    LineStretches stretches;
    QList<NumberRewrite> rewrites;
    const QStringList labels = LabelsBeyondNames(units);
    qsizetype start = 0;
    while (start <= units.size()) {
        qsizetype end = units.indexOf(u'\n', start);
        if (end < 0)
            end = units.size();
        ConvertLine(QStringView(units).sliced(start, end - start), mode, labels, tokens, stretches, rewrites, result);
        if (end < units.size())
            result += u'\n';
        start = end + 1;
    }
    return result.toLatin1();
}

} // namespace IJPKModule
