#pragma once
// The link between the board and the emulator application relays each one's
// output to the other, and each echoes what it is given: without care the
// echo of a relayed text would be relayed back, echoed again, and so on for
// ever. A filter stands at one side: it is told what was relayed to that
// side, and from that side's next output it takes out the echo of it (line
// ends of any form matching any other), so only what the side said on its
// own is relayed on. An echo that does not come within kEchoWithinMs is
// expected no longer.

#include <QByteArray>
#include <QElapsedTimer>

class RelayEchoFilter {
public:
    static constexpr int kEchoWithinMs = 1000;

    // bytes were relayed to this side: its echo is expected.
    void expect(const QByteArray& bytes);
    // What of the side's output to relay on: incoming without the echo
    // expected at its start. A byte that is not the echo ends the expectation.
    QByteArray filter(const QByteArray& incoming);

private:
    QByteArray mExpected;  // line ends as one LF each
    bool mAfterCR = false;  // a CR matched a line end: an LF right after it belongs to it
    QElapsedTimer mSince;
};
