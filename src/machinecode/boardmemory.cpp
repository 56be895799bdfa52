/*
 * Judges ranges of addresses against the board's memory and words the finding as a translated
 * message; an empty string means there is nothing to say. A range comes in as a start and a byte
 * count and is compared by its first and last address, both included. Refusal tests the memory's
 * limits, Overrun and BoardWrites the table of areas, and Overwrites a list of uses such as
 * ProgramLines and Variable build. No state is kept between calls.
 */
#include "machinecode/boardmemory.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace BoardMemory {
namespace {

struct Area {
    qint64 first;
    qint64 last;
    const char* name;
    // What the board writes there by itself; nothing where only programs
    // and the user write.
    const char* boardWrites = nullptr;
};

// In rising order without gaps, as Overrun takes the next entry for the memory that follows. The
// texts are only marked here and translated when used.
const Area kAreas[] = {
    {0x700, 0x7FF, QT_TRANSLATE_NOOP("BoardMemory", "the characters #E0 to #FF")},
    {0x800, 0x8CB, QT_TRANSLATE_NOOP("BoardMemory", "the array [0] to [101]")},
    {0x8CC, 0x8FF, QT_TRANSLATE_NOOP("BoardMemory", "the variables A to Z")},
    {0x900, 0xBFF, QT_TRANSLATE_NOOP("BoardMemory", "the screen"),
     QT_TRANSLATE_NOOP("BoardMemory", "all it prints and echoes, moving the whole screen up at its bottom line")},
    {0xC00, 0xFFF, QT_TRANSLATE_NOOP("BoardMemory", "the program")},
};

QString Tr(const char* text)
{
    return QCoreApplication::translate("BoardMemory", text);
}

constexpr qint64 kVariablesAddress = 0x8CC;
constexpr qint64 kEndMarkBytes = 2;

QString AreaName(qint64 address)
{
    for (const Area& area : kAreas) {
        if (address >= area.first && address <= area.last)
            return Tr(area.name);
    }
    return QString();
}

} // namespace

QString AddressText(qint64 address)
{
    return QLatin1Char('#') + QString::number(address, 16).toUpper();
}

QString Refusal(qint64 start, qint64 count)
{
    if (start < kFirstAddress || start > kLastAddress)
        return Tr("The start address %1 is outside the board's memory (%2 to %3).")
            .arg(AddressText(start), AddressText(kFirstAddress), AddressText(kLastAddress));
    // Each arg call fills the lowest markers left, so the calls must keep the order of the
    // numbers.
    if (count > kLastAddress - start + 1)
        return Tr("The %1 bytes from %2 run past the end of the board's memory at %3: from %2 it holds %4 bytes.")
            .arg(count)
            .arg(AddressText(start), AddressText(kLastAddress))
            .arg(kLastAddress - start + 1);
    return QString();
}

// 32 bytes from #7F0 end at #80F: the first area ends at #7FF, so the message names the array at
// #800 and room for 16 bytes. Only the next area is named, however far the code runs.
QString Overrun(qint64 start, qint64 count)
{
    if (!Refusal(start, count).isEmpty() || count <= 0)
        return QString();
    const qint64 last = start + count - 1;
    for (qsizetype i = 0; i + 1 < qsizetype(std::size(kAreas)); ++i) {
        const Area& area = kAreas[i];
        if (start < area.first || start > area.last || last <= area.last)
            continue;
        const Area& next = kAreas[i + 1];
        return Tr("The %1 bytes from %2 run to %3, over %4 at %5: from %2 there is room for %6 bytes.")
            .arg(count)
            .arg(AddressText(start), AddressText(last), Tr(next.name), AddressText(next.first))
            .arg(area.last - start + 1);
    }
    return QString();
}

// The end mark directly follows the lines: with 40 stored bytes it takes offsets 40 and 41. With
// none, it is the only use.
QList<Use> ProgramLines(qint64 storedBytes, const QString& lines, const QString& endMark)
{
    const qint64 end = kProgramAddress + storedBytes;
    QList<Use> uses;
    if (storedBytes > 0)
        uses.append({kProgramAddress, end - 1, lines});
    uses.append({end, end + kEndMarkBytes - 1, endMark});
    return uses;
}

QString BoardWrites(qint64 start, qint64 count)
{
    if (count <= 0)
        return QString();
    const qint64 last = start + count - 1;
    for (const Area& area : kAreas) {
        // Skips areas the board leaves alone and those that end before the code or begin after it.
        if (!area.boardWrites || start > area.last || last < area.first)
            continue;
        return Tr("The code at %1 to %2 lies in %3 (%4 to %5), where the board writes %6: it may be overwritten "
                  "before it runs.")
            .arg(AddressText(std::max(start, area.first)), AddressText(std::min(last, area.last)), Tr(area.name), AddressText(area.first),
                 AddressText(area.last), Tr(area.boardWrites));
    }
    return QString();
}

Use Variable(char letter, const QString& what)
{
    // Two bytes per letter, which must be a capital: C lies at #8D0 and #8D1.
    const qint64 address = kVariablesAddress + 2 * (letter - 'A');
    return {address, address + 1, what};
}

// Reports the first use in list order that shares at least one byte with the code.
QString Overwrites(qint64 start, qint64 count, const QList<Use>& uses)
{
    if (count <= 0)
        return QString();
    const qint64 last = start + count - 1;
    for (const Use& use : uses) {
        if (start > use.last || last < use.first)
            continue;
        return Tr("The code at %1 to %2 would overwrite %3 at %4 to %5 in %6: choose another address.")
            .arg(AddressText(start), AddressText(last), use.what, AddressText(use.first), AddressText(use.last), AreaName(use.first));
    }
    return QString();
}

} // namespace BoardMemory
