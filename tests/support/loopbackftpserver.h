#pragma once
// A real FTP server (python3-pyftpdlib) on 127.0.0.1 for the upload tests,
// serving a temporary folder to one account, stopped when it goes. It can
// take uploads slowly, down to one byte every two seconds: a stalled server;
// and it can misbehave: never answer the login, or take an upload whole and
// never send the reply that says it is stored.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class LoopbackFtpServer {
public:
    enum class Quirk { None, IgnoresLogin, WithholdsFinalReply };

    // readBytesPerSecond: how fast it takes an upload, through a small
    // receive buffer so the client feels it at once; 0: as fast as it comes.
    LoopbackFtpServer(const QString& user, const QString& password, int readBytesPerSecond = 0,
                      Quirk quirk = Quirk::None);
    ~LoopbackFtpServer();
    LoopbackFtpServer(const LoopbackFtpServer&) = delete;
    LoopbackFtpServer& operator=(const LoopbackFtpServer&) = delete;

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
