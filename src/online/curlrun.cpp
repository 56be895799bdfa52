#include "online/curlrun.h"

#include "services/besideapplication.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kStopWaitMs = 1000;

QString Tr(const char* text) { return QCoreApplication::translate("CurlRun", text); }

// curl's code for an output file it could not write on.
constexpr int kWriteFailed = 23;

// Prepares the started curl before it runs. It ends when this program ends,
// however that happens (a logout's signal, a crash): nothing else would stop
// it, and it would go on writing the program's folders. The signal is tied
// to the thread that starts curl, which here is always the main thread. With
// maxFileBytes > 0, its write past that size fails (rather than the process
// being killed), so a download stops there.
void PrepareChild(QProcess& process, qint64 maxFileBytes)
{
    const pid_t parent = getpid();
    process.setChildProcessModifier([parent, maxFileBytes] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // This program may have ended before the signal was asked for.
        if (getppid() != parent)
            _exit(127);
        if (maxFileBytes > 0) {
            const rlimit limit{rlim_t(maxFileBytes), rlim_t(maxFileBytes)};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        }
    });
}

} // namespace

CurlRun::CurlRun(QObject* parent) : QObject(parent)
{
    mServerWaitTimer.setSingleShot(true);
    connect(&mServerWaitTimer, &QTimer::timeout, this, &CurlRun::ServerWaitStalled);
}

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
    mServerWaitStalled = false;
    mMoved.clear();
    mTransferEnded = false;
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
    PrepareChild(*mProcess, job.limits && !job.outputFile.isEmpty() ? job.limits->maxDownloadBytes : 0);
    mClock.start();
    if (job.boundsServerWaits && job.limits)
        mServerWaitTimer.start(job.limits->stallSeconds * 1000);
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
    mServerWaitTimer.stop();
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
    const QString text = QString::fromUtf8(chunk);
    WatchServerWaits(text);
    emit progressed(CurlCommand::Progress(text));
}

void CurlRun::WatchServerWaits(const QString& errorChunk)
{
    if (!mJob.boundsServerWaits || !mJob.limits || !mProcess)
        return;
    if (!mTransferEnded && CurlCommand::ReadTransferEnd(mErrorOutput)) {
        // What is left is the leave-taking, which gets the bound afresh.
        mTransferEnded = true;
        mServerWaitTimer.start(mJob.limits->stallSeconds * 1000);
        return;
    }
    const std::optional<CurlCommand::Meter> meter = CurlCommand::ReadMeter(errorChunk);
    if (mTransferEnded || !meter || meter->moved == mMoved)
        return;
    mMoved = meter->moved;
    if (meter->isUnderWay())
        mServerWaitTimer.stop();
    else
        mServerWaitTimer.start(mJob.limits->stallSeconds * 1000);
}

void CurlRun::ServerWaitStalled()
{
    if (!mProcess)
        return;
    mServerWaitStalled = true;
    mProcess->kill();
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
    mServerWaitTimer.stop();
    int code = status == QProcess::NormalExit ? exitCode : kNotRun;
    if (code == kWriteFailed && mJob.limits
        && QFileInfo(mJob.outputFile).size() >= mJob.limits->maxDownloadBytes)
        code = CurlLimits::kFileTooLarge;
    // Stopped while taking leave of the server, the transfer has its result.
    const std::optional<int> transferEnd = CurlCommand::ReadTransferEnd(mErrorOutput);
    if (mServerWaitStalled && transferEnd)
        code = *transferEnd;
    if (mServerWaitStalled && !transferEnd) {
        code = CurlLimits::kTimedOut;
        mErrorText = CurlLimits::StallText(*mJob.limits);
    } else if (code == 0 && !mJob.outputFile.isEmpty()) {
        code = CheckDownloadAnswer();
    } else if (code != 0) {
        const QString line = CurlCommand::ErrorLine(mErrorOutput);
        mErrorText = mJob.limits ? CurlLimits::Explain(code, line, *mJob.limits, mClock.elapsed()) : line;
        if (mErrorText.isEmpty())
            mErrorText = Tr("curl ended with the code %1.").arg(code);
    }
    QProcess* process = mProcess;
    mProcess = nullptr;
    process->deleteLater();
    emit finished(code, mErrorText);
}

int CurlRun::CheckDownloadAnswer()
{
    // With --location curl follows every redirection it can; one it leaves
    // (no Location to go to) would leave its page as the downloaded file.
    const int answer = CurlCommand::ReadDownloadAnswer(mOutput).responseCode;
    if (answer < 300 || answer > 399)
        return 0;
    mErrorText = Tr("The site answered with a redirection (%1) that leads nowhere; nothing was downloaded.")
                     .arg(answer);
    return kHttpFailed;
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
