/*
 * Runs a list of calls as one process at a time, driven by the signals of the current QProcess and
 * an inactivity timer. startCall() wires up a process, and callFinished() either moves on to the
 * next call or ends the run. Success, failure, timeout and stop all pass through end(), which
 * resets the state and emits finished. A non-null mProcess is what marks a run as going.
 */
#include "firmware/toolrun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace {
constexpr int kKillWaitMs = 3000;

QString Tr(const char* text) { return QCoreApplication::translate("ToolRun", text); }
} // namespace

ToolRun::ToolRun(QObject* parent) : QObject(parent)
{
    mInactivity.setSingleShot(true);
    connect(&mInactivity, &QTimer::timeout, this, &ToolRun::inactive);
}

ToolRun::~ToolRun()
{
    if (mProcess) {
        // stop() emits finished through end(); blocked here so that no receiver is handed an
        // object under destruction.
        const QSignalBlocker blocker(this);
        stop();
    }
}

bool ToolRun::start(const QList<ToolCall>& calls)
{
    if (isRunning() || calls.isEmpty())
        return false;
    mCalls = calls;
    mIndex = 0;
    startCall();
    return true;
}

void ToolRun::stop()
{
    if (mProcess)
        end(Outcome::Stopped, Tr("Stopped."));
}

void ToolRun::startCall()
{
    const ToolCall& call = mCalls.at(mIndex);
    mProcess = new QProcess(this);
    mProcess->setProcessChannelMode(QProcess::MergedChannels);
    mProcess->setProgram(call.program);
    mProcess->setArguments(call.arguments);
    connect(mProcess, &QProcess::readyRead, this, &ToolRun::readOutput);
    connect(mProcess, &QProcess::finished, this,
            [this](int exitCode, QProcess::ExitStatus status) { callFinished(exitCode, status == QProcess::CrashExit); });
    // A process that cannot start never emits finished, so this error is its only sign. A crash
    // raises an error too, but callFinished() handles it.
    connect(mProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            callFailedToStart();
    });
    emit callStarted(mIndex);
    mInactivity.start(mInactivityLimitMs);
    mProcess->start(QIODevice::ReadOnly);
}

void ToolRun::readOutput()
{
    if (!mProcess)
        return;
    const QByteArray bytes = mProcess->readAll();
    if (bytes.isEmpty())
        return;
    mInactivity.start(mInactivityLimitMs);
    emit output(bytes);
}

void ToolRun::callFinished(int exitCode, bool crashed)
{
    // Takes what is still buffered, so the last output is emitted before the run's end is
    // reported.
    readOutput();
    if (crashed) {
        end(Outcome::Failed, Tr("%1 ended abnormally.").arg(programName()));
    } else if (exitCode != 0) {
        end(Outcome::Failed, Tr("%1 failed (exit code %2).").arg(programName()).arg(exitCode));
    } else if (mIndex + 1 < mCalls.size()) {
        mInactivity.stop();
        mProcess->disconnect(this);
        // This runs inside a signal of the process, so it must not be deleted on the spot.
        mProcess->deleteLater();
        mProcess = nullptr;
        ++mIndex;
        startCall();
    } else {
        end(Outcome::Succeeded, Tr("Done."));
    }
}

void ToolRun::callFailedToStart()
{
    end(Outcome::Failed, Tr("%1 could not be started: %2").arg(programName(), mProcess->errorString()));
}

void ToolRun::inactive()
{
    // Dividing by 1000.0 keeps fractions: a limit of 500 ms shows as 0.5 s.
    end(Outcome::TimedOut, Tr("Stopped: %1 printed nothing for %2 s.").arg(programName()).arg(mInactivityLimitMs / 1000.0));
}

void ToolRun::end(Outcome outcome, const QString& report)
{
    mInactivity.stop();
    QProcess* process = mProcess;
    mProcess = nullptr;
    if (process) {
        // Disconnected before the kill, or waitForFinished() would bring the killed process back
        // through callFinished() as a crash.
        process->disconnect(this);
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(kKillWaitMs);
        }
        process->deleteLater();
    }
    mCalls.clear();
    mIndex = -1;
    // Emitted last, with the state already reset, so a receiver may call start() at once.
    emit finished(outcome, report);
}

QString ToolRun::programName() const
{
    if (mIndex < 0 || mIndex >= mCalls.size())
        return QString();
    const QString name = QFileInfo(mCalls.at(mIndex).program).fileName();
    return name.isEmpty() ? Tr("The tool") : name;
}
