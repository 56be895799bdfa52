/*
 * Answers HTTP requests on a loopback port from within the test's own event loop. A new connection
 * goes through accept, its bytes gather in mPending until readRequest has a whole request, and
 * respond then asks mHandler for a Reply and writes it. Sockets are keys in the per-connection
 * records and leave them when destroyed. Because the signals run in the event loop, a test must
 * let it run for anything to be answered.
 */
#include "loopbackhttpserver.h"

#include <QTcpSocket>
#include <QTimer>

namespace {

// Streamed bytes held for a client at most, so a slow one is not flooded.
constexpr qint64 kStreamBacklogBytes = 256 * 1024;

QByteArray ReasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// Sends chunk to socket again and again while it stays connected: everyMs
// apart, or as fast as the client takes it.
void StreamTo(QTcpSocket* socket, const QByteArray& chunk, int everyMs)
{
    // The timer is a child of the socket and goes with it, so the stream stops when the socket is
    // deleted.
    if (everyMs > 0) {
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, chunk] { socket->write(chunk); });
        timer->start(everyMs);
        return;
    }
    const auto more = [socket, chunk] {
        // The backlog is checked before a write, so it can pass the limit by less than one chunk:
        // with chunks of 100 KiB, writes at 0, 100 and 200 KiB leave 300 KiB waiting. The chunk
        // must not be empty, or bytesToWrite would never grow and the loop would not end; respond
        // calls this only with a stream that has bytes.
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < kStreamBacklogBytes)
            socket->write(chunk);
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // The first call fills the backlog; without it nothing would be written and bytesWritten would
    // not come to ask for more.
    more();
}

} // namespace

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) : QObject(parent)
{
    connect(&mServer, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
    // Gives mHandler a target from the start, as calling an empty std::function throws. Until told
    // otherwise the server answers 200 with no body.
    answerWith(QByteArray());
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler, QObject* parent) : LoopbackHttpServer(parent)
{
    mHandler = std::move(handler);
    start();
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Connections still open go first, while the records they touch as they
    // go are still there.
    qDeleteAll(mServer.findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly));
}

bool LoopbackHttpServer::start()
{
    // Calling it again while listening keeps the port and returns true. Port 0 lets the system
    // pick a free one.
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
    // One newConnection signal may stand for several waiting connections, so all of them are
    // taken.
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++mDisconnects;
            // Deletion is put off to the event loop because this runs inside a signal of the
            // socket itself.
            socket->deleteLater();
        });
        connect(socket, &QObject::destroyed, this, [this, socket] {
            mPending.remove(socket);
            mContinued.removeAll(socket);
            mStalled.removeAll(socket);
        });
    }
}

void LoopbackHttpServer::readRequest(QTcpSocket* socket)
{
    // A request can arrive over several readyRead signals, so its bytes are kept per socket and
    // the head is parsed again each time until the body is complete.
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
    // A client that sends Expect waits for this before it sends the body. mContinued keeps it from
    // being sent again when further parts of the body bring the parser back here.
    if (length > 0 && !mContinued.contains(socket)
        && request.headers.value("expect").toLower() == "100-continue") {
        mContinued.append(socket);
        socket->write("HTTP/1.1 100 Continue\r\n\r\n");
    }
    // The 4 is the blank line's "\r\n\r\n". With headEnd at 100 and a length of 10, the request is
    // complete at 114 bytes.
    if (data.size() - headEnd - 4 < length)
        return;
    request.body = data.mid(headEnd + 4, length);
    // data refers to this entry and must not be used after it; the body was copied out above.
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
    // Only a reply that ends gets a Content-Length. The others leave it out, so the client takes
    // the closing of the connection as the end of the body.
    const bool ends = !reply.stall && reply.stream.isEmpty();
    if (ends)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head + reply.body);
    // disconnectFromHost closes only after the waiting bytes are written, so the reply is not cut
    // short.
    if (ends)
        socket->disconnectFromHost();
    else if (!reply.stream.isEmpty())
        StreamTo(socket, reply.stream, reply.streamEveryMs);
    else
        mStalled.append(socket);
}

void LoopbackHttpServer::endStalledReplies()
{
    // Walks a copy, so the list may change meanwhile. Sockets leave mStalled when they are
    // destroyed, not here.
    const QList<QTcpSocket*> stalled = mStalled;
    for (QTcpSocket* socket : stalled)
        socket->disconnectFromHost();
}

LoopbackHttpServer::Handler LoopbackHttpServer::FlashAirCard(const QByteArray& refuse, const QByteArray& refusal)
{
    return [refuse, refusal](const Request& request) {
        Reply reply;
        reply.contentType = "text/plain";
        if (!request.path.startsWith("/upload.cgi")) {
            reply.status = 404;
            return reply;
        }
        const bool upload = request.method == "POST";
        // A command is refused by the key right after the question mark: with refuse "KEY",
        // "/upload.cgi?KEY=1" is refused but "/upload.cgi?A=1&KEY=1" is not.
        const bool refused = upload ? refuse == "file" : !refuse.isEmpty() && request.path.contains("?" + refuse + "=");
        if (upload) {
            reply.contentType = "text/html";
            reply.body = FlashAirPage(refused ? refusal : QByteArray("Success"));
        } else {
            reply.body = refused ? refusal : QByteArray("SUCCESS");
        }
        return reply;
    };
}

QByteArray LoopbackHttpServer::FlashAirPage(const QByteArray& text)
{
    return "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"
           "<title>FlashAir</title></head><body>"
           + text + "</body></html>";
}
