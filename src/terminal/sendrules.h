#pragma once
// The rules of the single send path, as pure functions: where one piece of
// serial bytes goes, and the line-end replacement every piece gets.

#include "app/sendroute.h"

#include <QByteArray>

// What is switched on when a piece is sent.
struct SendConditions {
    bool serialOpen = false;
    bool emulatorMode = false;       // the emulator application stands in for the board
    bool monitorOpen = false;        // the screen monitor window is open
    bool localEcho = false;
    bool datagramConnected = false;  // the MixJuice UDP socket is connected
};

// Where one piece goes.
struct SendTargets {
    bool monitor = false;
    bool emulator = false;
    bool serial = false;
    bool datagram = false;

    // Whether anything stands at the other end: the board, its stand-in or the UDP peer.
    bool delivers() const { return emulator || serial || datagram; }
    friend bool operator==(const SendTargets&, const SendTargets&) = default;
};

namespace SendRules {

// The monitor gets a copy when it is open and local echo is on; the datagram
// goes whenever the socket is connected; the route picks the emulator
// application or the port.
SendTargets TargetsFor(SendRoute route, const SendConditions& conditions);

// The bytes with every line end (CR LF, lone CR, lone LF) replaced by lineEnd
// in one pass, so a CR LF chosen as the line end is never doubled.
QByteArray ReplaceLineEnds(const QByteArray& bytes, const QByteArray& lineEnd);

} // namespace SendRules
