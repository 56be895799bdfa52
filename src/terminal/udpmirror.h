#pragma once
// The MixJuice UDP mirror: while it is on, every piece the terminal sends
// goes once more as one datagram to a MixJuice (or compatible) board. The
// palette's UDP buttons switch it; the address and ports come from the
// preferences (off until the user turns it on).

#include "services/networkaccess.h"

#include <QObject>

#include <memory>

class UdpMirror : public QObject {
    Q_OBJECT
public:
    // The socket's hop limit, as the mirror has always had it.
    static constexpr int kHopLimit = 32;

    using QObject::QObject;

    // Binds localPort and aims at remoteAddress:remotePort; false (and off)
    // when the address is none, the port cannot be bound or the network
    // cannot be loaded. A mirror that
    // was on is first turned off.
    bool start(quint16 localPort, const QString& remoteAddress, quint16 remotePort);
    void stop();
    bool isOn() const { return mSender != nullptr; }
    // One datagram holding bytes; nothing while off.
    void send(const QByteArray& bytes);

private:
    std::unique_ptr<DatagramSender> mSender;  // while on
};
