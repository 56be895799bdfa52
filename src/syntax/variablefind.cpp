/*
 * Locates a variable in program text through the syntax tokens and renames it by those same
 * places. VariablePlaces supplies the offsets that both FindVar and ReplaceAllVariable work from,
 * while array elements skip the tokens and are searched as plain text.
 */
#include "syntax/variablefind.h"

#include "syntax/asciicase.h"
#include "syntax/syntaxforfind.h"
#include "syntax/syntaxtypes.h"

namespace RegModule {
namespace {

bool IsArrayElement(const QString& name)
{
    return name.startsWith(u'[');
}

qsizetype IndexIgnoringAsciiCase(const QString& text, const QString& name, qsizetype from)
{
    // The index found in the folded text is used on the original, which relies on folding keeping
    // every character's position.
    const QString folded = AsciiFolded(text);
    return folded.indexOf(AsciiFolded(name), from);
}

} // namespace

QList<qsizetype> VariablePlaces(int type, const QString& text, const QString& name)
{
    QList<qsizetype> places;
    if (name.isEmpty() || IsArrayElement(name))
        return places;
    // Without the array rule, the letters inside array elements show as
    // what they are.
    for (const SyntaxToken& token : SyntaxTokens(type, text, kSyntaxArray)) {
        // Token positions count from 1 and QString offsets from 0, so a token at position 1 gives
        // place 0.
        if (token.type == u"VAR" && EqualIgnoringAsciiCase(token.data, name))
            places << token.position - 1;
    }
    return places;
}

VariableMatch FindVar(int type, const QString& text, const QString& name, qsizetype start)
{
    // QString::indexOf counts a negative start from the end of the text, so it is raised to 0
    // first.
    start = std::max<qsizetype>(start, 0);
    if (name.isEmpty())
        return {};
    if (IsArrayElement(name)) {
        qsizetype at = IndexIgnoringAsciiCase(text, name, start);
        if (at < 0 && start > 0)
            at = IndexIgnoringAsciiCase(text, name, 0);
        return at < 0 ? VariableMatch{} : VariableMatch{at, name.size(), false};
    }
    const QList<qsizetype> places = VariablePlaces(type, text, name);
    for (qsizetype place : places) {
        if (place >= start)
            return {place, name.size(), true};
    }
    if (start > 0 && !places.isEmpty())
        return {places.front(), name.size(), true};
    return {};
}

QString ReplaceAllVariable(int type, const QString& text, const QString& name, const QString& letter)
{
    QString replaced = text;
    const QList<qsizetype> places = VariablePlaces(type, text, name);
    // Replacing from the last place backwards keeps the earlier offsets valid when the lengths
    // differ: in "A=A+1" the places are 0 and 2, and putting "[0]" at 2 first leaves 0 correct.
    for (auto place = places.crbegin(); place != places.crend(); ++place)
        replaced.replace(*place, name.size(), letter);
    return replaced;
}

} // namespace RegModule
