#include "loopbackftpserver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int kStartWaitMs = 10000;

} // namespace

LoopbackFtpServer::LoopbackFtpServer(const QString& user, const QString& password)
{
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    mProcess.setProcessChannelMode(QProcess::MergedChannels);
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

LoopbackFtpServer::~LoopbackFtpServer()
{
    mProcess.kill();
    mProcess.waitForFinished(kStartWaitMs);
}
