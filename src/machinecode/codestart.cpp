#include "machinecode/codestart.h"

#include "machinecode/boardmemory.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace CodeStart {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CodeStart", text);
}

} // namespace

QString Refusal(qint64 start, qint64 alignment)
{
    const qint64 needed = std::max(alignment, kInstructionAlignment);
    const qint64 below = start - start % needed;
    if (below == start)
        return QString();
    QStringList nearest;
    if (below >= BoardMemory::kFirstAddress)
        nearest.append(BoardMemory::AddressText(below));
    if (below + needed <= BoardMemory::kLastAddress)
        nearest.append(BoardMemory::AddressText(below + needed));
    const QString choice = nearest.isEmpty() ? Tr("No address of the board's memory suits it.")
                                             : Tr("Choose %1.").arg(nearest.join(Tr(" or ")));
    if (needed == kInstructionAlignment)
        return Tr("The code cannot run from %1: the board's processor runs code only from an even address. %2")
            .arg(BoardMemory::AddressText(start), choice);
    return Tr("The code cannot run from %1: the link laid it out for a start on a multiple of %2 bytes, and from "
              "%1 what relies on that (a constant loaded relative to the program counter, a table of jumps) would "
              "read the wrong words. %3")
        .arg(BoardMemory::AddressText(start))
        .arg(needed)
        .arg(choice);
}

QString PlacementRefusal(qint64 start, qint64 count, qint64 alignment)
{
    const QString outside = BoardMemory::Refusal(start, count);
    return outside.isEmpty() ? Refusal(start, alignment) : outside;
}

} // namespace CodeStart
