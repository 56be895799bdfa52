#include "microbit/microbitexpression.h"

#include "boardtext/clipboardtext.h"
#include "boardtext/numbernotation.h"
#include "syntax/asciicase.h"

#include <QRegularExpression>

namespace MicroBitModule {
namespace {

struct Atom {
    enum Kind { Number, String, Variable, Operator, Open, Close, Separator, Word, Bad };
    Kind kind = Bad;
    QString text;
    ValueForm word;
    ExpressionProblem problem = ExpressionProblem::Malformed;
};

// Operators of two characters, as BASIC writes them and as JavaScript does.
struct OperatorPair {
    const char* basic;
    const char* javaScript;
};
constexpr OperatorPair kPairs[] = {
    {"<>", "!="}, {"!=", "!="}, {"==", "=="}, {"<=", "<="}, {"=<", "<="}, {">=", ">="},
    {"=>", ">="}, {"<<", "<<"}, {">>", ">>"}, {"&&", "&&"}, {"||", "||"},
};
constexpr OperatorPair kWords[] = {{"AND", "&&"}, {"OR", "||"}, {"NOT", "!"}, {"MOD", "%"}};

bool IsUnary(const QString& op)
{
    return op == u"-" || op == u"+" || op == u"!" || op == u"~";
}

bool IsBinary(const QString& op)
{
    return op != u"!" && op != u"~";
}

// The operator units of one operator token: words and single characters.
void AppendOperators(QList<Atom>& atoms, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        bool word = false;
        for (const OperatorPair& pair : kWords) {
            const QString basic = QString::fromLatin1(pair.basic);
            if (RegModule::EqualIgnoringAsciiCase(QStringView(text).sliced(i).left(basic.size()), basic)) {
                atoms.append({Atom::Operator, QLatin1StringView(pair.javaScript)});
                i += basic.size();
                word = true;
                break;
            }
        }
        if (word)
            continue;
        const QChar ch = text[i++];
        if (ch == u'(')
            atoms.append({Atom::Open, QStringLiteral("(")});
        else if (ch == u')')
            atoms.append({Atom::Close, QStringLiteral(")")});
        else if (QStringLiteral("=<>!+-*/%^&~|").contains(ch))
            atoms.append({Atom::Operator, QString(ch), {}, ExpressionProblem::None});
        else
            atoms.append(Atom{});
    }
}

// Two neighbouring one-character operators that form one; a lone "=" compares.
void JoinOperators(QList<Atom>& atoms)
{
    for (qsizetype i = 0; i < atoms.size(); ++i) {
        if (atoms[i].kind != Atom::Operator)
            continue;
        if (i + 1 < atoms.size() && atoms[i + 1].kind == Atom::Operator) {
            const QString both = atoms[i].text + atoms[i + 1].text;
            bool joined = false;
            for (const OperatorPair& pair : kPairs) {
                if (both == QLatin1StringView(pair.basic)) {
                    atoms[i].text = QLatin1StringView(pair.javaScript);
                    atoms.removeAt(i + 1);
                    joined = true;
                    break;
                }
            }
            if (joined)
                continue;
        }
        if (atoms[i].text == u"=")
            atoms[i].text = QStringLiteral("==");
    }
}

bool EndsValue(const Atom& atom)
{
    return atom.kind == Atom::Number || atom.kind == Atom::String || atom.kind == Atom::Variable
           || atom.kind == Atom::Close || (atom.kind == Atom::Word && atom.word.kind == ValueForm::Constant);
}

QString DecimalText(QString text)
{
    static const QRegularExpression leadingZeros(QStringLiteral("^(-?)0+(?=\\d)"));
    return text.replace(leadingZeros, QStringLiteral("\\1"));
}

Atom WordAtom(const std::optional<ValueForm>& form, ExpressionProblem unknown)
{
    if (!form)
        return {Atom::Bad, {}, {}, unknown};
    if (form->kind == ValueForm::Missing)
        return {Atom::Bad, {}, {}, ExpressionProblem::Missing};
    return {Atom::Word, form->text, *form};
}

QList<Atom> Atoms(std::span<const Piece> pieces, bool semicolons)
{
    QList<Atom> atoms;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const QString& type = piece.type;
        if (type == u"DEC") {
            QString number = piece.text;
            // A decimal point, which no rule marks, between two numbers.
            if (i + 2 < pieces.size() && pieces[i + 1].type == u"N.A." && pieces[i + 1].text == u"."
                && pieces[i + 2].type == u"DEC" && !pieces[i + 2].text.startsWith(u'-')) {
                number += u'.' + pieces[i + 2].text;
                i += 2;
            }
            // "B -1" subtracts: the tokeniser reads a minus after a blank as
            // a sign, but after a value it can only be the operator.
            if (number.startsWith(u'-') && !atoms.isEmpty() && EndsValue(atoms.back())) {
                atoms.append({Atom::Operator, QStringLiteral("-")});
                number.remove(0, 1);
            }
            atoms.append({Atom::Number, DecimalText(number)});
        } else if (type == u"BIN" || type == u"HEX") {
            const QString decimal = QString::fromLatin1(IJPKModule::ConvertNumType(piece.text, IJPKModule::kToDecimal));
            static const QRegularExpression digits(QStringLiteral("^\\d+$"));
            atoms.append(digits.match(decimal).hasMatch() ? Atom{Atom::Number, DecimalText(decimal)} : Atom{});
        } else if (type == u"STRING") {
            atoms.append({Atom::String, StringLiteral(piece.text)});
        } else if (type == u"VAR") {
            atoms.append({Atom::Variable, VariableName(piece.text)});
        } else if (type == u"OPCODE") {
            AppendOperators(atoms, piece.text);
        } else if (type == u"DELIM" && (piece.text == u"," || (semicolons && piece.text == u";"))) {
            atoms.append({Atom::Separator, piece.text});
        } else if (type == u"CMD") {
            atoms.append(WordAtom(BasicFunction(piece.text), ExpressionProblem::Missing));
        } else if (type == u"M:Bit") {
            atoms.append(WordAtom(MicroBitValue(piece.text), ExpressionProblem::Malformed));
        } else if (type == u"ARRAY") {
            atoms.append({Atom::Bad, {}, {}, ExpressionProblem::Array});
        } else {
            atoms.append(Atom{});
        }
    }
    JoinOperators(atoms);
    return atoms;
}

