#include "boardtext/readalikerewrites.h"

#include <QVarLengthArray>

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

namespace IJPKModule {
namespace {

// The tokens of a line as the board reads them: numbers by their value,
// everything else by its text.
struct LineReading {
    struct Token {
        LineToken::Kind kind = LineToken::Sign;
        QStringView text;  // empty for a number
        std::optional<quint64> written;
        qint64 line = 0;
        bool operator==(const Token&) const = default;
    };
    QList<Token> tokens;
    bool operator==(const LineReading&) const = default;
};

LineReading ReadingOf(QStringView line, const QList<LineToken>& tokens)
{
    LineReading reading;
    reading.tokens.reserve(tokens.size());
    for (const LineToken& token : tokens) {
        if (token.number)
            reading.tokens.append({token.kind, {}, token.number->written, token.number->line});
        else
            reading.tokens.append({token.kind, line.sliced(token.start, token.end - token.start), {}, 0});
    }
    return reading;
}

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

bool MayTakeInADigit(QStringView line, const LineToken& token)
{
    switch (token.kind) {
    case LineToken::Number:
    case LineToken::Label:
        return true;
    case LineToken::Sign:
        return line[token.start] == u'#' || line[token.start] == u'`';
    case LineToken::Variable:
        return (line[token.start].unicode() | 0x20) == u'i';
    default:
        return false;
    }
}

namespace {

// One pass of RewriteReadingAlike: each rewrite where the line, with those
// kept before it and as it stands after it, still reads as it did.
QList<qsizetype> RewriteOnce(QStringView line, const QList<LineToken>& tokens, const QList<NumberRewrite>& rewrites,
                             QString& out)
{
    std::optional<LineReading> before;
    const auto readsAsLine = [&](QStringView text) {
        if (!before)
            before = ReadingOf(line, tokens);
        QList<LineToken> textTokens;
        ReadLineTokens(text, textTokens);
        return ReadingOf(text, textTokens) == *before;
    };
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

} // namespace

QList<qsizetype> RewriteReadingAlike(QStringView line, const QList<LineToken>& tokens,
                                     const QList<NumberRewrite>& rewrites, QString& out)
{
    const qsizetype lineStart = out.size();
    QList<qsizetype> left = RewriteOnce(line, tokens, rewrites, out);
    // A number left as written for what stood next to it may go once that
    // is written anew ("`120" to hexadecimal: `1 before 20 would read as
    // #120, before #14 it reads as #1), so the line is written again while a
    // pass leaves one next to one it wrote anew: then the result, written
    // once more, stays as it is.
    const auto nextToRewritten = [](QStringView text, const QList<NumberRewrite>& tried,
                                    const QList<qsizetype>& leftOut) {
        for (const qsizetype i : leftOut) {
            const bool before = i > 0 && !leftOut.contains(i - 1)
                                && SkipBlanks(text, tried[i - 1].number.textEnd) == tried[i].start;
            const bool after = i + 1 < tried.size() && !leftOut.contains(i + 1)
                               && SkipBlanks(text, tried[i].number.textEnd) == tried[i + 1].start;
            if (before || after)
                return true;
        }
        return false;
    };
    if (left.isEmpty() || left.size() == rewrites.size() || !nextToRewritten(line, rewrites, left))
        return left;
    // The indexes, in `rewrites`, of the rewrites a pass was given, and the
    // line that pass read.
    QList<qsizetype> given(rewrites.size());
    std::iota(given.begin(), given.end(), 0);
    QList<NumberRewrite> tried = rewrites;
    QString read = line.toString();
    QString written = out.sliced(lineStart);
    out.truncate(lineStart);
    do {
        // Where each rewrite left stands in the line as written now.
        qsizetype shift = 0;
        qsizetype next = 0;
        QList<NumberRewrite> lefts;
        QList<qsizetype> leftGiven;
        for (qsizetype i = 0; i < tried.size(); ++i) {
            if (next < left.size() && left[next] == i) {
                NumberRewrite moved = tried[i];
                moved.start += shift;
                lefts << moved;
                leftGiven << given[i];
                ++next;
            } else {
                shift += qsizetype(tried[i].text.view().size()) - (tried[i].number.textEnd - tried[i].start);
            }
        }
        QList<LineToken> writtenTokens;
        ReadLineTokens(written, writtenTokens);
        // Each is read anew where it now stands, as is what stands before
        // it (the line reads as it did: each is a number there still).
        for (NumberRewrite& rewrite : lefts) {
            const auto token = std::find_if(writtenTokens.cbegin(), writtenTokens.cend(),
                                            [&](const LineToken& number) { return number.start == rewrite.start; });
            Q_ASSERT(token != writtenTokens.cend() && token->number);
            rewrite.number = *token->number;
            rewrite.mayTakeInADigit =
                token != writtenTokens.cbegin() && MayTakeInADigit(written, *std::prev(token));
        }
        QString rewritten;
        left = RewriteOnce(written, writtenTokens, lefts, rewritten);
        read = std::exchange(written, rewritten);
        tried = lefts;
        given = leftGiven;
    } while (!left.isEmpty() && left.size() < tried.size() && nextToRewritten(read, tried, left));
    out += written;
    QList<qsizetype> leftInRewrites;
    for (const qsizetype i : left)
        leftInRewrites << given[i];
    return leftInRewrites;
}

} // namespace IJPKModule
