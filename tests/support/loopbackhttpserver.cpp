#include "loopbackhttpserver.h"

#include <QTcpSocket>

namespace {

QByteArray ReasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent)
{
    connect(&mServer, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    answerWith(QByteArray());
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, QObject* parent) : LoopbackHttpServer(parent)
{
    mHandler = std::move(handler);
    start();
}

bool LoopbackHttpServer::start()
{
    return mServer.isListening() || mServer.listen(QHostAddress::LocalHost, 0);
}

QByteArray LoopbackHttpServer::hostAndPort() const
{
    return "127.0.0.1:" + QByteArray::number(port());
}

QString LoopbackHttpServer::base() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port());
}

void LoopbackHttpServer::answerWith(const QByteArray& body)
{
    mHandler = [body](const Request&) { return Reply{200, "text/plain", body, QByteArray(), false}; };
}

void LoopbackHttpServer::answerNever()
{
    mHandler = [](const Request&) { return Reply{200, QByteArray(), QByteArray(), QByteArray(), true}; };
}

void LoopbackHttpServer::accept()
{
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++mDisconnects;
            socket->deleteLater();
        });
        connect(socket, &QObject::destroyed, this, [this, socket] {
            mPending.remove(socket);
            mContinued.removeAll(socket);
        });
    }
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
    if (length > 0 && !mContinued.contains(socket)
        && request.headers.value("expect").toLower() == "100-continue") {
        mContinued.append(socket);
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    if (data.size() - headEnd - 4 < length)
        return;
    request.body = data.mid(headEnd + 4, length);
    mPending.remove(socket);
    mRequests.append(request);
    respond(socket, request);
}

void LoopbackHttpServer::respond(QTcpSocket* socket, const Request& request)
{
    const Reply reply = mHandler(request);
    if (reply.hang)
        return;
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonOf(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    socket->write(head + reply.body);
    socket->disconnectFromHost();
}

LoopbackHttpServer::Handler LoopbackHttpServer::FlashAirCard(const QByteArray& refuse)
{
    return [refuse](const Request& request) {
        Reply reply;
        reply.contentType = "text/plain";
        if (!request.path.startsWith("/upload.cgi")) {
            reply.status = 404;
            return reply;
        }
        const bool refused = !refuse.isEmpty() && request.path.contains("?" + refuse + "=");
        reply.body = refused ? "ERROR" : "SUCCESS";
        return reply;
    };
}
