#include "machinecode/sourcefunctions.h"

#include <QRegularExpression>

#include <algorithm>
#include <QStringList>

namespace SourceFunctions {

// "/* /tmp/1.c:3:NF */ extern int usr (int v, void *mem); /* ... */": the
// file and line, N, O or I for a prototyped, old-style or implicit
// declaration, then C for a declaration or F for a definition, and the
// declaration, in which the function's name is the first name followed by
// " (" that opens its parameters (in "int (*pick (int v)) (int)", "int ("
// opens a declarator instead).
QList<Function> Read(const QString& auxInfo, const QString& sourceFile)
{
    static const QRegularExpression line(QStringLiteral("^/\\* (.+):[0-9]+:[NOI]([CF]) \\*/ (.*)$"));
    static const QRegularExpression name(QStringLiteral("([A-Za-z_$][A-Za-z0-9_$]*) \\((?!\\*)"));
    QList<Function> functions;
    for (const QString& text : auxInfo.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch() || match.captured(1) != sourceFile)
            continue;
        const QRegularExpressionMatch named = name.match(match.captured(3));
        if (!named.hasMatch())
            continue;
        const bool defined = match.captured(2) == QLatin1String("F");
        auto known = std::find_if(functions.begin(), functions.end(),
                                  [&](const Function& function) { return function.name == named.captured(1); });
        if (known == functions.end())
            functions.append({named.captured(1), defined});
        else
            known->defined = known->defined || defined;
    }
    return functions;
}

} // namespace SourceFunctions
