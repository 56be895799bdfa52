#pragma once
// A terminal core connected to the board simulator, for the tests of what
// the command panels and the monitor send: the bytes the board took, and
// whether each came no sooner than the pauses before it allow.

#include "boardsim.h"
#include "terminal/terminalcore.h"

#include <QElapsedTimer>
#include <QList>
#include <QSignalSpy>
#include <QtTest>

class BoardBench {
public:
    static constexpr int kWaitMs = 5000;

    BoardBench() : BoardBench(BoardSim::Options()) {}
    explicit BoardBench(const BoardSim::Options& options) : sim(options)
    {
        if (!sim.start()) {
            error = sim.errorString();
            return;
        }
        // Started right after the board's clock, so never ahead of it: a time
        // taken here is never later than the same moment on the board.
        clock.start();
        SerialSettings settings;
        settings.location = sim.portPath();
        if (!core.MySerial().open(settings))
            error = core.MySerial().errorString();
    }

    bool ready() const { return error.isEmpty(); }

    // The moment a press starts, on the board's clock or a little before.
    void startClock()
    {
        sim.clearLogs();
        startMs = clock.elapsed();
    }

    // Waits until the queued sends are over and the board has every byte.
    bool waitForBytes(qsizetype count)
    {
        return QTest::qWaitFor(
            [&] { return core.pieceQueue().isIdle() && sim.received().size() >= count; }, kWaitMs);
    }

    // Whether byte i arrived no sooner than offsetsMs[i] after startClock.
    // A byte may come late, never early, so a missing pause always shows.
    bool arrivedNoSooner(const QList<int>& offsetsMs) const
    {
        const QList<qint64> times = sim.receivedTimes();
        if (times.size() < offsetsMs.size()) {
            qWarning() << "only" << times.size() << "bytes arrived";
            return false;
        }
        for (qsizetype i = 0; i < offsetsMs.size(); ++i) {
            // Both clocks count whole milliseconds: one may be lost to each.
            if (times[i] - startMs < offsetsMs[i] - 1) {
                qWarning() << "byte" << i << "came" << times[i] - startMs << "ms after the press, not"
                           << offsetsMs[i];
                return false;
            }
        }
        return true;
    }

    // What the terminal types to bring the board's screen editor to an empty
    // row before a command line, with typedCells cells it typed on the line:
    // Down to the last row, End, and Backspaces for those and a row more.
    static QByteArray EmptyRow(int typedCells = 0)
    {
        return QByteArray(23, '\x1f') + '\x17' + QByteArray(typedCells + 32, '\b');
    }

    // The offsets of text typed from firstMs on, one character each pauseMs.
    static QList<int> Typed(qsizetype count, int firstMs, int pauseMs = 10)
    {
        QList<int> offsets;
        for (qsizetype i = 0; i < count; ++i)
            offsets << firstMs + int(i) * pauseMs;
        return offsets;
    }

    BoardSim sim;
    TerminalCore core;
    QElapsedTimer clock;
    qint64 startMs = 0;
    QString error;
};
