#include "boardtext/quietanswers.h"

#include "boardtext/linetokens.h"

namespace IJPKModule {
std::optional<bool> QuietAfter(QStringView line)
{
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    bool conditional = false;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const LineToken& token = tokens[i];
        if (token.kind != LineToken::Word)
            continue;
        if (token.word == BoardKeyword::If) {
            conditional = true;
            continue;
        }
        // OK is a statement only where one begins ("?LOOK" prints L, then
        // stops at a Syntax error).
        if (!token.beginsStatement || !TokenSpells(line, token, u"OK"))
            continue;
        // Its argument: none, a number alone, or what only the board works out.
        const LineToken* argument = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
        const bool ends = !argument || (argument->kind == LineToken::Sign && line[argument->start] == u':');
        const LineToken* after = i + 2 < tokens.size() ? &tokens[i + 2] : nullptr;
        const bool numberAlone = argument && argument->kind == LineToken::Number && argument->number->written
                                 && (!after || (after->kind == LineToken::Sign && line[after->start] == u':'));
        if (!ends && !numberAlone)
            return true;
        const bool quiets = numberAlone && *argument->number->written == 2;
        if (quiets)
            return true;
        return conditional ? std::nullopt : std::optional<bool>(false);
    }
    return std::nullopt;
}

} // namespace IJPKModule
