/*
 * Decides whether code can run from an address and offers the nearest addresses that suit it.
 * PlacementRefusal first asks BoardMemory whether the bytes fit, then Refusal tests the alignment,
 * and Refusal words its advice with NearestStarts and Choices. An empty text means that nothing
 * stands in the way.
 */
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

// How far value lies past the last multiple of alignment plus remainder.
qint64 PastRule(qint64 value, qint64 alignment, qint64 remainder)
{
    // C++ gives a negative remainder for a negative dividend, so alignment is added before the
    // second modulo. For value 1, alignment 4 and remainder 2, -1 becomes 3.
    return ((value - remainder) % alignment + alignment) % alignment;
}

} // namespace

QList<qint64> NearestStarts(qint64 start, qint64 count, qint64 alignment, qint64 remainder)
{
    const qint64 first = BoardMemory::kFirstAddress;
    // The last start that leaves room: 16 bytes can start at #FF0 at the latest. A count of 0 is
    // treated as 1.
    const qint64 last = BoardMemory::kLastAddress - std::max<qint64>(count, 1) + 1;
    QList<qint64> starts;
    if (last < first)
        return starts;
    // A start far outside is drawn to one step beyond the range, so the search below still reaches
    // the nearest end. The limits leave out start itself: for #702, 4 bytes and alignment 4 they
    // are #701 and #703, which give #700 and #704.
    const qint64 from = std::clamp(start, first - 1, last + 1);
    const qint64 belowLimit = std::min(from - 1, last);
    const qint64 below = belowLimit - PastRule(belowLimit, alignment, remainder);
    if (below >= first)
        starts.append(below);
    const qint64 aboveLimit = std::max(from + 1, first);
    // The outer modulo keeps a limit that already fits from moving on by a whole alignment.
    const qint64 above = aboveLimit + (alignment - PastRule(aboveLimit, alignment, remainder)) % alignment;
    if (above <= last)
        starts.append(above);
    return starts;
}

QString Choices(const QList<qint64>& starts)
{
    QStringList texts;
    for (const qint64 start : starts)
        texts.append(BoardMemory::AddressText(start));
    return texts.join(Tr(" or "));
}

QString Refusal(qint64 start, qint64 count, qint64 alignment, const QString& reliance)
{
    const qint64 needed = std::max(alignment, kInstructionAlignment);
    if (start % needed == 0)
        return QString();
    const QList<qint64> nearest = NearestStarts(start, count, needed);
    const QString choice = nearest.isEmpty() ? Tr("No address of the board's memory suits it.")
                                             : Tr("Choose %1.").arg(Choices(nearest));
    const QString place = BoardMemory::AddressText(start);
    if (needed == kInstructionAlignment)
        return Tr("The code cannot run from %1: the board's processor runs code only from an even address. %2")
            .arg(place, choice);
    // The last arg call fills %3 and %4 in one pass, so a percent sign within reliance is not
    // taken for a marker.
    if (start % kInstructionAlignment != 0)
        return Tr("The code cannot run from %1: the board's processor runs code only from an even address, and "
                  "the link laid this code out for a start on a multiple of %2 bytes for what reads where it "
                  "lies: %3. %4")
            .arg(place)
            .arg(needed)
            .arg(reliance, choice);
    return Tr("The code cannot run from %1: the link laid it out for a start on a multiple of %2 bytes, and from "
              "%1 what relies on that would read the wrong words or fault: %3. %4")
        .arg(place)
        .arg(needed)
        .arg(reliance, choice);
}

QString PlacementRefusal(qint64 start, qint64 count, qint64 alignment, const QString& reliance)
{
    const QString outside = BoardMemory::Refusal(start, count);
    return outside.isEmpty() ? Refusal(start, count, alignment, reliance) : outside;
}

} // namespace CodeStart