// Appends text, keeping "- -" and "+ +" apart so they never read as "--" or "++".
void Join(QString& out, const QString& text)
{
    if (!out.isEmpty() && !text.isEmpty() && (out.back() == u'-' || out.back() == u'+') && out.back() == text.front())
        out += u' ';
    out += text;
}

class Reader {
public:
    explicit Reader(const QList<Atom>& atoms) : mAtoms(atoms) {}

    bool List(QList<Expression>& items)
    {
        for (;;) {
            Expression item;
            if (!AtEnd() && Current().kind != Atom::Separator && !Expr(item))
                return false;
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

    bool Unary(Expression& out)
    {
        if (Is(Atom::Operator) && IsUnary(Current().text)) {
            Join(out.text, Current().text);
            ++mAt;
            Expression operand;
            if (!Unary(operand))
                return false;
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
};

} // namespace

ExpressionList ConvertExpressions(std::span<const Piece> pieces, bool semicolons)
{
    ExpressionList list;
    const QList<Atom> atoms = Atoms(pieces, semicolons);
    for (ExpressionProblem problem : {ExpressionProblem::Missing, ExpressionProblem::Array}) {
        for (const Atom& atom : atoms) {
            if (atom.kind == Atom::Bad && atom.problem == problem) {
                list.problem = problem;
                return list;
            }
        }
    }
    if (!Reader(atoms).List(list.items)) {
        list.items.clear();
        list.problem = ExpressionProblem::Malformed;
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
