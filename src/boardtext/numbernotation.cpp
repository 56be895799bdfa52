#include "boardtext/numbernotation.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/linestretches.h"
#include "boardtext/readalikerewrites.h"

#include <QList>

namespace IJPKModule {
namespace {

constexpr char kHexPrefix = '#';
constexpr char kBinaryPrefix = '`';
constexpr char kDigits[] = "0123456789ABCDEF";

// Appends the line to `out` with its numbers in the notation of mode;
// `tokens`, `stretches` and `rewrites` are room for the line's tokens,
// stretches and rewrites.
void ConvertLine(QStringView line, int mode, QList<LineToken>& tokens, LineStretches& stretches,
                 QList<NumberRewrite>& rewrites, QString& out)
{
    ReadLineTokens(line, tokens);
    // Other runs than the one from the line's start read otherwise only
    // where a label statement or a label's name holds an ELSE.
    const bool otherRuns = line.contains(u'@');
    if (otherRuns)
        ReadLineStretches(line, stretches);
    rewrites.clear();
    for (qsizetype index = 0; index < tokens.size(); ++index) {
        const LineToken& token = tokens[index];
        if (!token.number || (otherRuns && !IsCodeInEveryRun(stretches, token.start, token.end)))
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
    qsizetype start = 0;
    while (start <= units.size()) {
        qsizetype end = units.indexOf(u'\n', start);
        if (end < 0)
            end = units.size();
        ConvertLine(QStringView(units).sliced(start, end - start), mode, tokens, stretches, rewrites, result);
        if (end < units.size())
            result += u'\n';
        start = end + 1;
    }
    return result.toLatin1();
}

} // namespace IJPKModule
