#include "boardtext/readalikerewrites.h"

#include <QVarLengthArray>

namespace IJPKModule {
namespace {

// Whether the board reads the new form as the number, and reads on where it
// did: the units after the number (blanks skipped) neither continue the new
// form nor take its last hex digit back, as an L or N after a hex digit does.
// Two units after it settle that.
bool ReadsAsTheNumber(QStringView line, const NumberRewrite& rewrite)
{
    // Most numbers are followed by a sign or a keyword that no number reads
    // on into: the new form, read alone, is the number.
    const qsizetype next = SkipBlanks(line, rewrite.number.textEnd);
    if (next == line.size() || !MayReadOnFromNumber(line[next].unicode()))
        return true;
    qsizetype after = rewrite.number.textEnd;
    for (int unit = 0; unit < 2 && after < line.size(); ++unit)
        after = SkipBlanks(line, after) + 1;
    QVarLengthArray<QChar, 96> form;
    for (const char digit : rewrite.text.view())
        form.append(QLatin1Char(digit));
    form.append(line.constData() + rewrite.number.textEnd, qMin(after, line.size()) - rewrite.number.textEnd);
    const std::optional<BoardNumber> read = ReadBoardNumber(QStringView(form.constData(), form.size()), 0);
    return read && read->textEnd == rewrite.text.view().size() && read->written == rewrite.number.written
        && read->line == rewrite.number.line;
}

} // namespace

QList<qsizetype> RewriteReadingAlike(QStringView line, const QList<NumberRewrite>& rewrites,
                                     const std::function<bool(QStringView)>& readsAsLine, QString& out)
{
    QList<qsizetype> left;
    const qsizetype lineStart = out.size();
    qsizetype done = 0; // of the line
    for (qsizetype i = 0; i < rewrites.size(); ++i) {
        const NumberRewrite& rewrite = rewrites[i];
        out += line.sliced(done, rewrite.start - done);
        bool kept = ReadsAsTheNumber(line, rewrite);
        const char first = rewrite.text.view().front();
        if (kept && rewrite.mayTakeInADigit && first >= '0' && first <= '9') {
            QString tried = out.sliced(lineStart);
            tried += QLatin1StringView(rewrite.text.view());
            tried += line.sliced(rewrite.number.textEnd);
            kept = readsAsLine(tried);
        }
        if (kept) {
            out += QLatin1StringView(rewrite.text.view());
        } else {
            out += line.sliced(rewrite.start, rewrite.number.textEnd - rewrite.start);
            left << i;
        }
        done = rewrite.number.textEnd;
    }
    out += line.sliced(done);
    return left;
}

} // namespace IJPKModule
