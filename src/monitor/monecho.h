#pragma once
// The board's echo of what it is sent. While it waits at its prompt (or for
// an INPUT) the board sends back every byte it takes, in order, before
// anything it prints in answer, and draws it as a typed key; while a program
// runs it echoes nothing, and a key the program reads (INKEY) never comes
// back. So the bytes sent wait here for their echo: a byte from the board
// that is the next one awaited is its echo; any other is the board's own
// output, and shows that what was still awaited does not come back now. A
// line end is awaited as one, in whichever form it was sent, and answered
// by a CR, an LF or a CR LF.

#include <QByteArray>

class MonEcho {
public:
    // At most this many bytes wait; the oldest give way.
    static constexpr qsizetype kMostAwaited = 4096;

    // Bytes that went to the board.
    void Sent(const QByteArray& bytes);
    // Whether byte, the next one the board sent, is the echo of what it was
    // sent; it is then no longer awaited.
    bool Echoes(quint8 byte);
    // Whether any byte from the board may still be an echo.
    bool Awaits() const { return !mAwaited.isEmpty() || mAfterEchoedCR; }

private:
    QByteArray mAwaited;  // LF for a line end
    bool mAfterEchoedCR = false;  // the LF of an echoed CR LF may follow
};
