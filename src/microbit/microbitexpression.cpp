/*
 * Turns a statement's pieces into JavaScript text by recursive descent over the atoms cut from
 * them. ConvertExpressions first looks for bad atoms, then has a Reader read the list: List splits
 * at separators, Expr chains operators, Unary holds signs and depth, Primary and WordValue read
 * values, and brackets or call arguments lead back to Expr. Each level builds its text from the
 * levels below, with flags that later decide bracketing and pin names. One failure empties the
 * result and leaves a problem in its place.
 */
#include "microbit/microbitexpression.h"

#include "boardtext/clipboardtext.h"
#include "microbit/microbitatoms.h"

#include <QRegularExpression>

namespace MicroBitModule {
namespace {

// Appends text, keeping "- -" and "+ +" apart so they never read as "--" or "++".
void Join(QString& out, const QString& text)
{
    // In JavaScript "--" is an operator of its own, so A minus -1 must come out as "A- -1"; "A--1"
    // would not parse.
    if (!out.isEmpty() && !text.isEmpty() && (out.back() == u'-' || out.back() == u'+') && out.back() == text.front())
        out += u' ';
    out += text;
}

// The position only moves forward, so a reader serves one call of List, and whatever a failed call
// left in its output is to be thrown away. The atoms are held by reference and must outlive the
// reader.
class Reader {
public:
    explicit Reader(const QList<Atom>& atoms) : mAtoms(atoms) {}

    // Whether the last reading stopped at kMaxExpressionDepth.
    bool tooDeep() const { return mTooDeep; }
    // Whether it stopped at a "+" before a value, which the board does not read.
    bool plusSign() const { return mPlusSign; }

    bool List(QList<Expression>& items)
    {
        for (;;) {
            Expression item;
            if (!AtEnd() && Current().kind != Atom::Separator && !Expr(item))
                return false;
            // Appending before the end check keeps empty items: "A," gives A and an empty
            // expression, and no atoms give one empty expression.
            items.append(item);
            if (AtEnd())
                return true;
            if (Current().kind != Atom::Separator)
                return false;
            ++mAt;
        }
    }

private:
    bool AtEnd() const { return mAt >= mAtoms.size(); }
    const Atom& Current() const { return mAtoms[mAt]; }
    bool Is(Atom::Kind kind) const { return !AtEnd() && Current().kind == kind; }

    bool Expr(Expression& out)
    {
        if (!Unary(out))
            return false;
        // Operators are written in the order read, with no ranking here; JavaScript's own
        // precedence and the brackets kept in the text group them. The stringy flag stays that of
        // the leftmost operand.
        while (Is(Atom::Operator) && IsBinary(Current().text)) {
            Join(out.text, Current().text);
            ++mAt;
            Expression right;
            if (!Unary(right))
                return false;
            Join(out.text, right.text);
            out.simple = out.number = false;
        }
        return true;
    }

    // Every nesting of the reading passes here, so the depth is held here.
    bool Unary(Expression& out)
    {
        // With the limit at 100, a value inside 99 brackets is still read and one inside 100 is
        // refused.
        if (mDepth >= kMaxExpressionDepth) {
            mTooDeep = true;
            return false;
        }
        ++mDepth;
        const bool read = UnaryAtDepth(out);
        --mDepth;
        return read;
    }

    bool UnaryAtDepth(Expression& out)
    {
        if (Is(Atom::Operator) && Current().text == u"+") {
            mPlusSign = true;
            return false;
        }
        if (Is(Atom::Operator) && IsUnary(Current().text)) {
            Join(out.text, Current().text);
            ++mAt;
            Expression operand;
            if (!Unary(operand))
                return false;
            // The operand's flags are not taken over: a signed value is neither simple nor a
            // number, so RND(-A) gets brackets around its limit.
            Join(out.text, operand.text);
            return true;
        }
        return Primary(out);
    }

    bool Primary(Expression& out)
    {
        if (AtEnd())
            return false;
        const Atom& atom = Current();
        ++mAt;
        switch (atom.kind) {
        case Atom::Number:
            out = {atom.text, true, true, false};
            return true;
        case Atom::String:
            out = {atom.text, true, false, true};
            return true;
        case Atom::Variable:
            out = {atom.text, true, false, false};
            return true;
        case Atom::Open: {
            Expression inner;
            if (!Expr(inner) || !Is(Atom::Close))
                return false;
            ++mAt;
            out = {u'(' + inner.text + u')', true, false, inner.stringy};
            return true;
        }
        case Atom::Word:
            return WordValue(atom.word, out);
        default:
            return false;
        }
    }

