#include "terminal/sendpath.h"

#include "services/appmodule.h"
#include "terminal/seriallink.h"

SendPath::SendPath(SerialLink& link) : mLink(link) {}

SendConditions SendPath::conditions() const
{
    SendConditions conditions;
    conditions.serialOpen = mLink.isOpen();
    conditions.emulatorMode = bool(mEmulator);
    conditions.monitorOpen = bool(mMonitor);
    conditions.localEcho = mLocalEcho;
    conditions.datagramConnected = bool(mDatagram);
    return conditions;
}

bool SendPath::canDeliver() const
{
    return SendRules::TargetsFor(SendRoute::Default, conditions()).delivers();
}

void SendPath::SendData(const QByteArray& bytes, SendRoute route)
{
    send(bytes, route, [this](const QByteArray& line) { mLink.write(line); });
}

void SendPath::setEmulatorSink(Sink sink)
{
    if (sink)
        mEmulatorBoard.forget();
    mEmulator = std::move(sink);
}

void SendPath::SendAhead(const QByteArray& bytes, int pauseMs, SendRoute route)
{
    send(bytes, route, [this, pauseMs](const QByteArray& line) { mLink.writePaced(line, pauseMs); });
}

void SendPath::boardSaid(const QByteArray& bytes, bool fromEmulator)
{
    (fromEmulator ? mEmulatorBoard : mPortBoard).boardSaid(bytes);
}

const BoardSide& SendPath::defaultSide() const
{
    return SendRules::TargetsFor(SendRoute::Default, conditions()).emulator ? mEmulatorBoard : mPortBoard;
}

BoardSide& SendPath::defaultSide()
{
    return SendRules::TargetsFor(SendRoute::Default, conditions()).emulator ? mEmulatorBoard : mPortBoard;
}

void SendPath::send(const QByteArray& bytes, SendRoute route, const std::function<void(const QByteArray&)>& toPort)
{
    const SendTargets targets = SendRules::TargetsFor(route, conditions());
    const QByteArray line =
        route == SendRoute::Raw ? bytes : SendRules::ReplaceLineEnds(bytes, AppModule::gRTR);
    // A sink may run the event loop or switch sinks (a serial write waits for
    // the port, a window closes): each is taken afresh, as a copy, when its
    // turn comes.
    const auto give = [](bool wanted, const Sink& current, const QByteArray& piece) {
        if (wanted && current) {
            const Sink sink = current;
            sink(piece);
        }
    };
    const auto tellMonitor = [this](MonitorBytes kind, const QByteArray& piece) {
        if (mMonitor) {
            const MonitorFeed monitor = mMonitor;
            monitor(kind, piece);
        }
    };
    // The board takes any line end it is sent as one Enter: one new line on
    // the monitor, whatever the send line end (the monitor, like the board's
    // screen, takes no notice of a CR alone). Raw bytes are no typing: what
    // they leave on the line is not known.
    const QByteArray entered = SendRules::ReplaceLineEnds(bytes, AppModule::gLF);
    const auto follow = [route, &entered](bool reached, BoardSide& board) {
        if (!reached)
            return;
        if (route == SendRoute::Raw)
            board.forget();
        else
            board.take(entered);
    };
    follow(targets.emulator && mEmulator, mEmulatorBoard);
    follow(targets.serial, mPortBoard);
    if (targets.monitor)
        tellMonitor(MonitorBytes::LocalEcho, entered);
    give(targets.emulator, mEmulator, line);
    if (targets.serial) {
        // Told before the write, which may wait for the port while the
        // board's echo arrives.
        tellMonitor(MonitorBytes::Sent, line);
        toPort(line);
    }
    give(targets.datagram, mDatagram, line);
}
