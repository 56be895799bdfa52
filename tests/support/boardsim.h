#pragma once
// A simulated IchigoJam BASIC board on a pseudo-terminal, for every serial test.
//
// Use: make a BoardSim (Options change the echo, the input buffer, the line
// time and the slots), QVERIFY2(sim.start(), qPrintable(sim.errorString())),
// open sim.portPath() with the QSerialPort under test and keep the event loop
// running (QTest::qWait, QTRY_COMPARE) while the board answers. It echoes
// every byte it takes at its prompt (a CR or LF as CR LF), stores numbered
// program lines, answers NEW, LIST, SAVE, LOAD, LRUN, FILES, PRINT and small
// programs (FOR, IF, GOTO, GOSUB, PEEK, POKE, INKEY, INPUT, CLS, LC, the
// array, strings, LEN...) in the board's memory layout with "OK" or the
// board's error messages, naming and listing a program's line (or, as
// IchigoLatte, "cat" of a file and "cat uart" into one up to code 4, with
// the shell's prompt), stops a running
// program at ESC ("Break in 10" and the line), gives a running program the
// keys typed meanwhile through INKEY() and echoes those it left at its
// prompt, waits WAIT n's n sixtieths of a second (ESC cuts it short), drops
// the keys it holds when a command stops on an error (a Break among them),
// as the firmware does, and keeps its slots as 1024-byte program images that a test can
// set and read, or as the files the board's console build keeps them in.
//
// It edits its whole text screen as the board's firmware does (BoardScreen),
// and a line end runs the line the screen reads there: keys typed at any
// place of the screen, cursor moves, a listing's rows and a program's output
// count as on the board. The board has been in use: its screen starts empty
// with the cursor on the last row, as once the screen has scrolled. To put
// the cursor on a listed row, a test types LIST and then Up (code 30) once
// for the OK row and once more for each listed row above it: "\x1e\x1e\x1e"
// after LIST of two lines stands on the first, and a line end there enters
// it again and leaves the cursor on the next row. A program waiting in INPUT
// (10 INPUT "N?",A) keeps the board busy: a test writes RUN and its line
// end, waits for the prompt in what the board sent, then writes the answer
// and its line end; INPUT takes the keys onto the screen under its rules,
// echoing each but the line end, whose echo is the line end INPUT prints
// ("N?21\r\n" comes back, then what the program prints). Keys typed on the
// board's own keyboard go in with typeOnBoardKeyboard: the PC sees no echo.
//
// Like the real board it has a small input buffer and takes a while over
// each line: bytes that arrive while the buffer is full are lost, so sending
// too fast loses characters. received() and receivedTimes() tell what
// arrived and when, for tests of pacing; lostBytes() counts the losses;
// sendFromBoard() makes the board send anything (its screen is left as it
// is); unplug() hangs the port up under whoever has it open (QSerialPort then
// reports a ReadError or ResourceError at once, and a ResourceError at the
// next write), while the board, still powered, keeps what it was typing and
// its program; plugIn() gives it a port again, under the same name with
// Options::keepsPortName (as a USB adapter plugged in again), else a new one.
//
// When a board program is named (BoardRelay: HALVICK_BOARD_COMMAND, or the
// stand-in CTest names for the relayed runs), the simulator relays the bytes
// it takes to that program and the program's output to the port instead of
// answering itself, still with its own echo, input buffer and line time; a
// program that echoes places the echo, after its answer to the line before.
// The relayed program keeps the board's screen then: the simulator's holds
// only what was typed since the last line end.
// Tests that need the simulator's own answers start with
// BOARDSIM_SKIP_WHEN_RELAYING(sim) (a QtTest skip) after start().
//
// trueState() is where the board stands as it knows itself, whoever
// answers: the simulator's own BASIC, or a relayed program by its reports
// (BoardRelay: the board's console build and the tests' stand-in report).
// Whatever the board's output lets the PC guess, it tells whether the board
// waits at its prompt, waits in INPUT or does anything else, for the tests
// that judge the terminal's reading against it.

#include "boardbasic.h"
#include "boardlatteshell.h"
#include "boardrelay.h"
#include "boardtruestate.h"
#include "terminal/boardscreen.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

