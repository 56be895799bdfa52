#include "microbit/microbitboardlines.h"

#include "boardtext/boardnumber.h"
#include "boardtext/linetokens.h"
#include "microbit/microbittokens.h"

#include <span>

namespace MicroBitModule {
namespace {

using RegModule::SyntaxToken;

// The tokens of the code in `text` from `from` on, as the tokeniser reads
// it there; `position` is where `from` stands in the program, counted from 1.
QList<SyntaxToken> CodeFrom(const QString& text, qsizetype from, qsizetype position)
{
    QList<SyntaxToken> code = RegModule::SyntaxTokens(1, text.sliced(from));
    for (SyntaxToken& token : code)
        token.position += position - 1;
    return code;
}

// A number that the line begins with, and no blank follows, becomes the
// line's number, with the code after it ("30@A" is line 30 and a label).
void ReadLineNumber(const QString& text, QList<SyntaxToken>& tokens)
{
    qsizetype at = 0;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        SyntaxToken& token = tokens[i];
        const QString data = TokenText(token.data);
        if (token.type == u"SPACE" || token.type == u"EOL") {
            at += data.size();
            continue;
        }
        const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(text);
        if (token.type != u"DEC" || !number || number->numberStart != at || number->numberEnd > at + data.size())
            return;
        token.type = QStringLiteral("LINE");
        if (number->numberEnd == at + data.size())
            return;
        token.data = data.first(number->numberEnd - at);
        const qsizetype position = token.position + token.data.size();
        tokens = tokens.first(i + 1) + CodeFrom(text, number->numberEnd, position);
        return;
    }
}

// The tokens of one line, without its line end, as the board reads them.
void ReadLine(std::span<const SyntaxToken> tokens, QList<SyntaxToken>& split, QList<IJPKModule::LineToken>& read)
{
    QString text;
    for (const SyntaxToken& token : tokens)
        text += TokenText(token.data);
    QList<SyntaxToken> rest(tokens.begin(), tokens.end());
    ReadLineNumber(text, rest);
    if (!text.contains(u'@')) {
        split.append(std::move(rest));
        return;
    }
    IJPKModule::ReadLineTokens(text, read);
    // The tokens still to write begin here in the line's text.
    qsizetype restStart = 0;
    for (const IJPKModule::LineToken& statement : std::as_const(read)) {
        const qsizetype colon = statement.end;
        if (statement.kind != IJPKModule::LineToken::LabelStatement || colon >= text.size())
            continue;
        qsizetype index = 0;
        qsizetype at = restStart;
        while (index < rest.size() && at + TokenText(rest[index].data).size() <= colon)
            at += TokenText(rest[index++].data).size();
        if (index == rest.size())
            break;
        const SyntaxToken& holder = rest[index];
        if (holder.type == u"DELIM" && at == colon)
            continue;
        split.append(rest.first(index));
        if (colon > at)
            split.append({holder.type, holder.position, TokenText(holder.data).first(colon - at)});
        // Read from the colon on, a number after it stays a number, not a
        // line's.
        rest = CodeFrom(text, colon, holder.position + (colon - at));
        restStart = colon;
    }
    split.append(rest);
}

} // namespace

QList<SyntaxToken> AsTheBoardReadsThem(const QList<SyntaxToken>& tokens)
{
    QList<SyntaxToken> split;
    split.reserve(tokens.size());
    QList<IJPKModule::LineToken> read;
    qsizetype lineStart = 0;
    for (qsizetype end = 0; end <= tokens.size(); ++end) {
        const bool lineEnds = end == tokens.size() || IsLineEnd(tokens[end].type, tokens[end].data);
        if (!lineEnds)
            continue;
        ReadLine(std::span(tokens.constData() + lineStart, end - lineStart), split, read);
        if (end < tokens.size())
            split.append(tokens[end]);
        lineStart = end + 1;
    }
    return split;
}

} // namespace MicroBitModule
