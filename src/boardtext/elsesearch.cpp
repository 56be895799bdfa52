#include "boardtext/elsesearch.h"

#include "boardtext/boardkeywords.h"
#include "boardtext/boardnumber.h"

namespace IJPKModule {

ElseSearch SearchForElse(QStringView line, qsizetype from)
{
    qsizetype at = from;
    for (;;) {
        at = SkipBlanks(line, at);
        if (at >= line.size())
            return {};
        const char16_t unit = line[at].unicode();
        if (unit == u'\'')
            return {ElseSearch::Ended};
        if (unit == u'"') {
            const qsizetype close = line.indexOf(u'"', at + 1);
            at = close < 0 ? line.size() : close + 1;
            continue;
        }
        if (MayStartNumber(unit)) {
            const std::optional<BoardNumber> number = ReadBoardNumber(line, at);
            at = number ? number->end : at + 1;
            continue;
        }
        if (const std::optional<BoardKeyword> keyword = ReadBoardKeyword(line, at)) {
            if (keyword->kind == BoardKeyword::Else)
                return {ElseSearch::Else, keyword->end};
            if (keyword->kind == BoardKeyword::If || keyword->kind == BoardKeyword::Comment)
                return {ElseSearch::Ended};
            at = keyword->end;
            continue;
        }
        // A variable, a sign, "@" or a colon: one unit.
        ++at;
    }
}

bool ElseSearchPassesOver(QStringView text)
{
    const QString followed = text.toString() + QStringLiteral(" ELSE");
    const ElseSearch search = SearchForElse(followed, 0);
    return search.outcome == ElseSearch::Else && search.resume == followed.size();
}

} // namespace IJPKModule
