#include "terminal/udpmirror.h"

bool UdpMirror::start(quint16 localPort, const QString& remoteAddress, quint16 remotePort)
{
    stop();
    const QHostAddress remote(remoteAddress);
    if (remote.isNull() || remotePort == 0)
        return false;
    if (!mSocket.bind(QHostAddress::AnyIPv4, localPort))
        return false;
    mSocket.setSocketOption(QAbstractSocket::MulticastTtlOption, kHopLimit);
    mSocket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 0);
    mRemote = remote;
    mRemotePort = remotePort;
    mOn = true;
    return true;
}

void UdpMirror::stop()
{
    mOn = false;
    mSocket.close();
}

void UdpMirror::send(const QByteArray& bytes)
{
    if (mOn)
        mSocket.writeDatagram(bytes, mRemote, mRemotePort);
}
