#include "boardtext/inputprompts.h"

#include "boardtext/linetokens.h"

namespace IJPKModule {

QByteArrayList InputPrompts(QStringView line)
{
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    QByteArrayList prompts;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (tokens[at].kind != LineToken::Word || !TokenSpells(line, tokens[at], u"INPUT"))
            continue;
        if (at + 1 == tokens.size() || tokens[at + 1].kind != LineToken::String) {
            prompts << QByteArrayLiteral("?");
            continue;
        }
        // The string runs to its closing quote, or to the line's end.
        const LineToken& string = tokens[at + 1];
        const bool closed = string.end - string.start >= 2 && line[string.end - 1] == u'"';
        const QByteArray prompt = line.sliced(string.start + 1, string.end - string.start - (closed ? 2 : 1)).toLatin1();
        if (!prompt.isEmpty())
            prompts << prompt;
    }
    return prompts;
}

} // namespace IJPKModule
