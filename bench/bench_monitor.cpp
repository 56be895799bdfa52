// Speed of the screen monitor: the character interpreter on a 1 MB stream of
// mixed printable and control codes must handle at least 50 MB/s (over 4000
// times what a 115200 baud line can bring), the screen with its picture is
// measured alongside; and while the board floods the monitor, its screen
// canvas repaints at most once a frame.

#include "benchreport.h"
#include "monitor/moncc.h"
#include "monitor/moninterpreter.h"
#include "monitor/monscreen.h"
#include "monitor/monvram.h"
#include "monitor/monwin.h"
#include "controls/canvas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTextStream>
#include <QTimer>

#include <ctime>

namespace {

constexpr qsizetype kStreamBytes = 1 << 20;
constexpr qsizetype kChunkBytes = 64;  // a serial read brings tens of bytes
constexpr double kInterpreterTargetMBPerSecond = 50.0;
constexpr int kFloodMs = 1000;
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kRounds = 5;

// What a running program writes: text mostly, line ends, cursor moves and
// positions, backspaces, deletes, clears and scrolls; seeded, so every run
// measures the same stream.
QByteArray MixedStream()
{
    QRandomGenerator random(20240601);
    QByteArray stream;
    stream.reserve(kStreamBytes + 8);
    while (stream.size() < kStreamBytes) {
        const quint32 pick = random.bounded(100);
        if (pick < 70) {
            stream += char(32 + random.bounded(224));
        } else if (pick < 78) {
            stream += '\n';
        } else if (pick < 86) {
            stream += char(28 + random.bounded(4));
        } else if (pick < 92) {
            stream += '\x15';
            stream += char(32 + random.bounded(32));
            stream += char(32 + random.bounded(24));
        } else if (pick < 95) {
            stream += '\x08';
        } else if (pick < 97) {
            stream += '\x7f';
        } else if (pick < 98) {
            stream += '\x0c';
        } else if (pick < 99) {
            stream += '\x13';
        } else {
            stream += '\x15';
            stream += char(28 + random.bounded(4));
        }
    }
    return stream;
}

// Seconds of processor time this program has used: what a run costs, however
// busy the machine is with other work meanwhile.
double ProcessorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

// Megabytes a second of the best of kRounds runs of feed over the stream in chunks.
template <class Feed>
double BestMBPerSecond(const QByteArray& stream, Feed feed)
{
    double best = 0;
    for (int round = 0; round < kRounds; ++round) {
        const double start = ProcessorSeconds();
        for (qsizetype at = 0; at < stream.size(); at += kChunkBytes)
            feed(QByteArray::fromRawData(stream.constData() + at, std::min(kChunkBytes, stream.size() - at)));
        const double seconds = std::max(ProcessorSeconds() - start, 1e-6);
        best = std::max(best, double(stream.size()) / (1 << 20) / seconds);
    }
    return best;
}

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QByteArray stream = MixedStream();
    bool allMeetTarget = true;

    MonVram vram;
    MonInterpreter interpreter;
    const double interpreted = BestMBPerSecond(stream, [&](const QByteArray& chunk) {
        interpreter.MakeVramPic(vram, chunk);
        vram.TakeChanged();
    });
    const bool interpreterMeets = interpreted >= kInterpreterTargetMBPerSecond;
    allMeetTarget = allMeetTarget && interpreterMeets;
    Out() << QString::asprintf("%-44s %8.1f MB/s  %s\n", "interpreter, 1 MB mixed stream", interpreted,
                               interpreterMeets ? "ok" : "BELOW TARGET");

    MonScreen screen;
    const double drawn = BestMBPerSecond(stream, [&](const QByteArray& chunk) { screen.DrawString(chunk); });
    Out() << QString::asprintf("%-44s %8.1f MB/s\n", "screen with its picture, same stream", drawn);

    // The board floods the monitor: a chunk whenever the event loop is free.
    MonWin* window = MonWin::instance();
    MonCC* monitor = window->mcc();
    monitor->DoRUN();
    PaintCounter counter;
    monitor->ijc()->installEventFilter(&counter);
    qsizetype at = 0;
    qlonglong chunks = 0;
    QTimer flood;
    QObject::connect(&flood, &QTimer::timeout, [&] {
        monitor->DrawString(stream.mid(at, kChunkBytes));
        at = (at + kChunkBytes) % stream.size();
        ++chunks;
    });
    QElapsedTimer clock;
    clock.start();
    flood.start(0);
    QEventLoop loop;
    QTimer::singleShot(kFloodMs, &loop, [&] {
        flood.stop();
        loop.quit();
    });
    loop.exec();
    const double elapsedMs = double(clock.elapsed());
    const int frames = int(elapsedMs / kFrameMs) + 1;
    const bool floodMeets = counter.paints <= frames;
    allMeetTarget = allMeetTarget && floodMeets;
    Out() << QString::asprintf("%-44s %5d paints in %4d frames (%lld chunks)  %s\n", "monitor flooded for 1 s",
                               counter.paints, frames, chunks, floodMeets ? "ok" : "ABOVE TARGET");
    window->close();
    return allMeetTarget ? 0 : 1;
}
