#pragma once
// Runs an outside tool's calls one after another, each its own process
// started from a program path and an argument list (never a shell). The next
// call starts only when the one before ended with exit code 0; a call that
// prints nothing for the inactivity limit is stopped. The end of the run says
// how it went, so a failure is never reported as success.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QProcess;

struct ToolCall {
    QString program;
    QStringList arguments;
    bool operator==(const ToolCall& other) const = default;
};

class ToolRun : public QObject {
    Q_OBJECT
public:
    // Far above the pauses of a normal write (erasing a large flash prints
    // nothing for several seconds), so only a tool that hangs is stopped.
    static constexpr int kInactivityLimitMs = 60000;

    enum class Outcome { Succeeded, Failed, TimedOut, Stopped };
    Q_ENUM(Outcome)

    explicit ToolRun(QObject* parent = nullptr);
    // A running call is stopped.
    ~ToolRun() override;

    void setInactivityLimit(int ms) { mInactivityLimitMs = ms; }
    int inactivityLimit() const { return mInactivityLimitMs; }
    bool isRunning() const { return mProcess != nullptr; }

    // Starts the first call; false (nothing started) while a run is going or
    // when there is no call.
    bool start(const QList<ToolCall>& calls);
    // Kills the running call and ends the run as Stopped before returning.
    void stop();

signals:
    // Call index (from 0) is starting.
    void callStarted(int index);
    // What the running call printed, standard output and errors merged.
    void output(const QByteArray& bytes);
    // The run is over; report says how, for the user.
    void finished(ToolRun::Outcome outcome, const QString& report);

private:
    void startCall();
    void readOutput();
    void callFinished(int exitCode, bool crashed);
    void callFailedToStart();
    void inactive();
    // Takes the process down without any of its signals and ends the run.
    void end(Outcome outcome, const QString& report);
    QString programName() const;

    QList<ToolCall> mCalls;
    int mIndex = -1;
    QProcess* mProcess = nullptr;
    QTimer mInactivity;
    int mInactivityLimitMs = kInactivityLimitMs;
};
