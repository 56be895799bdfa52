#pragma once
// Waits until a terminal has sent everything it holds and the board has taken
// it all: nothing queued, paced or waiting for the port, the board idle, and
// nothing more arriving for one settle period.

#include "boardsim.h"
#include "terminal/terminalcore.h"

#include <QtTest>

inline bool WaitUntilBoardSettled(TerminalCore& core, const BoardSim& board, int timeoutMs, int settleMs = 100)
{
    qsizetype arrived = -1;
    return QTest::qWaitFor(
        [&] {
            const qsizetype now = board.received().size();
            const bool settled = now == arrived && core.pieceQueue().isIdle() && !core.programSender().isSending()
                && core.MySerial().bytesWaiting() == 0 && !board.isBusy();
            arrived = now;
            if (!settled)
                QTest::qWait(settleMs);
            return settled;
        },
        timeoutMs);
}
