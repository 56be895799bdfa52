/*
 * Sorts a line's strings by whether the token right before them is the word INPUT. Both functions
 * read the line into tokens and leave out empty strings, so a string goes to one list at most.
 */
#include "boardtext/inputprompts.h"

#include "boardtext/linetokens.h"

namespace IJPKModule {
namespace {

// A string's text: up to its closing quote, or to the line's end.
QByteArray StringText(QStringView line, const LineToken& string)
{
    // A lone quote at the line's end is one unit long and must not count as its own closing quote,
    // or the length would be -1.
    const bool closed = string.end - string.start >= 2 && line[string.end - 1] == u'"';
    return line.sliced(string.start + 1, string.end - string.start - (closed ? 2 : 1)).toLatin1();
}

bool IsInput(QStringView line, const LineToken& token)
{
    return token.kind == LineToken::Word && TokenSpells(line, token, u"INPUT");
}

} // namespace

QByteArrayList InputPrompts(QStringView line)
{
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    QByteArrayList prompts;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (!IsInput(line, tokens[at]))
            continue;
        // Only the very next token can be the prompt: INPUT "",A adds nothing, while INPUT A adds
        // "?".
        if (at + 1 == tokens.size() || tokens[at + 1].kind != LineToken::String) {
            prompts << QByteArrayLiteral("?");
            continue;
        }
        if (const QByteArray prompt = StringText(line, tokens[at + 1]); !prompt.isEmpty())
            prompts << prompt;
    }
    return prompts;
}

QByteArrayList OtherStrings(QStringView line)
{
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    QByteArrayList strings;
    for (qsizetype at = 0; at < tokens.size(); ++at) {
        if (tokens[at].kind != LineToken::String || (at > 0 && IsInput(line, tokens[at - 1])))
            continue;
        if (const QByteArray text = StringText(line, tokens[at]); !text.isEmpty())
            strings << text;
    }
    return strings;
}

} // namespace IJPKModule
