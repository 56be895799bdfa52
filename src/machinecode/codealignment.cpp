/*
 * Reads the disassembly of linked code and works out which starts it needs and what to warn of. Of
 * takes the readings from ObjdumpListing once, and turns them into an alignment and two texts,
 * which Reliance and Loads build by grouping instructions under the function they stand in.
 * UnplacedNote later takes that Need with the chosen start and words the warning, so the listing
 * is not read again.
 */
#include "machinecode/codealignment.h"

#include "machinecode/boardmemory.h"
#include "machinecode/objdumplisting.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace CodeAlignment {
namespace {

using Kind = ObjdumpListing::PcRelativeInstruction::Kind;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CodeAlignment", text);
}

// "usr loads relative to the program counter (ldr r0, [pc, #0]; ldr r1,
// [pc, #4])", one such part for each function and kind, in the code's order.
QString Reliance(const QList<ObjdumpListing::PcRelativeInstruction>& readings)
{
    QStringList parts;
    QList<std::pair<QString, Kind>> heads;
    QList<QStringList> instructions;
    for (const ObjdumpListing::PcRelativeInstruction& read : readings) {
        // A reading outside any function goes under its section's name, so the message still has a
        // subject. A function that both loads and copies gets two heads, as the kind is part of
        // the key; heads and instructions share their index.
        const std::pair<QString, Kind> head{read.function.isEmpty() ? read.section : read.function, read.kind};
        qsizetype index = heads.indexOf(head);
        if (index < 0) {
            index = heads.size();
            heads.append(head);
            instructions.append(QStringList());
        }
        if (!instructions[index].contains(read.instruction))
            instructions[index].append(read.instruction);
    }
    for (qsizetype i = 0; i < heads.size(); ++i) {
        const QString list = instructions[i].join(QStringLiteral("; "));
        parts.append(heads[i].second == Kind::Load
                         ? Tr("%1 loads relative to the program counter (%2)").arg(heads[i].first, list)
                         : Tr("%1 copies the program counter into a register (%2)").arg(heads[i].first, list));
    }
    return parts.join(QStringLiteral("; "));
}

// "usr (ldmia r4!, {r0}); helper (ldr r0, [r3, r2])".
QString Loads(const QList<ObjdumpListing::UnplacedLoad>& loads)
{
    QStringList functions;
    QList<QStringList> instructions;
    for (const ObjdumpListing::UnplacedLoad& load : loads) {
        qsizetype index = functions.indexOf(load.function);
        if (index < 0) {
            index = functions.size();
            functions.append(load.function);
            instructions.append(QStringList());
        }
        if (!instructions[index].contains(load.instruction))
            instructions[index].append(load.instruction);
    }
    QStringList parts;
    for (qsizetype i = 0; i < functions.size(); ++i)
        parts.append(QStringLiteral("%1 (%2)").arg(functions[i], instructions[i].join(QStringLiteral("; "))));
    return parts.join(QStringLiteral("; "));
}

} // namespace

Need Of(const QString& linkedListing, bool handWritten)
{
    const ObjdumpListing::Readings readings = ObjdumpListing::ReadingsOf(linkedListing, ObjdumpListing::Layout::Linked);
    Need need;
    // This must come before the early return: code without program counter readings keeps
    // alignment 2, the very case in which UnplacedNote may have something to say.
    if (handWritten)
        need.unplacedLoads = Loads(readings.unplacedLoads);
    if (readings.pcRelative.isEmpty())
        return need;
    // The listing's alignment can only raise the need: 2 becomes 4, while 8 stays 8.
    need.alignment = std::max(ObjdumpListing::LoadedAlignment(linkedListing), CodeStart::kWordAlignment);
    need.reliance = Reliance(readings.pcRelative);
    return need;
}

QString UnplacedNote(const Need& need, qint64 start)
{
    // Code that needs 4 or more gets no note, since CodeStart::Refusal turns down its starts off a
    // word boundary. With alignment 2, #702 gets the note and #704 does not.
    if (need.unplacedLoads.isEmpty() || need.alignment >= CodeStart::kWordAlignment
        || start % CodeStart::kWordAlignment == 0)
        return QString();
    return Tr("From %1 a return address copied from the stack into a register would give another address than "
              "from a multiple of 4 bytes. Which words of the stack these loads read is not checked, and they are "
              "taken to read none: %2.")
        .arg(BoardMemory::AddressText(start), need.unplacedLoads);
}

} // namespace CodeAlignment
