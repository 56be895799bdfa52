/*
 * Copies bytes to one remote address through a datagram sender that exists only while mirroring is
 * on.
 */
#include "terminal/udpmirror.h"

#include "services/networkmodule.h"

bool UdpMirror::start(quint16 localPort, const QString& remoteAddress, quint16 remotePort)
{
    // The old sender goes first, freeing its local port for rebinding.
    stop();
    if (NetworkAccess* network = NetworkModule::Access())
        mSender = network->OpenDatagramSender(localPort, remoteAddress, remotePort, kHopLimit);
    return isOn();
}

void UdpMirror::stop() { mSender.reset(); }

void UdpMirror::send(const QByteArray& bytes)
{
    if (mSender)
        mSender->Send(bytes);
}
