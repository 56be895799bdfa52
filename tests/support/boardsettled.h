#pragma once
// Waits until a terminal has sent everything it holds and the board has taken
// it all: no turn under way or waiting, nothing waiting for the port, the board idle, and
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
            const bool settled = now == arrived && !core.IsTyping()
                && core.MySerial().bytesWaiting() == 0 && !board.isBusy();
            arrived = now;
            if (!settled)
                QTest::qWait(settleMs);
            return settled;
        },
        timeoutMs);
}
