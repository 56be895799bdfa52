#pragma once
// The single send path: every byte for the board leaves through SendData.
// One call is one piece: its line ends become the current send line end
// (AppModule::gRTR; LF in the screen monitor's copy), then it goes to the
// screen monitor, to the emulator application or the port, and to the UDP
// mirror as the switches say (SendRules::TargetsFor); the monitor also hears
// what goes to the port, so that it knows the board's echo of it. Sinks that
// are not set stand for switches that are off: the monitor sink is set while
// the monitor is open, the emulator sink while the emulator application
// stands in for the board, the datagram sink while the UDP socket is
// connected.
//
// The path follows, for the port's board and the emulator application each,
// the line it types at its prompt (BoardLine) from every byte it is sent,
// and whether it waits at its prompt (BoardPrompt) from that and from what
// it answers, so that a command or a program can start on an empty line
// there (emptyLine). A port opened anew, or an emulator that comes to stand
// in for the board, holds a line not known and may be running anything.

#include "app/monitorfeed.h"
#include "terminal/boardside.h"
#include "terminal/sendrules.h"

#include <QByteArray>

#include <functional>

class SerialLink;

class SendPath {
public:
    using Sink = std::function<void(const QByteArray& bytes)>;

    explicit SendPath(SerialLink& link);

    void setLocalEcho(bool on) { mLocalEcho = on; }
    bool localEcho() const { return mLocalEcho; }
    void setMonitorSink(MonitorFeed sink) { mMonitor = std::move(sink); }
    void setEmulatorSink(Sink sink);
    void setDatagramSink(Sink sink) { mDatagram = std::move(sink); }

    SendConditions conditions() const;
    // Whether a piece sent by the default route reaches anything.
    bool canDeliver() const;

    // Sends one piece; reports nothing (a piece with nowhere to go is dropped).
    void SendData(const QByteArray& bytes, SendRoute route = SendRoute::Default);
    // Sends bytes by the route, to the port one at a time, pauseMs apart,
    // ahead of everything sent after them (SerialLink::writePaced).
    void SendAhead(const QByteArray& bytes, int pauseMs, SendRoute route);

    // The port was opened: what its board's line holds is not known, nor
    // what it runs.
    void forgetPortBoard() { mPortBoard.forget(); }
    // What a board sent: the port's (fromEmulator false) or the emulator
    // application's.
    void boardSaid(const QByteArray& bytes, bool fromEmulator);

    // Of whatever the default route reaches: whether it waits at its
    // prompt, how a line typed next starts on a board of the type
    // (BoardSide::lineStart), what leaves its line empty whatever it does,
    // that such bytes have gone, that a break has stopped what it ran, that
    // it has said nothing for long.
    BoardPrompt::State promptState() const { return defaultSide().promptState(); }
    bool runsAProgram() const { return defaultSide().runsAProgram(); }
    QByteArray shownLine() const { return defaultSide().shownLine(); }
    BoardSide::LineStart lineStart(int boardType) const { return defaultSide().lineStart(boardType); }
    QByteArray emptyRow() const { return defaultSide().emptyRow(); }
    void lineEmptied() { defaultSide().lineEmptied(); }
    void boardStopped() { defaultSide().stopped(); }
    void boardNotRunning() { defaultSide().notRunning(); }
    void boardQuiet() { defaultSide().boardQuiet(); }
    // What closes a line typed only in part (BoardSide::cutLineClosing).
    QByteArray cutLineClosing(int boardType) const { return defaultSide().cutLineClosing(boardType); }

private:
    void send(const QByteArray& bytes, SendRoute route, const std::function<void(const QByteArray&)>& toPort);
    const BoardSide& defaultSide() const;
    BoardSide& defaultSide();

    SerialLink& mLink;
    bool mLocalEcho = true;
    MonitorFeed mMonitor;
    Sink mEmulator;
    Sink mDatagram;
    BoardSide mPortBoard;
    BoardSide mEmulatorBoard;
};
