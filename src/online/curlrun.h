#pragma once
// Runs curl once, without a shell, for a transfer window: the arguments as a
// list, the configuration (address, proxy, credentials) through standard
// input. Reports the progress meter's per cent and, when curl has ended, its
// exit code with an explanation: the bound of the job that stopped it, or
// curl's own message. A download's file cannot grow past its bound: curl's
// write past it fails and the run ends as too large; an answer that is a
// redirection curl did not follow is a failure. An FTP transfer whose
// server stops answering at any step after the login ends at the stall
// bound, as one whose data stops moving does; one whose server only fails to
// see it off once the file has gone ends there too, with the transfer's own
// result. Stopping, or destroying the runner (its window closing), ends a
// running curl, and so does this program's end.

#include "online/curlcommand.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QTimer>

class CurlRun : public QObject {
    Q_OBJECT
public:
    // The exit code reported when curl could not run or did not end by itself.
    static constexpr int kNotRun = -1;
    // curl's code for an HTTP answer that is a failure, reported too for a
    // redirection that was not followed.
    static constexpr int kHttpFailed = 22;

    explicit CurlRun(QObject* parent = nullptr);
    ~CurlRun() override;

    // curl beside the program ("curl/curl") or on the PATH; empty when missing.
    static QString Program();

    // Starts curl on job. False, with errorText saying why, when curl is
    // missing; nothing is started then.
    bool Start(const CurlCommand::Job& job);
    bool isRunning() const;
    // Ends a running curl; no finished signal follows.
    void Stop();

    // What curl wrote to its standard output (kept up to kMaxOutputBytes);
    // for a download, CurlCommand::ReadDownloadAnswer reads it.
    QByteArray output() const { return mOutput; }
    QString errorText() const { return mErrorText; }

    static constexpr qint64 kMaxOutputBytes = 64 * 1024;

signals:
    void progressed(int percent);
    // curl ended: exitCode 0 for success, curl's exit code, or kNotRun.
    // errorText explains a failure for the user.
    void finished(int exitCode, const QString& errorText);

private:
    void ReadError();
    void ReadOutput();
    void Finished(int exitCode, QProcess::ExitStatus status);
    void Failed(QProcess::ProcessError error);
    // While no data moves, the server has the stall bound to answer; the
    // bound starts again whenever the meter shows data moved, and once the
    // transfer is over.
    void WatchServerWaits(const QString& errorChunk);
    void ServerWaitStalled();
    // For a download that curl ended well: 0, or kHttpFailed with the reason
    // when the last answer is a redirection.
    int CheckDownloadAnswer();

    QProcess* mProcess = nullptr;
    QElapsedTimer mClock;
    QTimer mServerWaitTimer;
    bool mServerWaitStalled = false;
    QString mMoved;
    bool mTransferEnded = false;
    CurlCommand::Job mJob;
    QByteArray mOutput;
    QByteArray mErrorOutput;
    QString mErrorText;
};