class QSocketNotifier;

// The board's console build reads a key only when a program asks (INKEY()
// waits for one) and never stops a program on ESC: a test of a program that
// reads keys while it goes on, or that ESC stops, skips there.
#define BOARDSIM_SKIP_WHEN_KEYS_UNWATCHED(sim)                                                        \
    do {                                                                                              \
        if ((sim).isRelaying() && BoardRelay::NamesBoardProgram())                                     \
            QSKIP("The board program HALVICK_BOARD_COMMAND names watches no keys while a program runs"); \
    } while (false)

#define BOARDSIM_SKIP_WHEN_RELAYING(sim)                                                                \
    do {                                                                                                \
        if ((sim).isRelaying())                                                                         \
            QSKIP("The board simulator relays to HALVICK_BOARD_COMMAND, which may not answer as it does"); \
    } while (false)

class BoardSim : public QObject {
    Q_OBJECT
public:
    struct Options {
        bool echo = true;
        // Bytes the board holds while it is busy with a line; more are lost.
        int inputBufferBytes = 16;
        // How long the board is busy with each line end it takes: its answer
        // comes at the end of that time, then it takes the bytes held meanwhile.
        // 0: the answer goes with the echo of the line end, as from a board
        // that takes no time over a line.
        int lineProcessingMs = 30;
        // Slots 0 to boardSlots - 1, and 100 to 227 with an EEPROM.
        int boardSlots = 4;
        bool eepromSlots = false;
        // IchigoLatte's shell answers typed lines instead of BASIC (setLatteFile).
        bool latteShell = false;
        // portPath() is a link of the simulator's own, which plugIn() points
        // at the new pseudo-terminal.
        bool keepsPortName = false;
        // Not 0: what the board writes goes in pieces cut at random places,
        // a millisecond or two apart, as reads of a serial line may split
        // it; the seed makes the cuts.
        quint32 splitSeed = 0;
    };

    explicit BoardSim(QObject* parent = nullptr);
    explicit BoardSim(const Options& options, QObject* parent = nullptr);
    ~BoardSim() override;

    // Opens the pseudo-terminal (and starts the relayed program, if any);
    // false with errorString() when that fails.
    bool start();
    QString errorString() const { return mError; }
    // The path a QSerialPort opens.
    QString portPath() const { return mPortPath; }
    bool isRelaying() const { return mRelay != nullptr; }
    // Whether the relayed program echoes what it takes: the simulator puts
    // its own echo in the place of the program's, which it finds by the keys
    // given, in order; keys a program read unseen leave it unplaced.
    bool relaysAnEcho() const { return mRelay && mRelay->echoes(); }

    // Every byte that arrived from the PC, and when (ms since start()).
    QByteArray received() const { return mReceived; }
    QList<qint64> receivedTimes() const { return mReceivedTimes; }
    // Now, on the clock of receivedTimes().
    qint64 nowMs() const { return mClock.elapsed(); }
    // Bytes lost because they arrived while the input buffer was full.
    int lostBytes() const { return mLost; }
    // Everything the board wrote to the PC: echo, answers, sendFromBoard().
    QByteArray sent() const { return mSent; }
    void clearLogs();
    // True while the board works on a line or runs a program (one that
    // waits in INPUT too).
    bool isBusy() const { return mBusy; }
    // Where the board stands now: at its prompt or in INPUT only while it
    // waits there with no key from the PC or its own keyboard left to take.
    BoardTrueState trueState() const;
    // Waits until the board's true state has stayed the same, with nothing
    // arriving from the PC or going to it meanwhile, for steadyMs, and gives
    // it; the state as it is then when that takes longer than timeoutMs.
    BoardTrueState steadyState(int timeoutMs, int steadyMs = kSteadyMs);
    // Long enough for a board that waits at a prompt to have taken what
    // came last; a state that holds this long is the board's own.
    static constexpr int kSteadyMs = 100;