    bool WordValue(const ValueForm& word, Expression& out)
    {
        if (word.kind == ValueForm::Constant) {
            out = {word.text, true, false, false};
            return true;
        }
        if (!Is(Atom::Open))
            return false;
        ++mAt;
        QList<Expression> arguments;
        // An unclosed list still ends the loop, because Expr fails once the atoms run out. A ";"
        // between arguments fails too, even where it separates the outer list.
        while (!Is(Atom::Close)) {
            Expression argument;
            if (!Expr(argument))
                return false;
            arguments.append(argument);
            if (Is(Atom::Separator) && Current().text == u",")
                ++mAt;
            else if (!Is(Atom::Close))
                return false;
        }
        ++mAt;
        if (word.kind == ValueForm::Random) {
            if (arguments.size() != 1)
                return false;
            const Expression& range = arguments.front();
            // RND(10) gives "randint(0, 10 - 1)" and RND(A+1) gives "randint(0, (A+1) - 1)";
            // without brackets the "- 1" would bind to the tail of a limit such as A&&B.
            const QString limit = range.simple ? range.text : u'(' + range.text + u')';
            out = {QStringLiteral("randint(0, %1 - 1)").arg(limit), true, false, false};
            return true;
        }
        QStringList texts;
        for (qsizetype i = 0; i < arguments.size(); ++i)
            texts << (i == 0 ? PinName(arguments[i], word.pin) : arguments[i].text);
        out = {word.text + u'(' + texts.join(u',') + u')', true, false, word.text == u"String.fromCharCode"};
        return true;
    }

    const QList<Atom>& mAtoms;
    qsizetype mAt = 0;
    int mDepth = 0;
    bool mTooDeep = false;
    bool mPlusSign = false;
};

} // namespace

ExpressionList ConvertExpressions(std::span<const Piece> pieces, bool semicolons)
{
    ExpressionList list;
    const QList<Atom> atoms = Atoms(pieces, semicolons);
    // The outer loop runs over problems, not atoms, so a Missing word is reported even when an
    // Array stands before it.
    for (ExpressionProblem problem : {ExpressionProblem::Missing, ExpressionProblem::Array,
                                      ExpressionProblem::Fraction, ExpressionProblem::NoDigits}) {
        for (const Atom& atom : atoms) {
            if (atom.kind == Atom::Bad && atom.problem == problem) {
                list.problem = problem;
                return list;
            }
        }
    }
    Reader reader(atoms);
    if (!reader.List(list.items)) {
        list.items.clear();
        list.problem = reader.tooDeep()    ? ExpressionProblem::TooDeep
                       : reader.plusSign() ? ExpressionProblem::PlusSign
                                           : ExpressionProblem::Malformed;
    }
    return list;
}

ExpressionList ConvertExpression(std::span<const Piece> pieces)
{
    ExpressionList list = ConvertExpressions(pieces);
    if (list.ok() && (list.items.size() != 1 || list.items.front().text.isEmpty())) {
        list.items.clear();
        list.problem = ExpressionProblem::Malformed;
    }
    return list;
}

QString PinName(const Expression& argument, PinArgument pin)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^\\d+$"));
    // "(1)" and "-1" already fail at the number flag and keep their text.
    if (pin == PinArgument::None || !argument.number || !wholeNumber.match(argument.text).hasMatch())
        return argument.text;
    return (pin == PinArgument::Digital ? QStringLiteral("DigitalPin.P") : QStringLiteral("AnalogPin.P"))
           + argument.text;
}

QString VariableName(const QString& text)
{
    return text.toUpper();
}

QString StringLiteral(const QString& text)
{
    QString content = text.mid(1);
    if (content.endsWith(u'"'))
        content.chop(1);
    QString literal = QStringLiteral("\"");
    // A raw carriage return cannot stand in a JavaScript string, and a raw quote or backslash
    // would end it or start an escape.
    for (QChar ch : IJPKModule::U8toClip(content)) {
        if (ch == u'\r')
            literal += QStringLiteral("\\r");
        else if (ch == u'"' || ch == u'\\')
            literal += u'\\' + QString(ch);
        else
            literal += ch;
    }
    return literal + u'"';
}

} // namespace MicroBitModule
