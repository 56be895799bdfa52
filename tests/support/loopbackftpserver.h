#pragma once
// A real FTP server (python3-pyftpdlib) on 127.0.0.1 for the upload tests,
// serving a temporary folder to one account, stopped when it goes. It can
// take uploads slowly, down to one byte every two seconds: a stalled server;
// and it can stop answering at any one step of an upload or a download: the
// login, the change into a folder or the making of one, the extended or the
// plain passive mode (the extended one then refused), the data connection
// (which it names a port for that never takes it), the store or the
// retrieve command, the reply that the transfer is complete (sent for
// nothing else) and the leave-taking.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class LoopbackFtpServer {
public:
    enum class Quirk {
        None,
        IgnoresLogin,
        IgnoresCwd,
        IgnoresMkd,
        IgnoresEpsv,
        IgnoresPasv,
        NeverOpensDataConnection,
        IgnoresStor,
        IgnoresRetr,
        WithholdsFinalReply,
        IgnoresQuit,
    };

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
