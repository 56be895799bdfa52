#include "boardtext/numbernotation.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/labelsbeyondnames.h"
#include "boardtext/linestretches.h"
#include "boardtext/readalikerewrites.h"

#include <QList>

#include <algorithm>

namespace IJPKModule {
namespace {

constexpr char kHexPrefix = '#';
constexpr char kBinaryPrefix = '`';
constexpr char kDigits[] = "0123456789ABCDEF";

// Whether the number at `start` may be part of the label a reference lands
// on: the board matches a label line's label against the characters after
// the reference's "@" as written, so with the label line "@A+1" the 1 of
// "?@A+1" belongs to the label, and "?@A+#1" would land elsewhere or nowhere.
bool MayBeInALabel(QStringView line, qsizetype referenceAt, qsizetype start, const LabelsBeyondNames& labels)
{
    const QStringView between = line.sliced(referenceAt + 1, start - referenceAt - 1);
    return std::none_of(between.begin(), between.end(), [](QChar unit) { return EndsLabel(unit.unicode()); })
        && labels.someRunsOnFrom(between);
}

// Appends the line to `out` with its numbers in the notation of mode;
// `labels` are the program's labels beyond names; `tokens`, `stretches` and
// `rewrites` are room for the line's tokens, stretches and rewrites.
void ConvertLine(QStringView line, int mode, const LabelsBeyondNames& labels, QList<LineToken>& tokens,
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
            if (!labels.isEmpty() && labels.someLandsBeyond(line.sliced(token.start + 1), token.end - token.start - 1))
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
    const LabelsBeyondNames labels = LabelsBeyondNames::Of(units);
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
