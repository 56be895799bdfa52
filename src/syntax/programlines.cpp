#include "syntax/programlines.h"

#include "boardtext/elsesearch.h"
#include "boardtext/ijpkmodule.h"
#include "boardtext/linereadings.h"
#include "boardtext/linestretches.h"

#include <algorithm>

namespace RegModule {
namespace {

constexpr char16_t kLineEnd = BoardText::kLineEnd;

// The text without the white space around it, tabs in any form among it.
QStringView Trimmed(QStringView text)
{
    const auto blank = [](QChar unit) { return unit.isSpace() || IsBlank(unit); };
    while (!text.isEmpty() && blank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && blank(text.back()))
        text.chop(1);
    return text;
}

// Whether text holds nothing but labels, blanks and tabs.
bool OnlyLabels(QStringView text)
{
    text = Trimmed(text);
    while (!text.isEmpty()) {
        if (!text.startsWith(u'@'))
            return false;
        text = Trimmed(text.sliced(LabelDefinitionEnd(text, 0)));
    }
    return true;
}

// Whether an operator at `at` (after blanks) carries an expression on, as
// the board's expression reader takes one after a value.
bool ContinuesExpression(QStringView units, qsizetype at)
{
    at = SkipBlanks(units, at);
    if (at >= units.size())
        return false;
    const QChar unit = units[at];
    if (QStringView(u"&|^<>*/%+-=").contains(unit))
        return true;
    if (unit == u'!')
        return at + 1 < units.size() && units[at + 1] == u'=';
    const std::optional<BoardKeyword> keyword = ReadBoardKeyword(units, at);
    return keyword && keyword->kind == BoardKeyword::Operator;
}

// Where the statement's expression from `at` ends: at a ":", a comment,
// ELSE, a jump word (which no expression holds) or the line end, blanks
// and tabs before it left out.
qsizetype ExpressionEnd(QStringView units, qsizetype at)
{
    LineTokenReader reader(units, at, false);
    qsizetype end = at;
    for (LineToken token; reader.next(token);) {
        if (token.kind == LineToken::Comment || (token.kind == LineToken::Sign && units[token.start] == u':')
            || (token.kind == LineToken::Word && (token.word == BoardKeyword::Jump || token.word == BoardKeyword::Then
                                                   || token.word == BoardKeyword::Else)))
            break;
        end = token.end;
    }
    return end;
}

// The jump target after a jump word ending at `at`, if one follows.
std::optional<JumpTarget> TargetAfter(QStringView units, qsizetype at, const LabelIndex& labels)
{
    at = SkipBlanks(units, at);
    JumpTarget target;
    target.start = at;
    qsizetype readOn = at;  // where the board reads on after a number or label
    if (at < units.size() && units[at] == u'@') {
        const LabelIndex::Landing landing = labels.find(units.sliced(at));
        target.length = landing.line < 0 ? LabelNameEnd(units, at) - at : landing.length;
        target.label = units.sliced(at, target.length).toString();
        target.boardLandsElsewhere = landing.line >= 0 && landing.boardLine != landing.line;
        readOn = at + target.length;
    } else if (const std::optional<BoardNumber> number = ReadBoardNumber(units, at)) {
        readOn = number->end;
        if (number->line != 0) {
            target.number = number->line;
            target.length = number->textEnd - at;
        } else if (!ContinuesExpression(units, readOn)) {
            return std::nullopt;  // a number written as zero names no line
        }
    }
    const bool named = !target.computedOnly();
    if (!named || ContinuesExpression(units, readOn)) {
        const qsizetype end = ExpressionEnd(units, at);
        if (end == at)
            return std::nullopt;  // nothing, or ELSE, after the jump word
        target.expression = units.sliced(at, end - at).toString();
        if (!named)
            target.length = end - at;
    }
    target.text = units.sliced(target.start, target.length).toString();
    return target;
}

} // namespace

ProgramLine ReadProgramLine(const QString& units)
{
    ProgramLine line;
    line.units = units;
    const std::optional<IJPKModule::TypedLineNumber> number = IJPKModule::ReadTypedLineNumber(units);
    if (!number)
        return line;
    line.number = number->line;
    line.numberStart = number->numberStart;
    line.numberEnd = number->numberEnd;
    line.restStart = number->textStart;
    return line;
}

QList<ProgramLine> ReadProgramLines(const QString& displayText)
{
    const QString units = IJPKModule::U8toIJPK(displayText).units();
    QList<ProgramLine> lines;
    qsizetype start = 0;
    while (start < units.size()) {
        qsizetype end = units.indexOf(QChar(kLineEnd), start);
        if (end < 0)
            end = units.size();
        lines.append(ReadProgramLine(units.sliced(start, end - start)));
        start = end + 1;
    }
    return lines;
}

QString ProgramLine::numberText() const
{
    QStringView digits = QStringView(units).sliced(numberStart, numberEnd - numberStart);
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits.toString();
}

QString WriteProgramLines(const QStringList& lines)
{
    QString units;
    for (const QString& line : lines)
        units += line + QChar(kLineEnd);
    return IJPKModule::U16toU8(BoardText(units), true);
}

LineLabel LabelOf(QStringView content)
{
    LineLabel result;
    const qsizetype at = content.startsWith(u'\'') ? 1 : 0;
    const bool comment = at == 1;
    if (at >= content.size() || content[at] != u'@')
        return result;
    const qsizetype end = LabelDefinitionEnd(content, at);
    result.label = content.sliced(at, end - at).toString();
    result.kind = comment ? LineLabel::Comment : LineLabel::Statement;
    QStringView after = content.sliced(end);
    if (comment) {
        result.pure = Trimmed(after).isEmpty();
        return result;
    }
    bool onlyLabels = true;
    for (;;) {
        const qsizetype skipped = LabelStatementEnd(after, 0);
        onlyLabels = onlyLabels && OnlyLabels(after.first(skipped));
        after = Trimmed(after.sliced(qMin(skipped + 1, after.size())));
        if (!after.startsWith(u'@'))
            break;
    }
    result.code = after.toString();
    result.pure = onlyLabels && after.isEmpty();
    return result;
}

QString JumpTarget::written() const
{
    return word + QChar(kBlank) + (computed() ? expression : text);
}

namespace {

// Whether the token is LINE(), the number of the line it stands in.
bool IsLineRead(QStringView units, const LineToken& token)
{
    return token.word == BoardKeyword::Value && IJPKModule::TokenSpells(units, token, u"LINE()");
}

} // namespace

QList<JumpTarget> JumpTargets(QStringView units, const LabelIndex& labels, QList<LabelValue>* values,
                              QList<qsizetype>* lineReads)
{
    // Token by token, as the board reads a line, so that no jump word is
    // read inside a string, a comment, a label's name, what the board skips
    // after a label statement, a number or another keyword; in every run the
    // board may make of the line (a false IF runs on after the ELSE its
    // search finds, also in what a label statement skips).
    QList<JumpTarget> targets;
    QList<LabelValue> found;
    // Other runs than the one from the line's start read otherwise only
    // where a label statement or a label's name holds an ELSE.
    const bool otherRuns = units.contains(u'@');
    const auto starts = otherRuns ? IJPKModule::LineReadings::StartsOf(units).runs : QVarLengthArray<qsizetype, 4>{0};
    for (const qsizetype from : starts) {
        LineTokenReader reader(units, from, true);
        // A run from elsewhere than the line's start follows a false IF.
        bool afterIf = from > 0;
        for (LineToken token; reader.next(token);) {
            afterIf = afterIf || (token.kind == LineToken::Word && token.word == BoardKeyword::If);
            if (token.kind == LineToken::Label)
                found.append({token.start, units.sliced(token.start, token.end - token.start).toString()});
            if (lineReads && IsLineRead(units, token))
                lineReads->append(token.start);
            if (token.kind != LineToken::Word || token.word != BoardKeyword::Jump)
                continue;
            std::optional<JumpTarget> target = TargetAfter(units, token.end, labels);
            if (!target)
                continue;
            target->word = units.sliced(token.start, token.end - token.start).toString();
            target->afterIf = afterIf;
            // The board reads on after a number or label as code.
            if (target->computedOnly())
                reader.moveTo(target->start, false);
            else
                reader.moveTo(target->start + target->length, true);
            targets.append(*target);
        }
    }
    if (otherRuns) {
        IJPKModule::LineStretches stretches;
        IJPKModule::ReadLineStretches(units, stretches);
        for (JumpTarget& target : targets)
            target.textToOtherRuns =
                IJPKModule::HoldsText(stretches, target.start, target.start + qMax<qsizetype>(target.length, 1));
    }
    // Each target once, in line order; where runs read a place otherwise,
    // the first run's reading holds.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const JumpTarget& a, const JumpTarget& b) { return a.start < b.start; });
    QList<JumpTarget> ordered;
    for (const JumpTarget& target : targets) {
        const JumpTarget* const last = ordered.isEmpty() ? nullptr : &ordered.constLast();
        if (!last || target.start >= last->start + qMax<qsizetype>(last->length, 1))
            ordered.append(target);
    }
    if (lineReads) {
        // Each once, though more than one run reads it.
        std::sort(lineReads->begin(), lineReads->end());
        lineReads->erase(std::unique(lineReads->begin(), lineReads->end()), lineReads->end());
    }
    if (values) {
        // A label that some run reads as a jump's target alone is no value.
        const auto inTarget = [&ordered](qsizetype at) {
            return std::any_of(ordered.cbegin(), ordered.cend(), [at](const JumpTarget& target) {
                return !target.computed() && at >= target.start && at < target.start + target.length;
            });
        };
        std::stable_sort(found.begin(), found.end(),
                         [](const LabelValue& a, const LabelValue& b) { return a.start < b.start; });
        for (const LabelValue& value : found) {
            if ((values->isEmpty() || values->constLast().start != value.start) && !inTarget(value.start))
                values->append(value);
        }
    }
    return ordered;
}

bool ElseSearchesAlike(QStringView before, QStringView after, const QList<TargetRewrite>& rewrites)
{
    // A place of `before` that no rewrite holds, in `after`; and back.
    const auto forward = [&](qsizetype at) {
        qsizetype shift = 0;
        for (const TargetRewrite& rewrite : rewrites) {
            if (rewrite.start < at)
                shift += rewrite.newLength - rewrite.length;
        }
        return at + shift;
    };
    const auto back = [&](qsizetype at) {
        qsizetype shift = 0;
        for (const TargetRewrite& rewrite : rewrites) {
            if (rewrite.start + shift < at)
                shift += rewrite.newLength - rewrite.length;
        }
        return at - shift;
    };
    // Every false IF, in every run of the line, looks for ELSE from where
    // its condition ends.
    const auto searchesWere = IJPKModule::LineReadings::StartsOf(before).searches;
    const auto searchesAre = IJPKModule::LineReadings::StartsOf(after).searches;
    if (searchesWere.size() != searchesAre.size())
        return false;
    for (qsizetype i = 0; i < searchesWere.size(); ++i) {
        if (forward(searchesWere[i]) != searchesAre[i])
            return false;
        const IJPKModule::ElseSearch was = IJPKModule::SearchForElse(before, searchesWere[i]);
        const IJPKModule::ElseSearch is = IJPKModule::SearchForElse(after, searchesAre[i]);
        const bool alike = was.runsNothing() ? is.runsNothing() : !is.runsNothing() && back(is.resume) == was.resume;
        if (!alike)
            return false;
    }
    return true;
}

} // namespace RegModule