    void sendFromBoard(const QByteArray& bytes);
    // Keys typed on the board's own keyboard: they edit its screen, run the
    // line at a line end and reach a waiting INPUT or INKEY() as the PC's
    // bytes do, in their turn among them, but are never echoed to the PC and
    // never lost (the PC's bytes count them in the input buffer). With a
    // relayed program they go to it, without the simulator's echo.
    void typeOnBoardKeyboard(const QByteArray& keys);
    // The board's screen: to see where its cursor stands and what its rows
    // hold (rowText). With a relayed program it holds only what was typed
    // since the last line end.
    const BoardScreen& screen() const { return mBasic.state().screen(); }
    // Closes the board's side: the port vanishes under whoever has it open.
    void unplug();
    // After unplug(): the board has a port again; false with errorString()
    // when that fails.
    bool plugIn();

    // The board's program as "number text" lines ending in LF. A relayed
    // program is asked with LIST between two lines, on its screen cleared
    // first: empty while a line is being typed or worked on, so a test waits
    // for it with QTRY_COMPARE; what went wrong, at once, when it did not
    // answer (BoardRelay). A test never asks it while the relayed program
    // waits in INPUT, which would take the questions for its answer.
    QByteArray programText();
    // A slot's 1024-byte program image (empty when there is no such slot),
    // and a way to fill one; false when the slot or the size is wrong.
    QByteArray slotImage(int slot) const { return mBasic.state().storage().slotImage(slot); }
    bool setSlotImage(int slot, const QByteArray& image) { return mBasic.state().storage().setSlotImage(slot, image); }
    // A slot as a file the board keeps (its console build keeps slot n as
    // the file n.bin in its working folder, and saves a program only as far
    // as it goes): a relayed program finds the file there; the simulator's
    // slot takes what the board's LOAD reads from it, its first 1024 bytes
    // with zeros after them, the bytes other than 0 at their end made 0 too
    // (padding that the board drops). False when there is no such slot or
    // the file cannot be written.
    bool setSlotFile(int slot, const QByteArray& bytes);
    // The slot as the board's console build keeps it in its file after SAVE:
    // its program as far as it goes, no closing line number (a relayed
    // program's file itself).
    QByteArray slotFile(int slot) const;
    // What PEEK reads from the character area (addresses 0 to #7FF).
    QByteArray characterPatterns() const { return mBasic.state().characterPatterns(); }
    // A file IchigoLatte's shell prints for "cat" ("@3", ".") and keeps
    // from "cat uart > ".
    void setLatteFile(const QByteArray& name, const QByteArray& text) { mLatte.setFile(name, text); }
    QByteArray latteFile(const QByteArray& name) const { return mLatte.file(name); }

private:
    // A key held while the board is busy; one typed on the board's keyboard
    // is not echoed.
    struct HeldKey {
        char byte;
        bool fromPc;
    };

    bool openPorts();
    void readFromPc();
    void arrive(char byte, bool fromPc);
    void take(char byte, bool fromPc);
    void lineDone();
    void runSlice();
    void answerFromBuffer();
    void wakeWaitingProgram();
    void becomeIdle();
    // Bytes the PC wrote that the simulator has not read yet.
    int unreadFromPc() const;
    void writeToPc(const QByteArray& bytes);
    void flushToPc();
    void closePorts();

    Options mOptions;
    BoardBasic mBasic;
    BoardLatteShell mLatte;
    int mMaster = -1;
    int mSlave = -1;
    QString mPortPath;
    QTemporaryDir mLinkFolder;  // holds the port's link with keepsPortName
    QString mError;
    QSocketNotifier* mReadNotifier = nullptr;
    QSocketNotifier* mWriteNotifier = nullptr;
    BoardRelay* mRelay = nullptr;
    QElapsedTimer mClock;
    QTimer mLineTimer;
    QTimer mRunTimer;
    QTimer mWaitTimer;  // a program's WAIT
    QTimer mSplitTimer;  // the rest of a write cut in pieces
    QRandomGenerator mSplits;

    QByteArray mReceived;
    QList<qint64> mReceivedTimes;
    QByteArray mSent;
    QByteArray mUnwritten;
    int mLost = 0;

    QList<HeldKey> mBuffer;  // keys waiting while the board is busy
    QByteArray mTakenLine;   // the line the board is busy with
    bool mBusy = false;
    bool mBreakAsked = false;
    bool mGathering = false;  // what the board writes goes out in one write afterwards
};
