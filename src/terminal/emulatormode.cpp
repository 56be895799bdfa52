/*
 * Relays bytes between the board and an emulator process. The board's go through the filter set in
 * the constructor, the emulator's through emulatorOutput, each losing its echo, then having its
 * line ends normalised, then its lines checked. What passes to one side is noted as the echo
 * expected back from it, so that it is not relayed again. mModeOn decides whether the send path
 * has the emulator as its sink, mLinkOn whether emulator output goes to the board.
 */
#include "terminal/emulatormode.h"

#include "terminal/terminalcore.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("EmulatorMode", text);
}

} // namespace

EmulatorMode::EmulatorMode(TerminalCore& core, QObject* parent) : QObject(parent), mCore(core)
{
    connect(&mProcess, &EmulatorProcess::started, this, [this] {
        mStarted = true;
        mCore.AddNote(StartedNote(mProgram));
    });
    connect(&mProcess, &EmulatorProcess::output, this, &EmulatorMode::emulatorOutput);
    connect(&mProcess, &EmulatorProcess::ended, this, &EmulatorMode::emulatorEnded);
    connect(&mProcess, &EmulatorProcess::failed, this, [this](const QString& reason) {
        // The state is put back first, so whoever hears launchFailed finds nothing running.
        emulatorEnded();
        emit launchFailed(reason);
    });
    mCore.setBoardRelayFilter([this](const QByteArray& bytes) {
        // Done even with the mode off, so that the echo filter and the line ends keep up with the
        // board.
        const QByteArray relayed = mBoardLineEnds.normalise(mBoardEcho.filter(bytes));
        // Only what reaches the emulator is typed into it and comes back as its echo.
        if (!mModeOn)
            return relayed;
        const QByteArray typed = checked(mToEmulator, relayed, false);
        mEmulatorEcho.expect(typed);
        return typed;
    });
}

QString EmulatorMode::StartedNote(const QString& program)
{
    return Tr("[The emulator application %1 started.]").arg(program);
}

QString EmulatorMode::NotRelayedNote(const RelayLineCheck::Refused& line, bool toBoard)
{
    const QString text = toBoard ? Tr("[Line %1 was not typed into the board: it holds the character of board code "
                                      "%2, which the board does not keep in a typed line.]")
                                 : Tr("[Line %1 was not typed into the emulator application: it holds the character "
                                      "of board code %2, which the emulator does not keep in a typed line.]");
    return text.arg(QString::fromLatin1(line.number)).arg(line.code);
}

QString EmulatorMode::EndedNote(int exitCode, bool crashed)
{
    if (crashed)
        return Tr("[The emulator application crashed.]");
    if (exitCode != 0)
        return Tr("[The emulator application ended with exit code %1.]").arg(exitCode);
    return Tr("[The emulator application ended.]");
}

void EmulatorMode::launch(const QString& program, const QStringList& arguments, bool modeOn)
{
    // While one runs, a second launch ignores its program and arguments and only sets the mode.
    // The state is set before the process is launched, so that a failure told at once finds it and
    // undoes it.
    if (!mRunning) {
        mProgram = program;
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
    // The mode cannot be on without a running emulator; asking for it then counts as off.
    const bool modeOn = on && mRunning;
    if (modeOn == mModeOn)
        return;
    mModeOn = modeOn;
    applyMode();
    emit stateChanged();
}

void EmulatorMode::setLink(bool on)
{
    // A CR that ended the last relay of an earlier link is no line end's start now.
    mBoardLineEnds = {};
    mEmulatorLineEnds = {};
    mToEmulator.reset();
    mToBoard.reset();
    mLinkOn = on;
    mCore.setAppLink(on);
}

void EmulatorMode::end()
{
    mProcess.end();
}

void EmulatorMode::applyMode()
{
    // A line of the board's held for the emulator is no line's start now.
    mToEmulator.reset();
    // The sink lives just as long as the mode: an empty function takes it away.
    if (mModeOn)
        mCore.sendPath().setEmulatorSink([this](const QByteArray& bytes) { mProcess.write(bytes); });
    else
        mCore.sendPath().setEmulatorSink({});
}

void EmulatorMode::emulatorOutput(const QByteArray& bytes)
{
    if (mLinkOn) {
        const QByteArray relayed = checked(mToBoard, mEmulatorLineEnds.normalise(mEmulatorEcho.filter(bytes)), true);
        if (!relayed.isEmpty()) {
            // Expected before it is sent, so that the echo cannot come first.
            mBoardEcho.expect(relayed);
            mCore.SendData(relayed, SendRoute::SerialOnly);
        }
    }
    // The view gets the bytes as they came, including echoes and lines the relay refused.
    mCore.SetReceiveData(bytes, ReceiveSource::Emulator);
}

void EmulatorMode::emulatorEnded()
{
    // Both ended and failed lead here; a second call for the same run finds mRunning false and
    // changes nothing.
    if (!mRunning)
        return;
    mRunning = false;
    mModeOn = false;
    applyMode();
    // The end is noted only when the start was, so a launch that failed leaves no note of an end.
    if (std::exchange(mStarted, false))
        mCore.AddNote(EndedNote(mProcess.exitCode(), mProcess.crashed()));
    emit stateChanged();
}

QByteArray EmulatorMode::checked(RelayLineCheck& check, const QByteArray& relayed, bool toBoard)
{
    // The refused lines are collected after the pass that finds them; each gets a note, and
    // toBoard only picks its wording.
    const QByteArray passed = check.pass(relayed);
    for (const RelayLineCheck::Refused& line : check.takeRefused())
        mCore.AddNote(NotRelayedNote(line, toBoard));
    return passed;
}
