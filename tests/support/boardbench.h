#pragma once
// A terminal core connected to the board simulator, for the tests of what
// the command panels and the monitor send: the bytes the board took, and
// whether each came no sooner than the pauses before it allow.

#include "boardsim.h"
#include "boardtext/boardbreak.h"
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
            [&] { return !core.IsTyping() && sim.received().size() >= count; }, kWaitMs);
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
    // row before a command line: at its prompt page down, clear on, Left, clear
    // on, page down (BoardLine::promptRow); when it is not known whether the
    // board waits at its prompt or in INPUT (a connection just made), Down to
    // the last row, Backspaces over a row, clear on, Down and Backspaces over
    // a row again (BoardLine::emptyRow).
    static QByteArray PromptRow() { return QByteArray("\x14\x0c\x1c\x0c\x14"); }
    // The break (BoardBreak::kBreak) and, once the board has stopped, the
    // steps to an empty row at its prompt.
    static QByteArray BreakIn() { return BoardBreak::kBreak + PromptRow(); }
    static QByteArray EmptyRow()
    {
        return QByteArray(23, '\x1f') + QByteArray(32, '\b') + "\x0c\x1f" + QByteArray(32, '\b');
    }
    // The earliest offsets of the bytes of such a step from firstMs on: they
    // go a few at a time, the hidden send's pause after each few but the
    // last, which what is typed next follows at once.
    static QList<int> Emptying(qsizetype count, int firstMs)
    {
        QList<int> offsets;
        for (qsizetype i = 0; i < count; ++i)
            offsets << firstMs + int(i / kEmptyingPieceBytes) * TerminalCore::kHidePauseMs;
        return offsets;
    }
    static constexpr int kEmptyingPieceBytes = 8;

    // The offsets of text typed from firstMs on, one character each pauseMs.
    static QList<int> Typed(qsizetype count, int firstMs, int pauseMs = 10)
    {
        QList<int> offsets;
        for (qsizetype i = 0; i < count; ++i)
            offsets << firstMs + int(i) * pauseMs;
        return offsets;
    }

    // A board that answers a line with the echo of its end, for the tests
    // of the steps the terminal types after the board's answer: the
    // terminal reads what the board said once it has been quiet for a
    // moment, and a board slow to answer would leave the steps to how late
    // a loaded machine's timers fire.
    static BoardSim::Options AnsweringAtOnce()
    {
        BoardSim::Options options;
        options.lineProcessingMs = 0;
        return options;
    }

    BoardSim sim;
    TerminalCore core;
    QElapsedTimer clock;
    qint64 startMs = 0;
    QString error;
};
