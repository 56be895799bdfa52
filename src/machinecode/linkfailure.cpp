/*
 * Turns the linker's output into sentences for the user. Each undefined name is sorted by two
 * questions: whether the code itself refers to it, and whether the source defines it. The three
 * resulting lists become up to three sentences in a fixed order.
 */
#include "machinecode/linkfailure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace LinkFailure {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("LinkFailure", text);
}

void AddOnce(QStringList& names, const QString& name)
{
    // The linker can report the same name once for each place that uses it, and the message should
    // list it once.
    if (!names.contains(name))
        names.append(name);
}

bool Defined(const QList<SourceFunctions::Function>& source, const QString& name)
{
    // A mere declaration does not count, only a function with a body.
    return std::any_of(source.begin(), source.end(), [&](const SourceFunctions::Function& function) {
        return function.defined && function.name == name;
    });
}

QString List(const QStringList& names)
{
    return names.join(QStringLiteral(", "));
}

} // namespace

// The linker names each reference it cannot settle ("...: undefined
// reference to `memset'"); those the code's object does not make come from
// the C library.
QString Explain(const QString& linkerOutput, const QStringList& codeReferences,
                const QList<SourceFunctions::Function>& source)
{
    // The quotes are ` and ' or, in some locales, the typographic ones.
    static const QRegularExpression undefined(
        QStringLiteral("undefined reference to [`'\u2018]([^'`\u2018\u2019]+)['\u2019]"));
    // Captures the name after -l, up to a blank or colon: "cannot find -lc" gives "c", shown as
    // libc.
    static const QRegularExpression noLibrary(QStringLiteral("cannot find -l([^\\s:]+)"));
    QStringList inlineOnly;
    QStringList missing;
    QStringList wantSystem;
    for (const QString& line : linkerOutput.split(QLatin1Char('\n'))) {
        // A missing library ends the search at once and replaces all names collected so far, since
        // without it the undefined names say little about the code.
        if (const QRegularExpressionMatch match = noLibrary.match(line); match.hasMatch())
            return Tr("The C library for the board (lib%1) is not installed: install the Debian package "
                      "libnewlib-arm-none-eabi.")
                .arg(match.captured(1));
        const QRegularExpressionMatch match = undefined.match(line);
        if (!match.hasMatch())
            continue;
        const QString name = match.captured(1);
        // The order matters: a name the code never refers to must be wanted by a library function,
        // whatever the source defines. Of the names it does refer to, one that is defined yet not
        // found by the linker is taken as inline only, because in C a plain inline definition
        // provides no external one.
        if (!codeReferences.contains(name))
            AddOnce(wantSystem, name);
        else if (Defined(source, name))
            AddOnce(inlineOnly, name);
        else
            AddOnce(missing, name);
    }
    QStringList said;
    if (!inlineOnly.isEmpty())
        said.append(Tr("The code calls %1, which it defines only inline (without static or extern), so the "
                       "compiler made no code of their own for the calls it did not inline: declare them static "
                       "inline, or take away inline.")
                        .arg(List(inlineOnly)));
    if (!missing.isEmpty())
        said.append(Tr("The code calls %1, which neither the code nor the C library for the board defines.")
                        .arg(List(missing)));
    if (!wantSystem.isEmpty())
        said.append(Tr("C library functions that the code calls need an operating system, which the board does "
                       "not have (they call %1): do without them.")
                        .arg(List(wantSystem)));
    // Reached when no line fitted either pattern, so the user still gets an answer.
    if (said.isEmpty())
        said.append(Tr("The code could not be linked: the linker says why above."));
    return said.join(QLatin1Char(' '));
}

} // namespace LinkFailure
