#include "microbit/microbitstatement.h"

#include "boardtext/numbernotation.h"
#include "boardtext/numberrewriting.h"
#include "microbit/microbittokens.h"
#include "microbit/microbitvalues.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace MicroBitModule {
namespace {

constexpr int kTicksPerSecond = 60;
constexpr int kMillisecondsPerSecond = 1000;

bool IsPiece(const Piece& piece, const char* type, const char* text)
{
    return piece.type == QLatin1StringView(type) && IsWord(piece.text, text);
}

// What follows "variable =" when the pieces begin so; nothing when they do
// not. The tokeniser may join the "=" with the operator word after it
// ("=NOT"), and "==" compares instead.
std::optional<QList<Piece>> AssignedValue(std::span<const Piece> pieces)
{
    if (pieces.size() < 2 || pieces[0].type != u"VAR" || pieces[1].type != u"OPCODE"
        || !pieces[1].text.startsWith(u'='))
        return std::nullopt;
    QList<Piece> value;
    if (pieces[1].text.size() > 1)
        value.append({pieces[1].type, pieces[1].text.mid(1)});
    value.append(QList<Piece>(pieces.begin() + 2, pieces.end()));
    if (!value.isEmpty() && value.front().type == u"OPCODE" && value.front().text.startsWith(u'='))
        return std::nullopt;
    return value;
}

StatementResult Problem(ExpressionProblem problem)
{
    return {{}, problem};
}

// The texts of the items; Malformed when one is empty.
std::optional<QStringList> ItemTexts(const ExpressionList& list, PinArgument pin = PinArgument::None)
{
    QStringList texts;
    for (const Expression& item : list.items) {
        if (item.text.isEmpty())
            return std::nullopt;
        texts << (texts.isEmpty() ? PinName(item, pin) : item.text);
    }
    return texts;
}

// The arguments as the value tables read them: strings without their quotes,
// variables and numbers as the JavaScript writes them, the rest as written.
QString RawText(std::span<const Piece> pieces)
{
    QString raw;
    for (const Piece& piece : pieces) {
        if (piece.type == u"STRING") {
            QString content = piece.text.mid(1);
            if (content.endsWith(u'"'))
                content.chop(1);
            raw += content;
        } else if (piece.type == u"VAR") {
            raw += VariableName(piece.text);
        } else if (piece.type == u"BIN" || piece.type == u"HEX") {
            raw += QString::fromLatin1(IJPKModule::ConvertNumType(piece.text, IJPKModule::kToDecimal));
        } else {
            raw += piece.text;
        }
    }
    return raw;
}

// Values a table converter may give, or a program may name for it: numbers
// and (dotted) names, a name possibly called with one such value.
bool IsValueList(const QString& text)
{
    static const QRegularExpression list(QStringLiteral(
        R"(^(?:-?\d+(?:\.\d+)?|[A-Za-z_$][\w$]*(?:\.[A-Za-z_$][\w$]*)*(?:\([\w$.]*\))?))"
        R"((?:,(?:-?\d+(?:\.\d+)?|[A-Za-z_$][\w$]*(?:\.[A-Za-z_$][\w$]*)*(?:\([\w$.]*\))?))*$)"));
    return list.match(text).hasMatch();
}

StatementResult ConvertArguments(const QString& opening, std::span<const Piece> pieces, PinArgument pin,
                                 const QString& closing, bool required)
{
    if (pieces.empty())
        return required ? Problem(ExpressionProblem::Malformed) : StatementResult{{opening + closing}};
    const ExpressionList list = ConvertExpressions(pieces);
    if (!list.ok())
        return Problem(list.problem);
    const std::optional<QStringList> texts = ItemTexts(list, pin);
    if (!texts)
        return Problem(ExpressionProblem::Malformed);
    return {{opening + texts->join(u',') + closing}};
}

StatementResult ConvertPrint(std::span<const Piece> pieces)
{
    const ExpressionList list = ConvertExpressions(pieces, true);
    if (!list.ok())
        return Problem(list.problem);
    QList<Expression> items;
    for (const Expression& item : list.items) {
        if (!item.text.isEmpty())
            items << item;
    }
    if (items.isEmpty())
        return {};
    if (items.size() == 1 && !items.front().stringy)
        return {{QStringLiteral("basic.showNumber(") + items.front().text + u')'}};
    // Several items are shown as one text, read from left to right.
    QStringList parts;
    if (!items.front().stringy)
        parts << QStringLiteral("\"\"");
    for (const Expression& item : items)
        parts << (item.simple ? item.text : u'(' + item.text + u')');
    return {{QStringLiteral("basic.showString(") + parts.join(QStringLiteral(" + ")) + u')'}};
}

// The ticks a WAIT literal gives the board. The board reads a number's
// digits into 16 bits, so a longer literal wraps as it does there.
qint16 BoardTicks(const QString& literal)
{
    quint16 digits = 0;
    for (const QChar c : QStringView(literal).sliced(literal.startsWith(u'-') ? 1 : 0))
        digits = quint16(digits * 10u + quint16(c.digitValue()));
    return qint16(literal.startsWith(u'-') ? quint16(0u - digits) : digits);
}

// WAIT ticks[,screen] as the board reads it: ticks of 1/60 s, an expression
// in 16 bits; the second argument only says whether the screen stays on
// while it waits, so the pause is the same. A number written alone (decimal,
// # hex or ` binary, blanks between its digits, negative) pauses for the
// ticks the board reads; any other expression pauses for what it gives.
// Where the board stops with Syntax error the statement is left out: no
// argument, an empty one or a third, and what no expression of the board
// holds (a fraction, "+" before a value, # or ` without digits).
StatementResult ConvertWait(std::span<const Piece> pieces)
{
    const ExpressionList list = ConvertExpressions(pieces);
    if (!list.ok())
        return Problem(list.problem);
    const auto empty = [](const Expression& item) { return item.text.isEmpty(); };
    if (list.items.size() > 2 || std::any_of(list.items.begin(), list.items.end(), empty))
        return Problem(ExpressionProblem::ArgumentCount);
    const Expression& ticks = list.items.front();
    if (ticks.number) {
        const double milliseconds =
            std::floor(double(BoardTicks(ticks.text)) * kMillisecondsPerSecond / kTicksPerSecond);
        return {{QStringLiteral("basic.pause(%1)").arg(qint64(milliseconds))}};
    }
    return {{QStringLiteral("basic.pause(1000*(%1)/60)").arg(ticks.text)}};
}

StatementResult ConvertLed(std::span<const Piece> pieces, const QString& position)
{
    const ExpressionList list = ConvertExpressions(pieces);
    if (!list.ok())
        return Problem(list.problem);
    const bool on = list.items.size() == 1 && list.items.front().text == u"1";
    return {{(on ? QStringLiteral("led.plot(") : QStringLiteral("led.unplot(")) + position + u')'}};
}

StatementResult ConvertLocate(std::span<const Piece> pieces, QString& position)
{
    const ExpressionList list = ConvertExpressions(pieces);
    if (!list.ok())
        return Problem(list.problem);
    const std::optional<QStringList> texts = ItemTexts(list);
    if (!texts)
        return Problem(ExpressionProblem::Malformed);
    position = texts->join(u',');
    return {};
}

} // namespace

