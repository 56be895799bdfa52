/*
 * Splits a line of display text into tokens from left to right, one per call, without ever going
 * back. What a unit means depends on what stood before it, so a state of a position and three
 * flags passes from call to call: each call uses the flags the last one left and sets them for the
 * next. Reading a whole line and searching it for words are loops over that one step.
 */
#include "boardtext/linetokens.h"

#include "boardtext/boardlabels.h"

#include <utility>

namespace IJPKModule {
namespace {

// Whether what stands at `at` after a value in an IF's condition ends the
// condition: the board's expression goes on only with an operator (or a
// closing bracket or a comma, which no statement begins with).
bool EndsCondition(QStringView line, qsizetype at)
{
    const char16_t unit = line[at].unicode();
    switch (unit) {
    case u':':
    case u'"':
    case u'\'':
    case u'@':
    case u'?':
    case u'[':
        return true;
    default:
        break;
    }
    if (MayStartNumber(unit))
        return true;
    if (!IsAsciiLetter(unit))
        return false;
    // A variable's letter or a keyword that is no operator ends the condition; an operator carries
    // it on.
    const std::optional<BoardKeyword> keyword = ReadBoardKeyword(line, at);
    return !keyword || keyword->kind != BoardKeyword::Operator;
}

} // namespace

bool ReadLineToken(QStringView line, LineReadState& state, LineToken& token, bool elseSearch)
{
    const qsizetype start = SkipBlanks(line, state.at);
    state.at = start;
    if (start >= line.size())
        return false;
    // This has to come before statementStart is taken below. In "IF AB=1" the A leaves afterValue
    // set, B is no operator, so B is read as beginning a statement.
    if (state.condition && state.afterValue && EndsCondition(line, start)) {
        state.condition = false;
        state.statementStart = true;
    }
    // Both flags hold for one token only and are cleared here, so a branch below sets just what
    // its token leaves behind; condition stays until a branch ends it.
    const bool begins = std::exchange(state.statementStart, false);
    state.afterValue = false;
    token.start = start;
    token.beginsStatement = begins;
    // Callers pass the same token again and again, so an earlier number or keyword must not linger
    // in it.
    token.number.reset();
    token.word = BoardKeyword::Other;
    const auto read = [&](LineToken::Kind kind, qsizetype end) {
        token.kind = kind;
        token.end = end;
        state.at = end;
        return true;
    };
    const char16_t unit = line[start].unicode();
    switch (unit) {
    case u':':
        state.statementStart = true;
        state.condition = false;
        return read(LineToken::Sign, start + 1);
    case u'"': {
        // Without a closing quote the string takes the rest of the line.
        const qsizetype close = line.indexOf(u'"', start + 1);
        state.afterValue = true;
        return read(LineToken::String, close < 0 ? line.size() : close + 1);
    }
    case u'\'':
        state.condition = false;
        return read(LineToken::Comment, line.size());
    case u'@':
        if (elseSearch)
            return read(LineToken::Sign, start + 1);
        if (begins)
            return read(LineToken::LabelStatement, LabelStatementEnd(line, start));
        state.afterValue = true;
        return read(LineToken::Label, LabelNameEnd(line, start));
    case u')':
    case u']':
        state.afterValue = true;
        return read(LineToken::Sign, start + 1);
    default:
        break;
    }
    if (const std::optional<BoardNumber> number = MayStartNumber(unit) ? ReadBoardNumber(line, start) : std::nullopt) {
        read(LineToken::Number, number->textEnd);
        token.number = number;
        // Overrides the position read() has just set: reading goes on at the number's end, while
        // token.end stays at the end of its text.
        state.at = number->end;
        // A number where a statement begins is the line's number: the
        // line's content follows it.
        state.statementStart = begins;
        state.afterValue = !begins;
        return true;
    }
    const std::optional<BoardKeyword> keyword = IsAsciiLetter(unit) ? ReadBoardKeyword(line, start) : std::nullopt;
    if (keyword) {
        if (keyword->kind == BoardKeyword::Comment) {
            state.condition = false;
            return read(LineToken::Comment, line.size());
        }
        read(LineToken::Word, keyword->end);
        token.word = keyword->kind;
        state.statementStart = keyword->startsStatement();
        state.afterValue = keyword->kind == BoardKeyword::Value;
        // Words that neither are IF nor start a statement leave the condition under way.
        if (keyword->kind == BoardKeyword::If)
            state.condition = true;
        else if (keyword->startsStatement())
            state.condition = false;
        return true;
    }
    if (IsAsciiLetter(unit)) {
        state.afterValue = true;
        return read(LineToken::Variable, start + 1);
    }
    return read(LineToken::Sign, start + 1);
}

bool TokenSpells(QStringView line, const LineToken& token, QStringView word)
{
    if (token.kind != LineToken::Word)
        return false;
    // Counts the characters of `word` matched so far. "GO TO" against "GOTO" reaches 4 and
    // matches; against "GO" it fails at the T, and "GO" against "GOTO" stops at 2.
    qsizetype matched = 0;
    for (const QChar unit : line.sliced(token.start, token.end - token.start)) {
        if (IsBlank(unit))
            continue;
        if (matched == word.size() || unit.toUpper() != word[matched])
            return false;
        ++matched;
    }
    return matched == word.size();
}

bool SpellsAnyOf(QStringView line, std::span<const QStringView> words)
{
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    for (const LineToken& token : std::as_const(tokens)) {
        for (const QStringView word : words) {
            if (TokenSpells(line, token, word))
                return true;
        }
    }
    return false;
}

void ReadLineTokens(QStringView line, QList<LineToken>& tokens)
{
    tokens.clear();
    LineReadState state;
    // Ends because each token read moves the state on by at least one unit.
    for (LineToken token; ReadLineToken(line, state, token);)
        tokens.append(token);
}

} // namespace IJPKModule
