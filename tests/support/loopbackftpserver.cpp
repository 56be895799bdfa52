/*
 * Runs a Python FTP server as a child process for the life of the object. The constructor hands
 * the embedded script its settings as arguments, then reads the child's output until the line with
 * the port number arrives, and sets either mPort or mError. The quirk travels as a string from
 * QuirkName to the script, which drops commands or replies by it. Callers check error() before
 * they use base(), since the port stays 0 after a failed start.
 */
#include "loopbackftpserver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// Python and its FTP library start in well under a second, but many
// seconds on a machine busy with parallel builds and tests.
constexpr int kStartWaitMs = 30000;

// The server: the folder, user and password, the read limit in bytes a
// second (0: none) and its quirk (QuirkName) as its arguments; it says where
// it listens.
const char* const kServer = R"(
import socket, sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
folder, user, password, limit, quirk = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
ignored = {"ignores-login": "PASS", "ignores-cwd": "CWD", "ignores-mkd": "MKD", "ignores-epsv": "EPSV",
           "ignores-pasv": "PASV", "ignores-stor": "STOR", "ignores-retr": "RETR", "ignores-quit": "QUIT"}.get(quirk)
authorizer = DummyAuthorizer()
authorizer.add_user(user, password, folder, perm="elradfmwMT")
# Sockets kept open for the server's life: a listener whose queue is full,
# and what fills it, so a connection to it is never taken.
full = []
def full_port():
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(0)
    full.append(listener)
    for _ in range(3):
        filler = socket.socket()
        filler.setblocking(False)
        try:
            filler.connect(listener.getsockname())
        except BlockingIOError:
            pass
        full.append(filler)
    return listener.getsockname()[1]
class Handler(FTPHandler):
    def process_command(self, cmd, *args, **kwargs):
        if cmd == ignored:
            return
        if quirk == "ignores-pasv" and cmd == "EPSV":
            self.respond("502 Command not implemented.")
            return
        if quirk == "never-opens-data" and cmd == "EPSV":
            self.respond("229 Entering extended passive mode (|||%d|)." % full_port())
            return
        return super().process_command(cmd, *args, **kwargs)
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

// These strings must match the ones the script compares its fifth argument with; a name it does
// not know leaves the server without a quirk.
QString QuirkName(LoopbackFtpServer::Quirk quirk)
{
    using Quirk = LoopbackFtpServer::Quirk;
    // With no default label, a compiler that warns of unhandled enumerators points at a new quirk
    // that has no string yet.
    switch (quirk) {
    case Quirk::None: return QString();
    case Quirk::IgnoresLogin: return QStringLiteral("ignores-login");
    case Quirk::IgnoresCwd: return QStringLiteral("ignores-cwd");
    case Quirk::IgnoresMkd: return QStringLiteral("ignores-mkd");
    case Quirk::IgnoresEpsv: return QStringLiteral("ignores-epsv");
    // Here the script also refuses EPSV with a 502 reply, or a client content with extended
    // passive mode would not come to send PASV.
    case Quirk::IgnoresPasv: return QStringLiteral("ignores-pasv");
    case Quirk::NeverOpensDataConnection: return QStringLiteral("never-opens-data");
    case Quirk::IgnoresStor: return QStringLiteral("ignores-stor");
    case Quirk::IgnoresRetr: return QStringLiteral("ignores-retr");
    // The script filters its replies for this one instead of its commands: the data is
    // transferred, and only a reply starting with 226 is held back.
    case Quirk::WithholdsFinalReply: return QStringLiteral("withholds-final-reply");
    case Quirk::IgnoresQuit: return QStringLiteral("ignores-quit");
    }
    return QString();
}

} // namespace

LoopbackFtpServer::LoopbackFtpServer(const QString& user, const QString& password, int readBytesPerSecond,
                                     Quirk quirk)
{
    // Looking in /usr/bin first keeps another python3 earlier in PATH, which may lack the FTP
    // library, from being chosen.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // Merged, so that a Python traceback on standard error also lands in said, and from there in
    // mError.
    mProcess.setProcessChannelMode(QProcess::MergedChannels);
    // With -c, sys.argv[0] is "-c" itself, so the folder is argv[1] and the quirk argv[5]; the
    // order here must stay that of the script.
    mProcess.start(python, {QStringLiteral("-c"), QLatin1String(kServer), mFolder.path(), user, password,
                            QString::number(readBytesPerSecond), QuirkName(quirk)});
    static const QRegularExpression started(QStringLiteral("starting FTP server on 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray said;
    QElapsedTimer clock;
    clock.start();
    // Waiting in slices of 100 ms lets the loop notice a child that has already ended, for
    // instance on a failed import, without sitting out the whole start time. The output is
    // gathered in said and matched afresh each round, as it may come in pieces.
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
    // The script serves until it is killed. Waiting for its end here means it is gone before
    // mFolder, destroyed after mProcess, removes the served folder.
    mProcess.kill();
    mProcess.waitForFinished(kStartWaitMs);
}