StatementResult ConvertPlainStatement(std::span<const Piece> pieces)
{
    if (pieces.empty() || (pieces.size() == 1 && pieces.front().type == u"DEC"))
        return {};
    const std::optional<QList<Piece>> assigned = AssignedValue(pieces);
    const ExpressionList value = assigned ? ConvertExpression(*assigned) : ConvertExpression(pieces);
    // A value alone that does not read keeps the note of what is wrong in
    // it; one with a word that has no counterpart, otherwise left out with
    // no note, is noted as the value alone it is.
    const bool microBitWord = std::ranges::any_of(pieces, [](const Piece& piece) { return piece.type == u"M:Bit"; });
    if (!assigned && !microBitWord && (value.ok() || value.problem == ExpressionProblem::Missing))
        return Problem(ExpressionProblem::NoAssignment);
    if (!value.ok())
        return Problem(value.problem);
    const QString prefix = assigned ? VariableName(pieces[0].text) + u'=' : QString();
    return {{prefix + value.items.front().text}};
}

StatementResult ConvertCommand(const QString& word, std::span<const Piece> pieces, QString& position)
{
    if (IsWord(word, "PRINT") || word == u"?")
        return ConvertPrint(pieces);
    if (IsWord(word, "WAIT"))
        return ConvertWait(pieces);
    if (IsWord(word, "LED"))
        return ConvertLed(pieces, position);
    if (IsWord(word, "LOCATE") || IsWord(word, "LC"))
        return ConvertLocate(pieces, position);
    if (const std::optional<CallForm> call = BasicCommandCall(word))
        return ConvertCall(*call, pieces);
    return Problem(ExpressionProblem::Missing);
}

