#pragma once
// The IchigoJam emulator application as a process: started from its path
// with its options as an argument list (no shell, no command line made of
// strings), given board text on its input, read as board output. It runs on
// a pseudo-terminal, as in a terminal window, so a program whose output waits
// in a buffer while it writes to a pipe writes as it goes. Text for a process
// that does not run is dropped, never executed.

#include "terminal/pseudoterminal.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QStringList>

class EmulatorProcess : public QObject {
    Q_OBJECT
public:
    // How long a process asked to end may take before it is killed.
    static constexpr int kEndWaitMs = 2000;

    explicit EmulatorProcess(QObject* parent = nullptr);
    ~EmulatorProcess() override;

    // The options of the preferences: keyMap 1 "--keymapus"; charMap 1
    // "--monglian", 2 "--vietnamese"; other values add nothing.
    static QStringList Arguments(qint64 keyMap, qint64 charMap);

    bool isRunning() const { return mProcess.state() != QProcess::NotRunning; }
    // Starts program unless a process runs; a start that fails is told by
    // failed(), a process that ends by ended().
    void launch(const QString& program, const QStringList& arguments);
    // Writes to the running process's input; nothing when none runs.
    void write(const QByteArray& bytes);
    // Ends a running process and waits for it, killing it after kEndWaitMs.
    void end();
    // How the process that ended did: its exit code, or that it crashed
    // (killed by a signal, ended from here among others).
    int exitCode() const { return mProcess.exitCode(); }
    bool crashed() const { return mProcess.exitStatus() == QProcess::CrashExit; }

signals:
    // The process runs.
    void started();
    void output(const QByteArray& bytes);
    // The process that ran has ended (finished or crashed).
    void ended();
    // The process could not be started; reason says why.
    void failed(const QString& reason);

private:
    void readOutput();
    void processError(QProcess::ProcessError error);

    QProcess mProcess;
    PseudoTerminal mTerminal;
};
