#include "machinecode/fixedaddresses.h"

#include <QCoreApplication>
#include <QStringList>

namespace FixedAddresses {
namespace {

using ObjdumpListing::Relocation;
using ObjdumpListing::Symbol;

QString Tr(const char* text)
{
    return QCoreApplication::translate("FixedAddresses", text);
}

// The absolute relocations of ARM code: R_ARM_ABS32, R_ARM_ABS16, ...,
// R_ARM_THM_ABS5, R_ARM_MOVW_ABS_NC and the like.
bool Absolute(const Relocation& relocation)
{
    return relocation.type.contains(QLatin1String("ABS"));
}

// The function or data whose bytes the relocation patches; tables the
// compiler made (of a switch, say) have no name of their own.
QString Holder(const QList<Symbol>& symbols, const Relocation& relocation)
{
    for (const Symbol& symbol : symbols) {
        if ((symbol.function || symbol.data) && symbol.section == relocation.section
            && symbol.value <= relocation.offset && relocation.offset < symbol.value + symbol.size)
            return symbol.name;
    }
    return Tr("a table the compiler made");
}

// A section's name stands for what the compiler keeps without a name of its
// own: string literals, static data and the places a table of jumps leads.
QString Target(const Relocation& relocation)
{
    return relocation.target.startsWith(QLatin1Char('.')) ? Tr("a string, static data or a jump within the code")
                                                          : relocation.target;
}

} // namespace

QString Refusal(const QList<Symbol>& linkedSymbols, const QList<Relocation>& linkedRelocations)
{
    QStringList holders;
    QList<QStringList> targets;
    for (const Relocation& relocation : linkedRelocations) {
        if (!Absolute(relocation))
            continue;
        const QString holder = Holder(linkedSymbols, relocation);
        qsizetype index = holders.indexOf(holder);
        if (index < 0) {
            holders.append(holder);
            targets.append(QStringList());
            index = holders.size() - 1;
        }
        const QString target = Target(relocation);
        if (!targets[index].contains(target))
            targets[index].append(target);
    }
    if (holders.isEmpty())
        return {};
    QStringList uses;
    for (qsizetype i = 0; i < holders.size(); ++i)
        uses.append(Tr("%1 uses the address of %2").arg(holders[i], targets[i].join(QStringLiteral(", "))));
    return Tr("The code uses fixed addresses (of strings, static data or functions), which are not known before it "
              "is loaded on the board: %1.")
        .arg(uses.join(QStringLiteral("; ")));
}

} // namespace FixedAddresses
