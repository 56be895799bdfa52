// How much the timer-driven sends add to the pauses they are given. Paced
// program sending (the editors' and the terminal's) must add no more than 2%,
// so a program sent at 50 ms a line takes no more than 51 ms a line. The
// per-character and per-byte queue, whose pauses are 10 and 20 ms, may add
// up to 10%: a timer fires up to a millisecond after its time.

#include "app/pacedpieces.h"
#include "terminal/sendqueue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>

namespace {

constexpr double kPacedMostAddedPercent = 2.0;
constexpr double kQueueMostAddedPercent = 10.0;

// Milliseconds a paced send of lines at periodMs takes, first chunk to the
// end of the last one's period.
double PacedSendMs(int lines, int periodMs)
{
    QByteArray bytes;
    for (int line = 1; line <= lines; ++line)
        bytes += QByteArray::number(line * 10) + " PRINT " + QByteArray::number(line) + '\n';
    SendQueue queue;
    QEventLoop loop;
    QObject::connect(&queue, &SendQueue::drained, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    queue.enqueue(PacedPieces::Chunks(bytes, periodMs, 64));
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e6;
}

// Milliseconds a queue of pieces with pauseMs after each takes to drain.
double QueueMs(int pieces, int pauseMs)
{
    SendQueue queue;
    QEventLoop loop;
    QObject::connect(&queue, &SendQueue::drained, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    queue.enqueue(QList<SendPiece>(pieces, SendPiece{"A", std::nullopt, pauseMs}));
    loop.exec();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    struct Case {
        const char* name;
        double pausesMs;
        double takenMs;
        double mostAddedPercent;
    };
    const Case cases[] = {
        {"paced send, 40 lines at 50 ms", 40 * 50, PacedSendMs(40, 50), kPacedMostAddedPercent},
        {"paced send, 10 lines at 200 ms", 10 * 200, PacedSendMs(10, 200), kPacedMostAddedPercent},
        {"plain send, 100 characters at 10 ms", 100 * 10, QueueMs(100, 10), kQueueMostAddedPercent},
        {"hidden send, 50 bytes at 20 ms", 50 * 20, QueueMs(50, 20), kQueueMostAddedPercent},
    };
    QTextStream out(stdout);
    bool allMeetTarget = true;
    for (const Case& c : cases) {
        const double addedPercent = 100.0 * (c.takenMs - c.pausesMs) / c.pausesMs;
        const bool meets = addedPercent <= c.mostAddedPercent;
        allMeetTarget = allMeetTarget && meets;
        out << QString::asprintf("%-40s %8.1f ms for %6.0f ms of pauses: %+5.2f%%  %s\n", c.name, c.takenMs,
                                 c.pausesMs, addedPercent, meets ? "ok" : "ABOVE TARGET");
    }
    return allMeetTarget ? 0 : 1;
}
