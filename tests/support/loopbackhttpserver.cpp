#include "loopbackhttpserver.h"

#include <QTcpSocket>

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent)
{
    connect(&mServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QObject::destroyed, this, [this, socket] { mPending.remove(socket); });
        }
    });
}

bool LoopbackHttpServer::start()
{
    return mServer.listen(QHostAddress::LocalHost, 0);
}

QByteArray LoopbackHttpServer::hostAndPort() const
{
    return "127.0.0.1:" + QByteArray::number(port());
}

void LoopbackHttpServer::readRequest(QTcpSocket* socket)
{
    QByteArray& data = mPending[socket];
    data.append(socket->readAll());
    const qsizetype headEnd = data.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    Request request;
    const QList<QByteArray> lines = data.left(headEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    if (data.size() - headEnd - 4 < length)
        return;
    request.body = data.mid(headEnd + 4, length);
    mPending.remove(socket);
    mRequests.append(request);
    respond(socket);
}

void LoopbackHttpServer::respond(QTcpSocket* socket)
{
    if (mAnswer == Answer::Never)
        return;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: "
        + QByteArray::number(mBody.size()) + "\r\n\r\n";
    socket->write(head + mBody);
    socket->disconnectFromHost();
}
