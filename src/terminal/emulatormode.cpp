#include "terminal/emulatormode.h"

#include "terminal/terminalcore.h"

EmulatorMode::EmulatorMode(TerminalCore& core, QObject* parent) : QObject(parent), mCore(core)
{
    connect(&mProcess, &EmulatorProcess::output, this, &EmulatorMode::emulatorOutput);
    connect(&mProcess, &EmulatorProcess::ended, this, &EmulatorMode::emulatorEnded);
    connect(&mProcess, &EmulatorProcess::failed, this, [this](const QString& reason) {
        emulatorEnded();
        emit launchFailed(reason);
    });
    mCore.setBoardRelayFilter([this](const QByteArray& bytes) {
        const QByteArray relayed = mBoardEcho.filter(bytes);
        // Only what reaches the emulator comes back as its echo.
        if (mModeOn)
            mEmulatorEcho.expect(relayed);
        return relayed;
    });
}

void EmulatorMode::launch(const QString& program, const QStringList& arguments, bool modeOn)
{
    if (!mRunning) {
        mRunning = true;
        mModeOn = modeOn;
        applyMode();
        emit stateChanged();
        mProcess.launch(program, arguments);
        return;
    }
    setMode(modeOn);
}

void EmulatorMode::setMode(bool on)
{
    const bool modeOn = on && mRunning;
    if (modeOn == mModeOn)
        return;
    mModeOn = modeOn;
    applyMode();
    emit stateChanged();
}

void EmulatorMode::setLink(bool on)
{
    mLinkOn = on;
    mCore.setAppLink(on);
}

void EmulatorMode::end()
{
    mProcess.end();
}

void EmulatorMode::applyMode()
{
    if (mModeOn)
        mCore.sendPath().setEmulatorSink([this](const QByteArray& bytes) { mProcess.write(bytes); });
    else
        mCore.sendPath().setEmulatorSink({});
}

void EmulatorMode::emulatorOutput(const QByteArray& bytes)
{
    if (mLinkOn) {
        const QByteArray relayed = mEmulatorEcho.filter(bytes);
        if (!relayed.isEmpty()) {
            mBoardEcho.expect(relayed);
            mCore.SendData(relayed, SendRoute::SerialOnly);
        }
    }
    mCore.SetReceiveData(bytes, ReceiveSource::Emulator);
}

void EmulatorMode::emulatorEnded()
{
    if (!mRunning)
        return;
    mRunning = false;
    mModeOn = false;
    applyMode();
    emit stateChanged();
}
