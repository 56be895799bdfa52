#include "terminal/emulatorprocess.h"

#include <QCoreApplication>

EmulatorProcess::EmulatorProcess(QObject* parent) : QObject(parent)
{
    mProcess.setProcessChannelMode(QProcess::SeparateChannels);
    mProcess.setStandardErrorFile(QProcess::nullDevice());
    connect(&mProcess, &QProcess::readyReadStandardOutput, this, &EmulatorProcess::readOutput);
    connect(&mProcess, &QProcess::errorOccurred, this, &EmulatorProcess::processError);
    connect(&mProcess, &QProcess::finished, this, [this] {
        readOutput();
        emit ended();
    });
}

EmulatorProcess::~EmulatorProcess()
{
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
    mProcess.start(program, arguments, QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void EmulatorProcess::write(const QByteArray& bytes)
{
    // A process still starting keeps what it is given until it runs.
    if (isRunning() && !bytes.isEmpty())
        mProcess.write(bytes);
}

void EmulatorProcess::end()
{
    if (!isRunning())
        return;
    mProcess.closeWriteChannel();
    mProcess.terminate();
    if (!mProcess.waitForFinished(kEndWaitMs)) {
        mProcess.kill();
        mProcess.waitForFinished(kEndWaitMs);
    }
}

void EmulatorProcess::readOutput()
{
    const QByteArray bytes = mProcess.readAllStandardOutput();
    if (!bytes.isEmpty())
        emit output(bytes);
}

void EmulatorProcess::processError(QProcess::ProcessError error)
{
    // A process that never started sends no finished(): this is its only word.
    if (error == QProcess::FailedToStart)
        emit failed(mProcess.errorString());
}
