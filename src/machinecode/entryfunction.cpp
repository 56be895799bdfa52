#include "machinecode/entryfunction.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace EntryFunction {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EntryFunction", text);
}

struct Function {
    QString name;
    QString section;
    bool global = false;
};

// "00000000 g     F .text.usr\t00000010 usr": the value, seven flag
// characters (the first l or g, the last F for a function), the section, and
// after a tab the size, the visibility when it is not the default, and the
// name.
QList<Function> Functions(const QString& symbols)
{
    static const QRegularExpression symbol(
        QStringLiteral("^[0-9A-Fa-f]+ (.{7}) (\\S+)\\t[0-9A-Fa-f]+ (?:\\.hidden |\\.protected |\\.internal )?(\\S+)$"));
    QList<Function> functions;
    for (QString line : symbols.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QRegularExpressionMatch match = symbol.match(line);
        if (!match.hasMatch() || match.captured(1).at(6) != QLatin1Char('F'))
            continue;
        functions.append({match.captured(3), match.captured(2), match.captured(1).at(0) == QLatin1Char('g')});
    }
    return functions;
}

QStringList Names(const QList<Function>& functions)
{
    QStringList names;
    for (const Function& function : functions)
        names.append(function.name);
    return names;
}

} // namespace

Choice Choose(const QString& objdumpSymbols)
{
    const QList<Function> functions = Functions(objdumpSymbols);
    QList<Function> usr;
    QList<Function> global;
    for (const Function& function : functions) {
        // A static usr is as much the one USR runs as a global one.
        if (function.name.startsWith(QLatin1String("usr"), Qt::CaseInsensitive))
            usr.append(function);
        if (function.global)
            global.append(function);
    }
    Choice choice;
    if (usr.size() > 1) {
        choice.refusal = Tr("USR runs the code from its first byte, and several functions could go there (%1): "
                            "let the name of one function only begin with usr.")
                             .arg(Names(usr).join(QStringLiteral(", ")));
        return choice;
    }
    const QList<Function>& candidates = usr.isEmpty() ? global : usr;
    if (candidates.isEmpty()) {
        choice.refusal = Tr("The code has no function for USR to run.");
        return choice;
    }
    if (candidates.size() > 1) {
        choice.refusal = Tr("USR runs the code from its first byte, and it is not clear which of the functions %1 "
                            "goes there: begin the name of that function with usr, or make the others static.")
                             .arg(Names(candidates).join(QStringLiteral(", ")));
        return choice;
    }
    static const QRegularExpression sectionName(QStringLiteral("^[A-Za-z0-9_.$]+$"));
    if (!sectionName.match(candidates[0].section).hasMatch()) {
        choice.refusal = Tr("The function %1 stands in the section %2, which cannot be placed first.")
                             .arg(candidates[0].name, candidates[0].section);
        return choice;
    }
    choice.name = candidates[0].name;
    choice.section = candidates[0].section;
    return choice;
}

QByteArray LinkerScript(const QString& entrySection)
{
    return "SECTIONS\n"
           "{\n"
           "  . = 0;\n"
           "  .text : { KEEP(*(" + entrySection.toLatin1() + ")) *(.text .text.*) *(.rodata .rodata.*) *(.data .data.*) "
           "*(.bss .bss.* COMMON) }\n"
           "  /DISCARD/ : { *(.ARM.exidx*) *(.ARM.extab*) *(.comment) *(.note*) }\n"
           "}\n";
}

} // namespace EntryFunction
