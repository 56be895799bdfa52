#include "boardtext/numberrewriting.h"

#include "boardtext/boardlabels.h"
#include "boardtext/ijpkmodule.h"

#include <algorithm>
#include <utility>

namespace IJPKModule {
namespace {

// Whether the number at `start` may be part of the label a reference lands
// on: the board matches a label line's label against the characters after
// the reference's "@" as written, so with the label line "@A+1" the 1 of
// "?@A+1" belongs to the label, and "?@A+#1" would land elsewhere or nowhere.
bool MayBeInALabel(QStringView line, qsizetype referenceAt, qsizetype start, const LabelsBeyondNames& labels)
{
    const QStringView between = line.sliced(referenceAt + 1, start - referenceAt - 1);
    return labels.someRunsOnFrom(between)
        && std::none_of(between.begin(), between.end(), [](QChar unit) { return EndsLabel(unit.unicode()); });
}

} // namespace

NumberRewriting::NumberRewriting(int mode, LabelsBeyondNames labels) : mMode(mode), mLabels(std::move(labels)) {}

void NumberRewriting::convert(QStringView line, qsizetype from, qsizetype to, QString& out, QList<LeftNumber>& left)
{
    ReadLineTokens(line, mTokens);
    // Other runs than the one from the line's start read otherwise only
    // where a label statement or a label's name holds an ELSE.
    const bool otherRuns = line.contains(u'@');
    if (otherRuns)
        ReadLineStretches(line, mStretches);
    mRewrites.clear();
    qsizetype referenceAt = -1;
    bool restAsWritten = false;
    for (qsizetype index = 0; index < mTokens.size(); ++index) {
        const LineToken& token = mTokens[index];
        if (token.kind == LineToken::Label && !restAsWritten) {
            referenceAt = token.start;
            restAsWritten = !mLabels.isEmpty()
                            && mLabels.someLandsBeyond(line.sliced(token.start + 1), token.end - token.start - 1);
        }
        if (!token.number || token.end <= from || token.start >= to)
            continue;
        const QStringView number = line.sliced(token.start, token.end - token.start);
        const std::optional<WrittenNumber> written = NumberIn(*token.number, mMode);
        if (!written) {
            left.append({token.start, token.end, LeftNumber::TooLarge});
        } else if (QLatin1StringView(written->view()) == number) {
            continue;
        } else if (token.start < from || token.end > to) {
            left.append({token.start, token.end, LeftNumber::PartlySelected});
        } else if (restAsWritten || (otherRuns && !IsCodeInEveryRun(mStretches, token.start, token.end))
                   || (referenceAt >= 0 && !mLabels.isEmpty() && MayBeInALabel(line, referenceAt, token.start, mLabels))) {
            left.append({token.start, token.end, LeftNumber::ReadDifferently});
        } else {
            const bool mayTakeIn = index > 0 && MayTakeInADigit(line, mTokens[index - 1]);
            mRewrites.append({token.start, *token.number, *written, mayTakeIn});
        }
    }
    for (const qsizetype index : RewriteReadingAlike(line, mTokens, mRewrites, out)) {
        const NumberRewrite& rewrite = mRewrites[index];
        left.append({rewrite.start, rewrite.number.textEnd, LeftNumber::ReadDifferently});
    }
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
    NumberRewriting rewriting(mode, LabelsBeyondNames::Of(units));
    QList<LeftNumber> left; // a whole-text conversion names none
    // Numbers end at a line end, so each line reads on its own.
    qsizetype start = 0;
    while (start <= units.size()) {
        qsizetype end = units.indexOf(u'\n', start);
        if (end < 0)
            end = units.size();
        const QStringView line = QStringView(units).sliced(start, end - start);
        rewriting.convert(line, 0, line.size(), result, left);
        left.clear();
        if (end < units.size())
            result += u'\n';
        start = end + 1;
    }
    return result.toLatin1();
}

} // namespace IJPKModule
