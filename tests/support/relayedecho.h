#pragma once
// The board simulator's echo of what it gave a relayed board program that
// echoes, put where the program's own echo shows the board took it: after
// whatever the program said before (its answer to the line before), as a
// board echoes at 115200 baud, not when the simulator took the byte. The
// program's output is read against what it was given, in order, a line end
// of any form matching any other; output that matches is held until the echo
// of its line, or of everything given so far, is whole, and a byte that does
// not match makes the first byte held the program's own output.

#include <QByteArray>
#include <QList>

class RelayedEcho {
public:
    // A byte was given to the program: it echoes it when echo is not empty,
    // and shown takes the place of its echo (empty: the echo is left out).
    void given(const QByteArray& echo, const QByteArray& shown);
    // The program's output as the port sees it: its echo of what it was given
    // put as shown.
    QByteArray place(const QByteArray& output);
    // What is shown for all that was given and not yet echoed, taken: for a
    // program that turns out not to echo.
    QByteArray takeShown();

private:
    struct Given {
        char echo;  // LF for a line end
        QByteArray shown;
    };

    // How many of the given bytes the held output from from echoes in full
    // (to a line end, or all of them), and in how many bytes; 0 while it may
    // still; -1 when it cannot be their echo.
    qsizetype echoedAtStart(qsizetype from, qsizetype* bytes) const;

    QList<Given> mGiven;
    QByteArray mHeld;
    bool mAfterEchoedCR = false;  // the LF of the echo's CR LF may follow
};
