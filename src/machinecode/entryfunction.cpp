/*
 * Picks the function that USR will run, writes the linker script that puts it first, and checks
 * the result. Choose works on the object file's symbols and the source's function list, before the
 * link; its section goes into LinkerScript, and PlacementRefusal then looks the chosen name up in
 * the linked file's symbols. A refusal text travels in Choice, and a choice counts only while that
 * text is empty.
 */
#include "machinecode/entryfunction.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace EntryFunction {
namespace {

using ObjdumpListing::Symbol;

QString Tr(const char* text)
{
    return QCoreApplication::translate("EntryFunction", text);
}

bool NamedUsr(const QString& name)
{
    // Only the beginning counts, in any letter case: usr, USR2 and UsrMain all pass. IsUsr below
    // asks for the whole name.
    return name.startsWith(QLatin1String("usr"), Qt::CaseInsensitive);
}

bool IsUsr(const QString& name)
{
    return name.compare(QLatin1String("usr"), Qt::CaseInsensitive) == 0;
}

const Symbol* FindFunction(const QList<Symbol>& symbols, const QString& name)
{
    // The name must match in letter case here, as it comes from the symbols or the source itself.
    // The pointer leads into the caller's list and holds only while that list lives unchanged.
    const auto found = std::find_if(symbols.begin(), symbols.end(),
                                    [&](const Symbol& symbol) { return symbol.function && symbol.name == name; });
    return found == symbols.end() ? nullptr : &*found;
}

void AddOnce(QStringList& names, const QString& name)
{
    if (!names.contains(name))
        names.append(name);
}

// The functions named usr that the code defines: those the source lists as
// defined, and those the object holds (the source's list may be missing).
QStringList UsrFunctions(const QList<Symbol>& symbols, const QList<SourceFunctions::Function>& source)
{
    // A function found in both lists is kept once, or Choose would take it for two candidates and
    // refuse.
    QStringList names;
    for (const SourceFunctions::Function& function : source) {
        if (function.defined && NamedUsr(function.name))
            AddOnce(names, function.name);
    }
    for (const Symbol& symbol : symbols) {
        if (symbol.function && NamedUsr(symbol.name))
            AddOnce(names, symbol.name);
    }
    return names;
}

// Why no function named usr is there to run, when something else bears the
// very name usr: data, or a declaration without a body. (Data or
// declarations that only begin with usr may well be the code's own, beside
// its one function.)
QString UsrWithoutCode(const QList<Symbol>& symbols, const QList<SourceFunctions::Function>& source)
{
    for (const Symbol& symbol : symbols) {
        if (symbol.data && IsUsr(symbol.name))
            return Tr("%1 is data, not a function: USR runs the code from its first byte. Make %1 a function.")
                .arg(symbol.name);
    }
    for (const SourceFunctions::Function& function : source) {
        if (IsUsr(function.name))
            return Tr("The function %1 is declared but not defined: give it its body, the code that USR is to "
                      "run.")
                .arg(function.name);
    }
    return {};
}

Choice Chosen(const Symbol& function)
{
    Choice choice;
    // The section name is written into the linker script as it stands, so a name with a space, a
    // bracket or a star could break or widen the pattern there. The allowed characters are all
    // ASCII, which also keeps toLatin1 in LinkerScript from losing any.
    static const QRegularExpression sectionName(QStringLiteral("^[A-Za-z0-9_.$]+$"));
    if (!sectionName.match(function.section).hasMatch()) {
        choice.refusal = Tr("The function %1 stands in the section %2, which cannot be placed first.")
                             .arg(function.name, function.section);
        return choice;
    }
    choice.name = function.name;
    choice.section = function.section;
    return choice;
}

} // namespace

Choice Choose(const QList<Symbol>& objectSymbols, const QList<SourceFunctions::Function>& source)
{
    Choice choice;
    const QStringList usr = UsrFunctions(objectSymbols, source);
    if (usr.size() > 1) {
        choice.refusal = Tr("USR runs the code from its first byte, and several functions could go there (%1): "
                            "let the name of one function only begin with usr.")
                             .arg(usr.join(QStringLiteral(", ")));
        return choice;
    }
    if (usr.size() == 1) {
        // The name may come from the source alone. Without a symbol there is no section to place,
        // hence the refusal after this line.
        if (const Symbol* function = FindFunction(objectSymbols, usr[0]))
            return Chosen(*function);
        choice.refusal = Tr("USR would run %1, but the compiler made no code of its own for it, as for a function "
                            "that is only inline (without static or extern) or always inlined: take away inline "
                            "(and always_inline) from %1, or declare it static inline.")
                             .arg(usr[0]);
        return choice;
    }
    // Asked only when no function bears a usr name, and before the fallback: otherwise a sole
    // global function would be run in place of the usr that the user wrote as data or left without
    // a body.
    choice.refusal = UsrWithoutCode(objectSymbols, source);
    if (!choice.refusal.isEmpty())
        return choice;
    QStringList global;
    for (const Symbol& symbol : objectSymbols) {
        // Static functions are passed over, so one global function with any number of static
        // helpers is still a clear choice.
        if (symbol.function && !symbol.local)
            global.append(symbol.name);
    }
    if (global.isEmpty()) {
        choice.refusal = Tr("The code has no function for USR to run.");
        return choice;
    }
    if (global.size() > 1) {
        choice.refusal = Tr("USR runs the code from its first byte, and it is not clear which of the functions %1 "
                            "goes there: begin the name of that function with usr, or make the others static.")
                             .arg(global.join(QStringLiteral(", ")));
        return choice;
    }
    // The lookup cannot fail: the name was taken from a function symbol of this same list.
    return Chosen(*FindFunction(objectSymbols, global[0]));
}

QByteArray LinkerScript(const QString& entrySection)
{
    // The linker gives an input section to the first pattern that matches it, so the entry section
    // stays in front although .text.* may match it too. With .bss inside the same output section
    // its zeros take real bytes in the image, and addresses count from 0, which PlacementRefusal
    // relies on.
    return "SECTIONS\n"
           "{\n"
           "  . = 0;\n"
           "  .text : { KEEP(*(" + entrySection.toLatin1() + ")) *(.text .text.*) *(.rodata .rodata.*) *(.data .data.*) "
           "*(.bss .bss.* COMMON) }\n"
           "  /DISCARD/ : { *(.ARM.exidx*) *(.ARM.extab*) *(.comment) *(.note*) }\n"
           "}\n";
}

QString PlacementRefusal(const QList<Symbol>& linkedSymbols, const Choice& choice)
{
    const Symbol* entry = FindFunction(linkedSymbols, choice.name);
    // The link starts at 0, so value 0 is the first byte. A function missing from the linked
    // symbols is refused as well.
    if (entry && entry->value == 0)
        return {};
    return Tr("USR runs the code from its first byte, but %1 could not be placed there: other code shares its "
              "section %2 and comes before it. Give %1 a section of its own.")
        .arg(choice.name, choice.section);
}

} // namespace EntryFunction
