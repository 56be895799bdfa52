#include "microbit/microbitlabelstatements.h"

#include "boardtext/linetokens.h"
#include "microbit/microbittokens.h"

#include <span>

namespace MicroBitModule {
namespace {

using RegModule::SyntaxToken;

// The tokens of one line, without its line end, as the board runs them.
void SplitLine(std::span<const SyntaxToken> tokens, QList<SyntaxToken>& split, QList<IJPKModule::LineToken>& read)
{
    QString text;
    for (const SyntaxToken& token : tokens)
        text += TokenText(token.data);
    QList<SyntaxToken> rest(tokens.begin(), tokens.end());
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
        // Cut where the colon stands, the tokeniser reads the rest as code:
        // a number after the colon stays a number, not a line's.
        const qsizetype colonPosition = holder.position + (colon - at);
        QList<SyntaxToken> code = RegModule::SyntaxTokens(1, text.sliced(colon));
        for (SyntaxToken& token : code)
            token.position += colonPosition - 1;
        rest = std::move(code);
        restStart = colon;
    }
    split.append(rest);
}

} // namespace

QList<SyntaxToken> SplitAtLabelStatementEnds(const QList<SyntaxToken>& tokens)
{
    QList<SyntaxToken> split;
    split.reserve(tokens.size());
    QList<IJPKModule::LineToken> read;
    qsizetype lineStart = 0;
    for (qsizetype end = 0; end <= tokens.size(); ++end) {
        const bool lineEnds = end == tokens.size() || IsLineEnd(tokens[end].type, tokens[end].data);
        if (!lineEnds)
            continue;
        SplitLine(std::span(tokens.constData() + lineStart, end - lineStart), split, read);
        if (end < tokens.size())
            split.append(tokens[end]);
        lineStart = end + 1;
    }
    return split;
}

} // namespace MicroBitModule
