#pragma once
// Servers on 127.0.0.1 for the online transfer tests: a small HTTP server
// whose answers the test chooses (it also stands in for a FlashAir card),
// and a real FTP server (python3-pyftpdlib) serving a temporary folder.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

#include <functional>

struct HttpRequest {
    QByteArray method;
    QByteArray target;  // path and query, as sent
    QByteArray headers;
    QByteArray body;
};

struct HttpReply {
    int status = 200;
    QByteArray contentType = "application/octet-stream";
    QByteArray body;
    QByteArray location;  // a Location header when not empty
    bool hang = false;    // never answer
};

class LoopbackHttp : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<HttpReply(const HttpRequest&)>;

    explicit LoopbackHttp(Handler handler);
    bool listening() const { return mServer.isListening(); }
    // "http://127.0.0.1:port/"
    QString base() const;

    QList<HttpRequest> requests;
    int disconnects = 0;  // connections the client closed or that ended

    // A FlashAir card's upload interface: "SUCCESS" to every request to
    // upload.cgi, except the query key named in refuse, answered "ERROR".
    static Handler FlashAirCard(const QByteArray& refuse = QByteArray());

private:
    void Accept();

    QTcpServer mServer;
    Handler mHandler;
};

class LoopbackFtp {
public:
    LoopbackFtp(const QString& user, const QString& password);
    ~LoopbackFtp();
    // Empty when the server runs; otherwise why it does not.
    QString error() const { return mError; }
    // "ftp://127.0.0.1:port/"
    QString base() const { return QStringLiteral("ftp://127.0.0.1:%1/").arg(mPort); }
    // The folder the server serves.
    QString folder() const { return mFolder.path(); }

private:
    QTemporaryDir mFolder;
    QProcess mProcess;
    int mPort = 0;
    QString mError;
};
