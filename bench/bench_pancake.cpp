// Speed of the PanCake monitor: lines a second through the command
// interpreter alone, and through the feed (raw board output cut into lines,
// queued and drained by its timer) onto the monitor's canvas, with the number
// of repaints that cost. The target is 50 times what a board sending PanCake
// lines without a pause at 115200 baud brings: each round's stream is
// measured against the lines that many bytes would carry.

#include "benchreport.h"
#include "pancake/pancakecan.h"
#include "pancake/pancakefeed.h"
#include "pancake/pancakemodule.h"
#include "pancake/pancakescreen.h"
#include "services/imageset.h"
#include "buildpaths.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace {

constexpr int kLines = 200000;
constexpr qsizetype kChunkBytes = 64;  // a serial read brings tens of bytes
constexpr double kBytesPerSecond = 115200.0 / 10;  // 8 data bits, a start and a stop bit
constexpr double kHeadroomTarget = 50.0;
constexpr int kRounds = 7;
constexpr qsizetype kWaitingAtMost = 1000;

QByteArray Hex(quint32 value)
{
    return QByteArray::number(value, 16).toUpper().rightJustified(2, '0');
}

// What a drawing program sends: the text form mostly, packets (their bytes
// holding line ends now and then), CHR$ lines, and some other output; every
// line ends in CR LF. Seeded, so every run measures the same stream.
QByteArrayList MixedLines()
{
    QRandomGenerator random(20240611);
    const auto r = [&](quint32 bound) { return random.bounded(bound); };
    QByteArrayList lines;
    lines.reserve(kLines);
    lines << "PC SPRITE START 10" << "PC SPRITE CREATE 00 05" << "PC SPRITE CREATE 01 11";
    while (lines.size() < kLines) {
        const quint32 pick = r(100);
        if (pick < 25) {
            lines << "PC LINE " + Hex(r(80)) + " " + Hex(r(45)) + " " + Hex(r(80)) + " " + Hex(r(45)) + " " + Hex(r(16));
        } else if (pick < 35) {
            lines << "PC CIRCLE " + Hex(r(80)) + " " + Hex(r(45)) + " " + Hex(1 + r(20)) + " " + Hex(r(16));
        } else if (pick < 45) {
            lines << "PC CLEAR " + Hex(r(16));
        } else if (pick < 55) {
            lines << "PC STAMP1 " + Hex(r(80)) + " " + Hex(r(45)) + " " + Hex(r(16)) + " FF00FF00FF00FF00";
        } else if (pick < 65) {
            lines << "PC SPRITE MOVE 0" + QByteArray::number(r(2)) + " " + Hex(r(80)) + " " + Hex(r(45));
        } else if (pick < 80) {
            QByteArray packet;
            packet += char(0x80);
            packet += char(8);
            packet += char(1);
            for (int k = 0; k < 4; ++k)
                packet += char(r(16));  // 10 and 13 among them
            packet += char(r(16));
            lines << packet;
        } else if (pick < 90) {
            lines << "CHR$(#80,7,#E,#" + Hex(r(80)) + ",#" + Hex(r(45)) + ",#A,#" + QByteArray::number(r(16), 16) + ")";
        } else if (pick < 95) {
            lines << "PC STAMPS " + Hex(r(80)) + " " + Hex(r(45)) + " " + Hex(r(176));
        } else {
            lines << "Hello from the board";
        }
    }
    return lines;
}

double ProcessorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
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

struct Round {
    double linesPerSecond = 0;
    int paints = 0;
};

void Report(const char* what, const QList<Round>& rounds, double boardLinesPerSecond, bool withPaints)
{
    QList<double> rates;
    QList<double> paints;
    for (const Round& round : rounds) {
        rates << round.linesPerSecond;
        paints << round.paints;
    }
    const double median = Median(rates);
    const auto [low, high] = Range(rates);
    Out() << QString::asprintf("%-34s median %9.0f lines/s (%.0f .. %.0f), %5.0fx the board", what, median, low,
                               high, median / boardLinesPerSecond);
    if (withPaints)
        Out() << QString::asprintf(", median %.0f repaints", Median(paints));
    Out() << QString::asprintf("  %s\n", median / boardLinesPerSecond >= kHeadroomTarget ? "ok" : "BELOW TARGET");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ImageSet::SetFolder(BuildPaths::Resources());
    pancakemodule::pcinit();

    const QByteArrayList lines = MixedLines();
    QByteArray stream;
    for (const QByteArray& line : lines)
        stream += line + "\r\n";
    // What the board's serial line carries in a second, in lines of this mix.
    const double boardLinesPerSecond = kBytesPerSecond * lines.size() / stream.size();
    Out() << QString::asprintf("%d lines, %.1f bytes a line: a board at 115200 baud sends %.0f lines/s\n",
                               int(lines.size()), double(stream.size()) / lines.size(), boardLinesPerSecond);

    QList<Round> interpreted;
    for (int round = 0; round < kRounds; ++round) {
        PanCakeScreen screen;
        screen.Open();
        const double start = ProcessorSeconds();
        for (const QByteArray& line : lines)
            screen.Execute(line);
        interpreted << Round{lines.size() / std::max(ProcessorSeconds() - start, 1e-6), 0};
    }
    Report("interpreter", interpreted, boardLinesPerSecond, false);

    QList<Round> fed;
    for (int round = 0; round < kRounds; ++round) {
        PanCakeCan canvas;
        canvas.resize(480, 270);
        canvas.show();
        PaintCounter counter;
        canvas.installEventFilter(&counter);
        int executed = 0;
        PanCakeFeed feed([&](const QByteArray& line) {
            canvas.Execute(line);
            ++executed;
        });
        QApplication::processEvents();
        counter.paints = 0;
        const double start = ProcessorSeconds();
        for (qsizetype at = 0; at < stream.size(); at += kChunkBytes) {
            feed.SetPanCakeData(QByteArray::fromRawData(stream.constData() + at, std::min(kChunkBytes, stream.size() - at)));
            // The serial port's reads come from the event loop, which runs
            // the feed's timer and the repaints between them. Reads come
            // faster here than any serial line brings them: the loop waits
            // (costing no processor time) rather than let the queue overflow.
            QApplication::processEvents();
            while (feed.Waiting() > kWaitingAtMost)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        while (executed < lines.size() && feed.Waiting() > 0)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double seconds = std::max(ProcessorSeconds() - start, 1e-6);
        fed << Round{executed / seconds, counter.paints};
        if (executed != lines.size())
            Out() << QString::asprintf("only %d of %d lines reached the screen\n", executed, int(lines.size()));
    }
    Report("feed onto the monitor's canvas", fed, boardLinesPerSecond, true);
    return 0;
}
