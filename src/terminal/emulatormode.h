#pragma once
// The terminal's emulator-application mode: the emulator application run
// from the terminal, standing in for the board while the mode is on (every
// send of the default route goes to it instead of the port), its output shown
// as received text, and the link that relays between it and the board on the
// port. The states: idle (nothing runs), running with the mode off, running
// with the mode on; the process's end, however it comes, returns to idle.
// The link is independent of them. Nothing said twice bounces between the
// two sides: each side's echo of what was relayed to it is not relayed back.
// Each side's output is relayed with its line ends made LF first, read by
// read: the send path gives every piece's line ends the send line end, and a
// CR LF cut between two reads would otherwise reach the other side as two.
// The other side takes the output as typed: a program line its line editor
// would not keep as it stands is not relayed (RelayLineCheck), and the view
// says so on a line of its own.
// The terminal's text view says when the emulator has started and when it
// has ended, and how, on lines of their own.

#include "terminal/emulatorprocess.h"
#include "terminal/lineendnormaliser.h"
#include "terminal/relayechofilter.h"
#include "terminal/relaylinecheck.h"

#include <QObject>

class TerminalCore;

class EmulatorMode : public QObject {
    Q_OBJECT
public:
    explicit EmulatorMode(TerminalCore& core, QObject* parent = nullptr);

    // mAppWork: launched and not ended.
    bool isRunning() const { return mRunning; }
    // mAppTerm: the emulator stands in for the board.
    bool modeOn() const { return mModeOn; }
    // mAppLink.
    bool linkOn() const { return mLinkOn; }

    // Starts the emulator (when idle) with the mode as given; the mode
    // alone is set when it runs already.
    void launch(const QString& program, const QStringList& arguments, bool modeOn);
    // The mode while the emulator runs; it stays off while nothing runs.
    void setMode(bool on);
    void setLink(bool on);
    // Ends the emulator; the terminal is idle afterwards.
    void end();

    EmulatorProcess& process() { return mProcess; }

    // The lines the text view gets when the emulator starts and ends.
    static QString StartedNote(const QString& program);
    static QString EndedNote(int exitCode, bool crashed);
    // The line the view gets for a program line the link did not relay.
    static QString NotRelayedNote(const RelayLineCheck::Refused& line, bool toBoard);

signals:
    // Running or the mode changed (the emulator ended, among others).
    void stateChanged();
    // The emulator could not be started; the terminal is idle again.
    void launchFailed(const QString& reason);

private:
    void applyMode();
    void emulatorOutput(const QByteArray& bytes);
    void emulatorEnded();
    // What of relayed goes on past check; the view tells of each line held back.
    QByteArray checked(RelayLineCheck& check, const QByteArray& relayed, bool toBoard);

    TerminalCore& mCore;
    EmulatorProcess mProcess;
    RelayEchoFilter mBoardEcho;     // the board's echo of what was relayed to it
    RelayEchoFilter mEmulatorEcho;  // the emulator's echo of what was relayed to it
    LineEndNormaliser mBoardLineEnds;     // of the board's output relayed to the emulator
    LineEndNormaliser mEmulatorLineEnds;  // of the emulator's output relayed to the board
    RelayLineCheck mToEmulator;  // the board's program lines the emulator would not keep
    RelayLineCheck mToBoard;     // the emulator's program lines the board would not keep
    QString mProgram;
    bool mRunning = false;
    bool mStarted = false;  // the process ran (a launch can fail before)
    bool mModeOn = false;
    bool mLinkOn = false;
};
