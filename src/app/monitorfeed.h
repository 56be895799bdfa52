#pragma once
// What the terminal hands the screen monitor while the monitor is open: the
// board's output, the local echo of what it sends, and what it sends to the
// board, whose echo the board's output may bring back. The monitor tells the
// board's echo from its other output by what it was sent.

#include <QByteArray>

#include <functional>

enum class MonitorBytes {
    Received,   // the board's output, as it came
    LocalEcho,  // what is sent, shown at once while local echo is on; every line end LF
    Sent,       // what went to the board, line ends as sent
};

using MonitorFeed = std::function<void(MonitorBytes kind, const QByteArray& bytes)>;
