#include "syntax/programlines.h"

#include "boardtext/ijpkmodule.h"
#include "syntax/asciicase.h"
#include "syntax/linetokens.h"

namespace RegModule {
namespace {

constexpr char16_t kLineEnd = BoardText::kLineEnd;
constexpr char16_t kTab = u'\t';

// The label at the start of text ("@" and at least one unit of a name), or
// an empty text.
QString LeadingLabel(QStringView text)
{
    if (!text.startsWith(u'@'))
        return {};
    qsizetype end = 1;
    while (end < text.size() && IsLabelNameUnit(text[end].unicode()))
        ++end;
    return end > 1 ? text.first(end).toString() : QString();
}

// Where a label statement at `at` ends: the board skips everything after
// "@" up to the next ":".
qsizetype LabelStatementEnd(QStringView units, qsizetype at)
{
    const qsizetype colon = units.indexOf(u':', at);
    return colon < 0 ? units.size() : colon;
}

// Whether text holds nothing but labels, blanks and tabs.
bool OnlyLabels(QStringView text)
{
    text = text.trimmed();
    while (!text.isEmpty()) {
        const QString label = LeadingLabel(text);
        if (label.isEmpty())
            return false;
        text = text.sliced(label.size()).trimmed();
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
            || token.word == BoardKeyword::Branch || token.word == BoardKeyword::Jump)
            break;
        if (units[token.start] != kTab)
            end = token.end;
    }
    return end;
}

// The jump target after a jump word ending at `at`, if one follows.
std::optional<JumpTarget> TargetAfter(QStringView units, qsizetype at, const LabelIndex& labels)
{
    while (at < units.size() && (units[at] == kBlank || units[at] == kTab))
        ++at;
    JumpTarget target;
    target.start = at;
    qsizetype readOn = at;  // where the board reads on after a number or label
    if (const QString label = LeadingLabel(units.sliced(at)); !label.isEmpty()) {
        const LabelIndex::Landing landing = labels.find(label);
        target.length = landing.line < 0 ? label.size() : landing.length;
        target.label = label.first(target.length);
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
    const bool comment = content.startsWith(u'\'');
    result.label = LeadingLabel(comment ? content.sliced(1) : content);
    if (result.label.isEmpty())
        return result;
    result.kind = comment ? LineLabel::Comment : LineLabel::Statement;
    QStringView after = content.sliced(result.label.size() + (comment ? 1 : 0));
    if (comment) {
        result.pure = after.trimmed().isEmpty();
        return result;
    }
    bool onlyLabels = true;
    for (;;) {
        const qsizetype end = LabelStatementEnd(after, 0);
        onlyLabels = onlyLabels && OnlyLabels(after.first(end));
        after = after.sliced(qMin(end + 1, after.size())).trimmed();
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

QList<JumpTarget> JumpTargets(QStringView units, const LabelIndex& labels)
{
    // Token by token, as the board reads a line, so that no jump word is
    // read inside a string, a comment, a label's name, what the board skips
    // after a label statement, a number or another keyword.
    QList<JumpTarget> targets;
    LineTokenReader reader(units, 0, true);
    for (LineToken token; reader.next(token);) {
        if (token.word != BoardKeyword::Jump)
            continue;
        std::optional<JumpTarget> target = TargetAfter(units, token.end, labels);
        if (!target)
            continue;
        target->word = units.sliced(token.start, token.end - token.start).toString();
        // The board reads on after a number or label as code.
        reader.moveTo(target->computedOnly() ? target->start : target->start + target->length);
        targets.append(*target);
    }
    return targets;
}

bool SameLabel(QStringView a, QStringView b)
{
    return EqualIgnoringAsciiCase(a, b);
}

} // namespace RegModule
