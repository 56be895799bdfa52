// Speed of memory-stack changes on the largest stack, 65536 slots (64 MiB):
// each change must cost about one pass over its result, measured against
// filling a fresh buffer of the same size (what one pass costs here, page
// faults included). Copying the content more than once shows as a ratio of
// two or more.

#include "boardtext/memorystack.h"
#include "boardtext/programimage.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <functional>

namespace {

constexpr int kRounds = 5;
constexpr double kMostPasses = 1.6;

// The best time of several rounds, in milliseconds; -1 when a round gave an
// empty result.
double BestMs(const std::function<qsizetype()>& run)
{
    qint64 bestNs = std::numeric_limits<qint64>::max();
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const qsizetype resultSize = run();
        bestNs = qMin(bestNs, timer.nsecsElapsed());
        if (resultSize == 0)
            return -1;
    }
    return double(bestNs) / 1e6;
}

} // namespace

int main()
{
    const qint64 last = MemoryStack::kSlotLimit - 1;
    const QByteArray image = IJPKModule::ConvertBasicToMem("10 PRINT 1").image;
    const QByteArray one = image;
    const QByteArray full = MemoryStack::WriteSlot(one, last, image);
    const QByteArray almostFull = MemoryStack::DeleteSlot(full, 0);

    const double onePass = BestMs([&] { return QByteArray(full.size(), char(0xFF)).size(); });

    struct Case {
        const char* name;
        std::function<qsizetype()> run;
    };
    const Case cases[] = {
        {"GrowToSlot from one slot to the last", [&] { return MemoryStack::GrowToSlot(one, last).size(); }},
        {"WriteSlot into the last slot of one", [&] { return MemoryStack::WriteSlot(one, last, image).size(); }},
        {"WriteSlot into a full stack", [&] { return MemoryStack::WriteSlot(full, 7, image).size(); }},
        {"InsertSlot at the last but one slot",
         [&] { return MemoryStack::InsertSlot(one, last - 1).content.size(); }},
        {"InsertSlot into a stack one short of full",
         [&] { return MemoryStack::InsertSlot(almostFull, 7).content.size(); }},
        {"DeleteSlot from a full stack", [&] { return MemoryStack::DeleteSlot(full, 7).size(); }},
    };

    QTextStream out(stdout);
    out << QString::asprintf("%-44s %8.1f ms\n", "one pass: filling 64 MiB", onePass);
    bool allMeetTarget = true;
    for (const Case& c : cases) {
        const double ms = BestMs(c.run);
        const double passes = ms / qMax(onePass, 0.001);
        const bool meets = ms >= 0 && passes <= kMostPasses;
        allMeetTarget = allMeetTarget && meets;
        out << QString::asprintf("%-44s %8.1f ms %5.2f passes  %s\n", c.name, ms, passes,
                                 meets ? "ok" : "ABOVE TARGET");
    }
    return allMeetTarget ? 0 : 1;
}
