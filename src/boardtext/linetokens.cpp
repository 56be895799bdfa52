#include "boardtext/linetokens.h"

#include "boardtext/boardlabels.h"

#include <utility>

namespace IJPKModule {
namespace {

// Reads the token at or after `at` into `token` and moves `at` on to where
// the reading goes on; statementStart tells whether a statement begins
// there. False at the line end.
inline bool ReadToken(QStringView line, qsizetype& at, bool& statementStart, LineToken& token)
{
    at = SkipBlanks(line, at);
    if (at >= line.size())
        return false;
    const qsizetype start = at;
    const auto read = [&](LineToken::Kind kind, qsizetype end) {
        token.kind = kind;
        token.start = start;
        token.end = end;
        token.number.reset();
        token.word = BoardKeyword::Other;
        at = end;
        return true;
    };
    const char16_t unit = line[start].unicode();
    if (unit == u':') {
        statementStart = true;
        return read(LineToken::Sign, start + 1);
    }
    const bool atStatementStart = std::exchange(statementStart, false);
    if (unit == u'"') {
        const qsizetype close = line.indexOf(u'"', start + 1);
        return read(LineToken::String, close < 0 ? line.size() : close + 1);
    }
    if (unit == u'\'')
        return read(LineToken::Comment, line.size());
    if (unit == u'@') {
        return atStatementStart ? read(LineToken::LabelStatement, LabelStatementEnd(line, start))
                                : read(LineToken::Label, LabelNameEnd(line, start));
    }
    if (const std::optional<BoardNumber> number =
            MayStartNumber(unit) ? ReadBoardNumber(line, start) : std::nullopt) {
        read(LineToken::Number, number->textEnd);
        token.number = number;
        at = number->end;
        // A number where a statement begins is the line's number: the
        // line's content follows it.
        statementStart = atStatementStart;
        return true;
    }
    if (const std::optional<BoardKeyword> keyword = ReadBoardKeyword(line, start)) {
        if (keyword->kind == BoardKeyword::Comment)
            return read(LineToken::Comment, line.size());
        statementStart = keyword->startsStatement();
        read(LineToken::Word, keyword->end);
        token.word = keyword->kind;
        return true;
    }
    return read(IsAsciiLetter(unit) ? LineToken::Variable : LineToken::Sign, start + 1);
}

} // namespace

bool LineTokenReader::next(LineToken& token)
{
    return ReadToken(mLine, mAt, mStatementStart, token);
}

void ReadLineTokens(QStringView line, QList<LineToken>& tokens)
{
    tokens.clear();
    qsizetype at = 0;
    bool statementStart = true;
    // Each token is read into its place in the list.
    while (ReadToken(line, at, statementStart, tokens.emplace_back())) {
    }
    tokens.removeLast();
}

} // namespace IJPKModule