StatementResult ConvertCall(const CallForm& call, std::span<const Piece> pieces)
{
    switch (call.form) {
    case ArgumentForm::None:
        return {{call.opening}};
    case ArgumentForm::LedPattern:
        return {{call.opening + ConvShowLeds(RawText(pieces)) + call.closing}};
    case ArgumentForm::Table: {
        const QString converted = call.convert(RawText(pieces));
        if (IsValueList(converted))
            return {{call.opening + converted + call.closing}};
        return ConvertArguments(call.opening, pieces, call.pin, call.closing, false);
    }
    case ArgumentForm::Pull:
        return ConvertArguments(call.opening, pieces, call.pin, call.closing, true);
    case ArgumentForm::Plain:
        break;
    }
    return ConvertArguments(call.opening, pieces, call.pin, call.closing, false);
}

StatementResult ConvertForHeader(std::span<const Piece> pieces, QString& variable, QString& afterLoop)
{
    qsizetype to = -1;
    qsizetype step = -1;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (to < 0 && IsPiece(pieces[i], "LOOP", "TO"))
            to = qsizetype(i);
        else if (to >= 0 && step < 0 && IsPiece(pieces[i], "LOOP", "STEP"))
            step = qsizetype(i);
    }
    const std::optional<QList<Piece>> assigned = AssignedValue(pieces.first(to < 0 ? pieces.size() : size_t(to)));
    if (to < 0 || !assigned)
        return Problem(ExpressionProblem::Malformed);
    const qsizetype endStop = step < 0 ? qsizetype(pieces.size()) : step;
    const ExpressionList start = ConvertExpression(*assigned);
    const ExpressionList end = ConvertExpression(pieces.subspan(to + 1, endStop - to - 1));
    const ExpressionList by = step < 0 ? ExpressionList{{Expression{QStringLiteral("1"), true, true}}}
                                       : ConvertExpression(pieces.subspan(step + 1));
    for (const ExpressionList* part : {&start, &end, &by}) {
        if (!part->ok())
            return Problem(part->problem);
    }
    variable = VariableName(pieces[0].text);
    const Expression& last = end.items.front();
    const QString limit = last.simple ? last.text : u'(' + last.text + u')';
    const Expression& increment = by.items.front();
    QString test;
    if (!increment.number)
        test = QStringLiteral("(%1)<0?%2>=%3:%2<=%3").arg(increment.text, variable, limit);
    else
        test = variable + (increment.text.startsWith(u'-') ? QStringLiteral(">=") : QStringLiteral("<=")) + limit;
    const QString next = step < 0 ? variable + QStringLiteral("++") : variable + QStringLiteral("+=") + increment.text;
    if (step < 0)
        afterLoop = variable + QStringLiteral("--");
    else if (increment.number && increment.text.startsWith(u'-'))
        afterLoop = variable + QStringLiteral("+=") + increment.text.mid(1);
    else
        afterLoop = variable + QStringLiteral("-=") + (increment.simple ? increment.text : u'(' + increment.text + u')');
    return {{QStringLiteral("for(%1=%2; %3; %4) {").arg(variable, start.items.front().text, test, next)}};
}

} // namespace MicroBitModule
