/*
 * Reads a line's tokens until an ELSE, an IF or a comment settles where a false IF runs on.
 */
#include "boardtext/elsesearch.h"

#include "boardtext/linetokens.h"

namespace IJPKModule {

ElseSearch SearchForElse(QStringView line, qsizetype from)
{
    LineReadState state{from, false, false, false};
    for (LineToken token; ReadLineToken(line, state, token, true);) {
        if (token.kind == LineToken::Comment)
            return {ElseSearch::Ended};
        if (token.kind != LineToken::Word)
            continue;
        if (token.word == BoardKeyword::Else)
            return {ElseSearch::Else, token.end};
        if (token.word == BoardKeyword::If)
            return {ElseSearch::Ended};
    }
    return {};
}

bool ElseSearchPassesOver(QStringView text)
{
    const QString followed = text.toString() + QStringLiteral(" ELSE");
    const ElseSearch search = SearchForElse(followed, 0);
    // An ELSE within the text is found first: "ELSE" gives resume 4, not the full size 9, so the
    // answer is false.
    return search.outcome == ElseSearch::Else && search.resume == followed.size();
}

} // namespace IJPKModule
