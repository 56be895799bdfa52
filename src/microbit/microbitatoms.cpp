/*
 * Turns the tokeniser's pieces into atoms in JavaScript form, ready for the expression conversion.
 * Atoms walks the pieces once, taking in following pieces where a number goes on, and splits
 * operator tokens into single units. JoinOperators then runs over the whole list to form the
 * two-character operators. Whatever cannot be converted becomes a Bad atom carrying its reason, so
 * nothing disappears silently. IsCompleteExpression uses the same reading to tell whether an
 * expression is finished.
 */
#include "microbit/microbitatoms.h"

#include "boardtext/numbernotation.h"
#include "boardtext/numberrewriting.h"
#include "syntax/asciicase.h"

#include <QRegularExpression>

#include <algorithm>

namespace MicroBitModule {
namespace {

// Operators of two characters, as BASIC writes them and as JavaScript does.
struct OperatorPair {
    const char* basic;
    const char* javaScript;
};
// Pairs that look the same on both sides are needed too: the characters arrive singly, and only a
// match here joins them. The reversed forms "=<" and "=>" become "<=" and ">=".
constexpr OperatorPair kPairs[] = {
    {"<>", "!="}, {"!=", "!="}, {"==", "=="}, {"<=", "<="}, {"=<", "<="}, {">=", ">="},
    {"=>", ">="}, {"<<", "<<"}, {">>", ">>"}, {"&&", "&&"}, {"||", "||"},
};
constexpr OperatorPair kWords[] = {{"AND", "&&"}, {"OR", "||"}, {"NOT", "!"}, {"MOD", "%"}};

} // namespace

bool IsUnary(const QString& op)
{
    return op == u"-" || op == u"!" || op == u"~";
}

bool IsBinary(const QString& op)
{
    // Excludes just the two operators that are only unary, so "-" passes both tests. Any other
    // text gives true, so call it with the text of an operator atom.
    return op != u"!" && op != u"~";
}

namespace {

// The operator units of one operator token: words and single characters.
void AppendOperators(QList<Atom>& atoms, const QString& text)
{
    for (qsizetype i = 0; i < text.size();) {
        bool word = false;
        // Words are looked for at every position, in either case and without needing a blank
        // between them: "ANDNOT" gives "&&" and "!". Near the end of the text the slice is shorter
        // than the word and does not match.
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
    // After a join the loop moves past the new operator, so it is not joined again: "<>=" becomes
    // "!=" and then "==". A pair is tried before the lone "=", otherwise the "=" in "=<" would
    // turn into "==" and the pair would be missed.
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

} // namespace

bool EndsValue(const Atom& atom)
{
    // A word counts only when it is a constant, since a function's name still waits for its
    // arguments.
    return atom.kind == Atom::Number || atom.kind == Atom::String || atom.kind == Atom::Variable
           || atom.kind == Atom::Close || (atom.kind == Atom::Word && atom.word.kind == ValueForm::Constant);
}

namespace {

QString DecimalText(QString text)
{
    // JavaScript can read a leading zero as octal, so "010" must become "10". The lookahead keeps
    // the last digit: "000" becomes "0" and "-05" becomes "-5".
    static const QRegularExpression leadingZeros(QStringLiteral("^(-?)0+(?=\\d)"));
    return text.replace(leadingZeros, QStringLiteral("\\1"));
}

Atom WordAtom(const std::optional<ValueForm>& form, ExpressionProblem unknown)
{
    // Without a form the caller's reason is used. A form marked Missing is known but has no
    // counterpart, and gives Missing whatever the caller passed.
    if (!form)
        return {Atom::Bad, {}, {}, unknown};
    if (form->kind == ValueForm::Missing)
        return {Atom::Bad, {}, {}, ExpressionProblem::Missing};
    return {Atom::Word, form->text, *form};
}

bool AllOf(const QString& text, QLatin1StringView characters)
{
    // The test for empty text is needed because all_of is true for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [&](QChar c) { return characters.contains(c); });
}

// The board reads a number's digits on over blanks ("6 0" is 60, "#3 C" is
// #3C, "` 11 1100" is `111100), where the tokeniser ends the number: true
// when the piece after the number so far holds more of its digits.
bool ContinuesNumber(const QString& number, const Piece& next)
{
    // The tokeniser may class hexadecimal letters as a variable, so VAR pieces are accepted when
    // every character is a hexadecimal digit.
    if (number.startsWith(u'#'))
        return (next.type == u"DEC" || next.type == u"VAR")
               && AllOf(next.text, QLatin1StringView("0123456789ABCDEFabcdef"));
    if (next.type != u"DEC")
        return false;
    // A signed piece fails the digit test, so in "6 -1" the number ends at 6 and the minus is left
    // for Atoms to read as a subtraction.
    return AllOf(next.text, number.startsWith(u'`') ? QLatin1StringView("01") : QLatin1StringView("0123456789"));
}

// A point, which the tokeniser leaves unmarked: the board reads no fractions.
bool IsDecimalPoint(const Piece& piece)
{
    return piece.type == u"N.A." && piece.text == u".";
}

// A hexadecimal ("#3C") or binary ("`101") number in decimal.
Atom PrefixedNumber(const QString& number)
{
    // The prefix alone, with no digit after it, is reported separately from digits that do not
    // convert.
    if (number.size() < 2)
        return {Atom::Bad, {}, {}, ExpressionProblem::NoDigits};
    const QString decimal = QString::fromLatin1(IJPKModule::ConvertNumType(number, IJPKModule::kToDecimal));
    // The conversion result is used only when it is all digits, as with "#3C", which gives 60.
    // Otherwise the atom is Bad with the default reason, Malformed.
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(decimal).hasMatch() ? Atom{Atom::Number, DecimalText(decimal)} : Atom{};
}

} // namespace

QList<Atom> Atoms(std::span<const Piece> pieces, bool semicolons)
{
    QList<Atom> atoms;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const QString& type = piece.type;
        if (type == u"DEC" || type == u"BIN" || type == u"HEX") {
            QString number = piece.text;
            // Moves i over each piece it takes, so the outer loop does not read it again: "6",
            // "0", "0" become the single number "600".
            while (i + 1 < pieces.size() && ContinuesNumber(number, pieces[i + 1]))
                number += pieces[++i].text;
            // "1.5" arrives as three pieces and becomes one Bad atom. The point and the digits
            // after it are skipped, so that they add no atoms or problems of their own; "1."
            // without digits is a fraction as well.
            if (i + 1 < pieces.size() && IsDecimalPoint(pieces[i + 1])) {
                atoms.append({Atom::Bad, {}, {}, ExpressionProblem::Fraction});
                ++i;
                if (i + 1 < pieces.size() && pieces[i + 1].type == u"DEC")
                    ++i;
                continue;
            }
            if (type != u"DEC") {
                atoms.append(PrefixedNumber(number));
                continue;
            }
            // "B -1" subtracts: the tokeniser reads a minus after a blank as
            // a sign, but after a value it can only be the operator.
            if (number.startsWith(u'-') && !atoms.isEmpty() && EndsValue(atoms.back())) {
                // "B -1" gives B, "-" and 1. After an operator, an opening parenthesis or a
                // separator EndsValue is false, so the sign stays with the number: "(-5" keeps
                // "-5".
                atoms.append({Atom::Operator, QStringLiteral("-")});
                number.remove(0, 1);
            }
            atoms.append({Atom::Number, DecimalText(number)});
        } else if (IsDecimalPoint(piece) && i + 1 < pieces.size() && pieces[i + 1].type == u"DEC") {
            atoms.append({Atom::Bad, {}, {}, ExpressionProblem::Fraction});  // ".5"
            ++i;
        } else if (type == u"STRING") {
            atoms.append({Atom::String, StringLiteral(piece.text)});
        } else if (type == u"VAR") {
            atoms.append({Atom::Variable, VariableName(piece.text)});
        } else if (type == u"OPCODE") {
            AppendOperators(atoms, piece.text);
        } else if (type == u"DELIM" && (piece.text == u"," || (semicolons && piece.text == u";"))) {
            // A ";" that is not wanted as a separator falls through to the last branch and becomes
            // a Bad atom.
            atoms.append({Atom::Separator, piece.text});
        } else if (type == u"CMD") {
            atoms.append(WordAtom(BasicFunction(piece.text), ExpressionProblem::Missing));
        } else if (type == u"M:Bit") {
            atoms.append(WordAtom(MicroBitValue(piece.text), ExpressionProblem::Malformed));
        } else if (type == u"ARRAY") {
            atoms.append({Atom::Bad, {}, {}, ExpressionProblem::Array});
        } else {
            // The Bad atom holds the place of the unknown piece, so its neighbours are not read as
            // if they stood side by side.
            atoms.append(Atom{});
        }
    }
    // Waits until all pieces are read, because the two halves of an operator may come from
    // separate pieces.
    JoinOperators(atoms);
    return atoms;
}

bool IsCompleteExpression(std::span<const Piece> pieces)
{
    const QList<Atom> atoms = Atoms(pieces, false);
    if (atoms.isEmpty())
        return false;
    int depth = 0;
    for (const Atom& atom : atoms)
        depth += atom.kind == Atom::Open ? 1 : atom.kind == Atom::Close ? -1 : 0;
    // "A+" ends in an operator and "(A" leaves the depth at 1, so both are unfinished, while
    // "(A+1)" is complete. A Bad atom at the end counts as finished: it is an error to report, not
    // a wait for more input.
    return depth == 0 && (EndsValue(atoms.back()) || atoms.back().kind == Atom::Bad);
}

} // namespace MicroBitModule
