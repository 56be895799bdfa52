#pragma once
// The board program the board simulator relays to in place of its own BASIC:
// the program HALVICK_BOARD_COMMAND names (with its arguments, split on
// blanks), or else HALVICK_BOARD_DEFAULT_COMMAND (CTest names the tests'
// stand-in there for the relayed runs, so a caller's HALVICK_BOARD_COMMAND
// wins). The program is taken for a board: it runs on a pseudo-terminal (a
// board's console build writes as it goes only to a terminal), may greet
// with a banner, may end its lines with LF alone or with CR LF, and may or
// may not echo what it is given. It is asked ?12345+11111 at once; what it
// says up to its answer, 23456 and OK, is its greeting, which the port never
// sees, and whether the question came back tells whether it echoes. When it
// does, its echo shows where the board took each byte, after its answer to
// the line before: the simulator's echo takes its place there (RelayedEcho;
// none with the simulator's echo off). When it does not, the simulator's echo
// goes where the program reports it took the byte (below), as a board in its
// echo mode echoes: at its prompt every key, in INPUT every key but the line
// end (INPUT prints its own), none that INKEY() read; with no place
// reported, when it took it. It runs in a folder of its own:
// a board's console build keeps its slots as files in its working folder,
// which two tests side by side must not share.
//
// start() returns only once the program has greeted, so that no byte of the
// port's reaches a program still starting (on a busy machine that takes a
// while, which the port's user would count against the board's answer).
//
// The program runs with the keywatch library preloaded and the side channel
// of boardkeyreports.h named: a board's console build tells through it, the
// tests' stand-in tells itself, where it waits for a key and each key it
// takes. Against the bytes the relay gave it, that is the board's true
// state (state()).

#include "boardtruestate.h"
#include "relayedecho.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <deque>

#include <functional>

class PseudoTerminal;
class QProcess;
class QSocketNotifier;

class BoardRelay : public QObject {
    Q_OBJECT
public:
    // How long a question to the program (its greeting, a listing) may wait
    // for its answer while the program runs: a board program answers them at
    // once, so only one that hangs meets this; a loaded machine may leave a
    // program unscheduled for seconds, so it is generous.
    static constexpr int kAnswerMs = 60000;

    // The command line the environment names; empty when it names none.
    static QString Command();
    // Whether HALVICK_BOARD_COMMAND names the program (a board's console
    // build), not the tests' stand-in.
    static bool NamesBoardProgram();

    // echo: the simulator echoes what it takes (Options::echo).
    explicit BoardRelay(bool echo, QObject* parent = nullptr);
    ~BoardRelay() override;

    // Starts the program of the command line and waits until it has
    // greeted; false, with errorString(), when it cannot start, or ends or
    // hangs before it answers.
    bool start(const QString& command);
    QString errorString() const { return mError; }

    // A byte the board took, for the program; echo is the simulator's own
    // echo of it, which the relay gives the port in the board's order when
    // the byte came from the PC (a key typed on the board's keyboard shows
    // no echo).
    void take(char byte, const QByteArray& echo, bool fromPc);

    // The program's listing (its LIST between two lines; the port sees
    // neither question nor answer). When it ends, or does not answer within
    // kAnswerMs, this and every later call give at once, in place of the
    // listing, what went wrong and the bytes the program sent.
    QByteArray programText();
    bool hasFailed() const { return !mFailure.isEmpty(); }
    // Whether the program echoes what it takes (known once it has greeted).
    bool echoes() const { return mEchoes; }

    // Where the program stands by its reports: at its prompt or in INPUT
    // only while it waits there with every byte it was given taken; Untold
    // while it has reported nothing.
    BoardTrueState state() const;
    // How many reports have come: one more whenever the state may have changed.
    qint64 reportCount() const { return mReportCount; }

    // Puts bytes where the program keeps slot `slot`, as the board's console
    // build does: the file n.bin in its working folder. False when the file
    // cannot be written.
    bool setSlotFile(int slot, const QByteArray& bytes);
    // The file the program keeps slot `slot` in; empty when there is none.
    QByteArray slotFile(int slot) const;

signals:
    // What the program said, for the port.
    void output(const QByteArray& bytes);

private:
    QString slotPath(int slot) const;
    bool openReports();
    void takeReports();
    // Shows the simulator's echo of the next byte given, taken as reported.
    void echoTaken(char report);
    // Bytes for the program, counted against the keys it reports taken.
    void give(const QByteArray& bytes);
    void readOutput();
    void takeGreeting(const QByteArray& bytes);
    // What the program said, with the simulator's echo in place of its own.
    QByteArray forPort(const QByteArray& said);
    // Waits, with the event loop standing, until answered(), the program's
    // end or kAnswerMs.
    bool waitFor(const std::function<bool()>& answered);
    // What went wrong when the program left the question unanswered.
    QByteArray unanswered(const QByteArray& question, const QByteArray& said) const;
    QByteArray fail(const QByteArray& question, const QByteArray& said);

    QProcess* mProcess = nullptr;
    PseudoTerminal* mTerminal = nullptr;
    RelayedEcho mEcho;        // the simulator's echo, waiting for the program's
    // The simulator's echo of each byte given and not yet taken, for a program
    // that does not echo (empty for a byte that shows none).
    std::deque<QByteArray> mUntakenEchoes;
    QByteArray mGreeting;     // what it said before it answered the first question
    bool mShowEcho = true;    // the simulator's echo reaches the port
    bool mGreeted = false;
    bool mEchoes = false;
    QByteArray mFailure;      // the question it left unanswered, and what it said
    QString mError;
    QTemporaryDir mFolder;    // the program's working folder
    QTemporaryDir mReportFolder;  // the side channel's FIFO
    int mReports = -1;            // its reading end
    int mReportsHeld = -1;        // a writing end held, so that it never ends
    int mAcks = -1;               // where the program is told to go on after a key
    bool mAsking = false;         // a question's answer is read where it is asked
    QSocketNotifier* mReportNotifier = nullptr;
    qint64 mReportCount = 0;
    qint64 mGiven = 0;            // bytes given to the program
    qint64 mTaken = 0;            // keys it reported taken
    char mWaitingAt = 0;          // where it reported it waits; 0 since it took a key
};
