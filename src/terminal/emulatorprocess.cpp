/*
 * Runs one child process at a time on a pseudo-terminal opened for that run. A launch opens the
 * terminal, attaches it and starts the process, and what the process writes goes out through
 * output(). Either the finish or a failed start closes the terminal again, ready for the next
 * launch.
 */
#include "terminal/emulatorprocess.h"

EmulatorProcess::EmulatorProcess(QObject* parent) : QObject(parent)
{
    mProcess.setStandardErrorFile(QProcess::nullDevice());
    connect(&mTerminal, &PseudoTerminal::readyRead, this, &EmulatorProcess::readOutput);
    connect(&mProcess, &QProcess::started, this, [this] {
        emit started();
        mTerminal.watchOutput();
        readOutput();
    });
    connect(&mProcess, &QProcess::errorOccurred, this, &EmulatorProcess::processError);
    connect(&mProcess, &QProcess::finished, this, [this] {
        // What it wrote last is still in the terminal, which ends with it.
        readOutput();
        mTerminal.close();
        // Comes last, so that a slot launching again from ended() finds the terminal closed.
        emit ended();
    });
}

EmulatorProcess::~EmulatorProcess()
{
    // Cut off first: end() waits for the finish, whose slots would otherwise emit from an object
    // being destroyed.
    mProcess.disconnect(this);
    end();
}

QStringList EmulatorProcess::Arguments(qint64 keyMap, qint64 charMap)
{
    QStringList arguments;
    if (keyMap == 1)
        arguments << QStringLiteral("--keymapus");
    if (charMap == 1)
        arguments << QStringLiteral("--monglian");
    else if (charMap == 2)
        arguments << QStringLiteral("--vietnamese");
    return arguments;
}

void EmulatorProcess::launch(const QString& program, const QStringList& arguments)
{
    if (isRunning())
        return;
    if (!mTerminal.open()) {
        emit failed(mTerminal.errorString());
        return;
    }
    mTerminal.attach(mProcess);
    mProcess.start(program, arguments);
}

void EmulatorProcess::write(const QByteArray& bytes)
{
    // A process still starting finds what it is given in its terminal.
    if (isRunning())
        mTerminal.write(bytes);
}

void EmulatorProcess::end()
{
    if (!isRunning())
        return;
    mProcess.terminate();
    // finished() arrives during this wait, so ended() is emitted before end() returns. The caller
    // may be blocked for up to 2 + 2 seconds.
    if (!mProcess.waitForFinished(kEndWaitMs)) {
        mProcess.kill();
        mProcess.waitForFinished(kEndWaitMs);
    }
}

void EmulatorProcess::readOutput()
{
    const QByteArray bytes = mTerminal.readAll();
    if (!bytes.isEmpty())
        emit output(bytes);
}

// A crash comes here too but is left to finished(), which still reads the last output before
// closing.
void EmulatorProcess::processError(QProcess::ProcessError error)
{
    // A process that never started sends no finished(): this is its only word.
    if (error == QProcess::FailedToStart) {
        mTerminal.close();
        emit failed(mProcess.errorString());
    }
}
