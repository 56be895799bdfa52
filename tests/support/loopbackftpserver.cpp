#include "loopbackftpserver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Python and its FTP library start in well under a second, but many
// seconds on a machine busy with parallel builds and tests.
constexpr int kStartWaitMs = 30000;

// The server: the folder, user and password, the read limit in bytes a
// second (0: none) and its quirk ("", "ignores-login" or
// "withholds-final-reply") as its arguments; it says where it listens.
const char* const kServer = R"(
import socket, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
folder, user, password, limit, quirk = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
class Handler(FTPHandler):
    def ftp_PASS(self, line):
        if quirk != "ignores-login":
            return super().ftp_PASS(line)
    def respond(self, resp, *args, **kwargs):
        if quirk != "withholds-final-reply" or not resp.startswith("226"):
            super().respond(resp, *args, **kwargs)
Handler.authorizer = authorizer
class Slow(ThrottledDTPHandler):
    read_limit = limit
    def __init__(self, sock, cmd_channel):
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
        super().__init__(sock, cmd_channel)
if limit:
    Handler.dtp_handler = Slow
server = FTPServer(("127.0.0.1", 0), Handler)
print("starting FTP server on 127.0.0.1:%d" % server.address[1], flush=True)
server.serve_forever()
)";

} // namespace

LoopbackFtpServer::LoopbackFtpServer(const QString& user, const QString& password, int readBytesPerSecond,
                                     Quirk quirk)
{
    const QString quirkName = quirk == Quirk::IgnoresLogin          ? QStringLiteral("ignores-login")
                              : quirk == Quirk::WithholdsFinalReply ? QStringLiteral("withholds-final-reply")
                                                                    : QString();
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    mProcess.setProcessChannelMode(QProcess::MergedChannels);
    mProcess.start(python, {QStringLiteral("-c"), QLatin1String(kServer), mFolder.path(), user, password,
                            QString::number(readBytesPerSecond), quirkName});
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

LoopbackFtpServer::~LoopbackFtpServer()
{
    mProcess.kill();
    mProcess.waitForFinished(kStartWaitMs);
}
