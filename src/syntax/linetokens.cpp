/*
 * Cuts a line into tokens from left to right, carrying along the reading position and whether a
 * statement may begin there. That flag decides how far a label reaches; colons and branch keywords
 * set it, and a leading number keeps it. Blanks yield no token and leave it as it is.
 */
#include "syntax/linetokens.h"

namespace RegModule {
namespace {

bool IsLabelReferenceUnit(char16_t unit)
{
    return unit >= 0x80 || IsLabelNameUnit(unit);
}

} // namespace

void ReadLineTokens(QStringView line, QList<LineToken>& tokens)
{
    tokens.clear();
    bool statementStart = true;
    qsizetype at = 0;
    const auto add = [&](LineToken::Kind kind, qsizetype end) {
        // `at` is still the token's start here, so it moves only after the append.
        tokens.append({kind, at, end, std::nullopt});
        at = end;
    };
    while (at < line.size()) {
        const char16_t unit = line[at].unicode();
        if (unit == kBlank) {
            ++at;
            continue;
        }
        if (unit == u':') {
            add(LineToken::Sign, at + 1);
            statementStart = true;
            continue;
        }
        // Cleared for every token; the branches below set it again where a statement may follow.
        const bool atStatementStart = statementStart;
        statementStart = false;
        if (unit == u'"') {
            const qsizetype close = line.indexOf(u'"', at + 1);
            add(LineToken::String, close < 0 ? line.size() : close + 1);
        } else if (unit == u'\'') {
            add(LineToken::Comment, line.size());
        } else if (unit == u'@' && atStatementStart) {
            // In "@SKIP PRINT 1:BEEP" the label token takes everything up to the colon.
            const qsizetype colon = line.indexOf(u':', at);
            add(LineToken::Label, colon < 0 ? line.size() : colon);
        } else if (unit == u'@') {
            qsizetype end = at + 1;
            while (end < line.size() && IsLabelReferenceUnit(line[end].unicode()))
                ++end;
            add(LineToken::Label, end);
        } else if (const std::optional<BoardNumber> number =
                       IJPKModule::MayStartNumber(unit) ? ReadBoardNumber(line, at) : std::nullopt) {
            // Not through add: the token stops at textEnd, while reading goes on from the number's
            // end.
            tokens.append({LineToken::Number, at, number->textEnd, number});
            at = number->end;
            // A number where a statement begins is the line's number: the
            // line's content follows it.
            statementStart = atStatementStart;
        } else if (const std::optional<BoardKeyword> keyword = ReadBoardKeyword(line, at)) {
            if (keyword->kind == BoardKeyword::Comment) {
                add(LineToken::Comment, line.size());
            } else {
                // An "@" right after a branch keyword is thus read as a statement's label.
                statementStart = keyword->kind == BoardKeyword::Branch;
                add(LineToken::Word, keyword->end);
            }
        } else {
            add(IsAsciiLetter(unit) ? LineToken::Variable : LineToken::Sign, at + 1);
        }
    }
}

} // namespace RegModule
