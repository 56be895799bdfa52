#include "online/curlrun.h"

#include "services/besideapplication.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr int kStopWaitMs = 1000;

QString Tr(const char* text) { return QCoreApplication::translate("CurlRun", text); }

// curl's code for an output file it could not write on.
constexpr int kWriteFailed = 23;

// Bounds the files the started curl may write to bytes: its write past the
// bound fails (rather than the process being killed), so curl stops there.
void LimitFileSize(QProcess& process, qint64 bytes)
{
    process.setChildProcessModifier([bytes] {
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    });
}

} // namespace

CurlRun::CurlRun(QObject* parent) : QObject(parent) {}

CurlRun::~CurlRun() { Stop(); }

QString CurlRun::Program()
{
    return BesideApplication::Program(QCoreApplication::applicationDirPath(), QStringLiteral("curl"),
                                      QStringLiteral("curl"));
}

bool CurlRun::Start(const CurlCommand::Job& job)
{
    Stop();
    mOutput.clear();
    mErrorOutput.clear();
    mErrorText.clear();
    mJob = job;
    const QString program = Program();
    if (program.isEmpty()) {
        mErrorText = Tr("curl was not found. Install curl (the Debian package \"curl\") and try again.");
        return false;
    }
    mProcess = new QProcess(this);
    connect(mProcess, &QProcess::readyReadStandardError, this, &CurlRun::ReadError);
    connect(mProcess, &QProcess::readyReadStandardOutput, this, &CurlRun::ReadOutput);
    connect(mProcess, &QProcess::finished, this, &CurlRun::Finished);
    connect(mProcess, &QProcess::errorOccurred, this, &CurlRun::Failed);
    if (job.limits && !job.outputFile.isEmpty())
        LimitFileSize(*mProcess, job.limits->maxDownloadBytes);
    mProcess->start(program, job.arguments);
    mProcess->write(job.config);
    mProcess->closeWriteChannel();
    return true;
}

bool CurlRun::isRunning() const { return mProcess && mProcess->state() != QProcess::NotRunning; }

void CurlRun::Stop()
{
    if (!mProcess)
        return;
    QProcess* process = mProcess;
    mProcess = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(kStopWaitMs);
    }
    process->deleteLater();
}

void CurlRun::ReadError()
{
    const QByteArray chunk = mProcess->readAllStandardError();
    mErrorOutput += chunk;
    if (mErrorOutput.size() > kMaxOutputBytes)
        mErrorOutput = mErrorOutput.right(kMaxOutputBytes);
    emit progressed(CurlCommand::Progress(QString::fromUtf8(chunk)));
}

void CurlRun::ReadOutput()
{
    const QByteArray chunk = mProcess->readAllStandardOutput();
    mOutput += chunk.left(kMaxOutputBytes - mOutput.size());
}

void CurlRun::Finished(int exitCode, QProcess::ExitStatus status)
{
    ReadError();
    ReadOutput();
    int code = status == QProcess::NormalExit ? exitCode : kNotRun;
    if (code == kWriteFailed && mJob.limits
        && QFileInfo(mJob.outputFile).size() >= mJob.limits->maxDownloadBytes)
        code = CurlLimits::kFileTooLarge;
    if (code != 0) {
        const QString line = CurlCommand::ErrorLine(mErrorOutput);
        mErrorText = mJob.limits ? CurlLimits::Explain(code, line, *mJob.limits) : line;
        if (mErrorText.isEmpty())
            mErrorText = Tr("curl ended with the code %1.").arg(code);
    }
    QProcess* process = mProcess;
    mProcess = nullptr;
    process->deleteLater();
    emit finished(code, mErrorText);
}

void CurlRun::Failed(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    mErrorText = Tr("curl could not be started: %1").arg(mProcess->errorString());
    QProcess* process = mProcess;
    mProcess = nullptr;
    process->deleteLater();
    emit finished(kNotRun, mErrorText);
}
