/*
 * Answers HTTP requests from the test's own event loop and runs an FTP server as a child process.
 * Each accepted connection gathers bytes until a whole request is there, records it in requests,
 * asks the handler for a reply and writes it, so nothing is answered while the test blocks the
 * event loop. The FTP side blocks in its constructor until the child names its port or the wait
 * ends; a test checks error() before it uses base().
 */
#include "loopbackservers.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QUrlQuery>

namespace {

// Bounds the wait for the FTP server's start and, in the destructor, the wait for its end.
constexpr int kStartWaitMs = 10000;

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

LoopbackHttp::LoopbackHttp(Handler handler) : mHandler(std::move(handler))
{
    connect(&mServer, &QTcpServer::newConnection, this, &LoopbackHttp::Accept);
    mServer.listen(QHostAddress::LocalHost);
}

QString LoopbackHttp::base() const { return QStringLiteral("http://127.0.0.1:%1/").arg(mServer.serverPort()); }

void LoopbackHttp::Accept()
{
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        // A request may arrive in several pieces, so the bytes and the flag must outlive one call
        // of the slot; the slot's captures keep them as long as it stays connected.
        auto buffer = std::make_shared<QByteArray>();
        auto continued = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            ++disconnects;
            socket->deleteLater();
        });
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer, continued] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            HttpRequest request;
            request.headers = buffer->left(end);
            const QList<QByteArray> first = request.headers.left(request.headers.indexOf("\r\n")).split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            static const QRegularExpression lengthHeader(QStringLiteral("(?im)^content-length:\\s*(\\d+)"));
            const auto match = lengthHeader.match(QString::fromLatin1(request.headers));
            const qsizetype length = match.hasMatch() ? match.captured(1).toLongLong() : 0;
            // curl may hold back a body until it is told to continue; the flag keeps later pieces
            // of the same request from drawing a second 100.
            if (length > 0 && !*continued && request.headers.toLower().contains("expect: 100-continue")) {
                *continued = true;
                socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            }
            // With the blank line found at 100 and a length of 20, 124 bytes must be there before
            // the body is cut out.
            if (buffer->size() < end + 4 + length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            // Recorded before the handler is asked, so a request left hanging is still counted.
            requests.append(request);
            const HttpReply reply = mHandler(request);
            if (reply.hang)
                return;
            QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + ReasonOf(reply.status) + "\r\n";
            answer += "Content-Type: " + reply.contentType + "\r\n";
            if (!reply.location.isEmpty())
                answer += "Location: " + reply.location + "\r\n";
            answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
            socket->write(answer + reply.body);
            socket->disconnectFromHost();
        });
    }
}

LoopbackHttp::Handler LoopbackHttp::FlashAirCard(const QByteArray& refuse)
{
    return [refuse](const HttpRequest& request) {
        HttpReply reply;
        reply.contentType = "text/plain";
        if (!request.target.startsWith("/upload.cgi")) {
            reply.status = 404;
            return reply;
        }
        // With refuse "UPDIR", "?UPDIR=/games" is refused; the same key after an "&" is not.
        const bool refused = !refuse.isEmpty() && request.target.contains("?" + refuse + "=");
        reply.body = refused ? "ERROR" : "SUCCESS";
        return reply;
    };
}

LoopbackFtp::LoopbackFtp(const QString& user, const QString& password)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    mProcess.setProcessChannelMode(QProcess::MergedChannels);
    // Port 0 lets the system pick a free port, which is why the real one is read from the server's
    // log below.
    mProcess.start(python, {QStringLiteral("-m"), QStringLiteral("pyftpdlib"), QStringLiteral("-i"),
                            QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QStringLiteral("0"),
                            QStringLiteral("-w"), QStringLiteral("-d"), mFolder.path(), QStringLiteral("-u"), user,
                            QStringLiteral("-P"), password});
    static const QRegularExpression started(QStringLiteral("starting FTP server on 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kStartWaitMs && mProcess.state() != QProcess::NotRunning) {
        mProcess.waitForReadyRead(100);
        said += mProcess.readAll();
        const auto match = started.match(QString::fromUtf8(said));
        if (match.hasMatch()) {
            mPort = match.captured(1).toInt();
            return;
        }
    }
    mError = QStringLiteral("the FTP server (python3-pyftpdlib) did not start: ") + QString::fromUtf8(said);
}

LoopbackFtp::~LoopbackFtp()
{
    // The child must be gone before the members are destroyed, since mFolder then deletes the
    // folder it serves.
    mProcess.kill();
    mProcess.waitForFinished(kStartWaitMs);
}
