#pragma once
// A small HTTP server on 127.0.0.1 for tests of the program's web requests:
// it records each request (method, path, headers, body) and answers as the
// test chooses: a fixed body, a reply made per request (status, type,
// redirect), never, or a body without a length that stalls or streams on
// until the client leaves. It also stands in for a FlashAir card.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;  // path and query, as sent
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };
    struct Reply {
        int status = 200;
        QByteArray contentType = "application/octet-stream";
        QByteArray body;
        QByteArray location;  // a Location header when not empty
        bool hang = false;    // never answer
        // No Content-Length: after the body the connection stays open and
        // nothing more is sent ...
        bool stall = false;
        // ... or stream is sent again and again until the client leaves,
        // streamEveryMs apart (0: as fast as the client takes it).
        QByteArray stream;
        int streamEveryMs = 0;
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    // Listening at once, answering every request through handler.
    explicit LoopbackHttpServer(Handler handler, QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // Listens on a free loopback port; false when none can be had.
    bool start();
    bool listening() const { return mServer.isListening(); }
    quint16 port() const { return mServer.serverPort(); }
    // "127.0.0.1:port", as a board program would name the server.
    QByteArray hostAndPort() const;
    // "http://127.0.0.1:port/"
    QString base() const;

    // How the next requests are answered.
    void answerWith(const QByteArray& body);
    void answerNever();
    void answerBy(Handler handler) { mHandler = std::move(handler); }
    // Closes the connection of every reply that stalled, which ends its body
    // there: the client has the whole answer.
    void endStalledReplies();

    const QList<Request>& requests() const { return mRequests; }
    // Connections the client closed or that ended.
    int disconnects() const { return mDisconnects; }

    // A FlashAir card's upload interface: "SUCCESS" to every command to
    // upload.cgi and a page saying "Success" to the file upload; the query
    // key named in refuse ("file": the file upload) is answered refusal.
    static Handler FlashAirCard(const QByteArray& refuse = QByteArray(),
                                const QByteArray& refusal = QByteArray("ERROR"));
    // The card's page answering a file upload, saying text.
    static QByteArray FlashAirPage(const QByteArray& text);

private:
    void accept();
    void readRequest(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const Request& request);

    QTcpServer mServer;
    QHash<QTcpSocket*, QByteArray> mPending;
    QList<QTcpSocket*> mContinued;  // told to go on with their body
    QList<QTcpSocket*> mStalled;    // replies stalled after their body
    QList<Request> mRequests;
    Handler mHandler;
    int mDisconnects = 0;
};
