#pragma once
// The link between the board and the emulator application relays each one's
// output to the other, and each echoes what it is given: without care the
// echo of a relayed text would be relayed back, echoed again, and so on for
// ever. A filter stands at one side: it is told what was relayed to that
// side, and from that side's next output it takes out the echo of it (line
// ends of any form matching any other), so only what the side said on its
// own is relayed on. Output that matches the echo of a line, or of a relay
// without a line end, is held until that echo is whole; when a byte shows it
// is not the echo after all, the held bytes are relayed with the rest, so the
// side's own output is never lost. An echo that does not come within
// kEchoWithinMs is expected no longer (what was held of it is taken for its
// echo).

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>

class RelayEchoFilter {
public:
    static constexpr int kEchoWithinMs = 1000;

    // bytes were relayed to this side: its echo is expected.
    void expect(const QByteArray& bytes);
    // What of the side's output to relay on: incoming without the echo
    // expected at its start. A byte that is not the echo ends the
    // expectation, and what was held of the echo goes on before it.
    QByteArray filter(const QByteArray& incoming);

private:
    void forget();

    QByteArray mExpected;  // line ends as one LF each
    QList<qsizetype> mRelays;  // how much of mExpected each relay still expects, oldest first
    QByteArray mHeld;  // the output matching the echo of the line or relay under way, as it came
    bool mAfterCR = false;  // a CR matched a line end: an LF right after it belongs to it
    QElapsedTimer mSince;
};
