#pragma once
// The one queue of the board's turns: whatever any window, panel or the
// terminal itself types to the board (BoardSequence) goes in the order it was
// asked for, each when the one before has ended, so that what two of them
// type never mixes and one never reads the other's answers.

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class BoardSequence;

class CommandSequencer : public QObject {
    Q_OBJECT
public:
    // How long a turn waits for the board's answer to what it asked while
    // neither the board nor its own typing does anything before it gives up
    // (never a wait for the board to finish what it runs).
    static constexpr int kDefaultAnswerTimeoutMs = 3000;

    using QObject::QObject;

    void setAnswerTimeoutMs(int ms) { mAnswerTimeoutMs = ms; }

    // Takes the turn over (it becomes its parent); it starts at once when
    // nothing runs, else after those asked for before it.
    void enqueue(BoardSequence* sequence);
    // Stops the turns typed for owner, the running one with closing typed
    // after it; a waiting one just goes.
    void stopTurnsOf(const QObject* owner, const QByteArray& closing);
    // Stops every turn: the waiting ones just go, the running one gets closing.
    void stopAll(const QByteArray& closing);
    // Whether a turn runs or waits.
    bool isBusy() const;
    // Whether the turn is the last of those waiting behind the one that
    // runs, which nothing was asked for after.
    bool isLastWaiting(const BoardSequence* sequence) const
    {
        return !mWaiting.isEmpty() && mWaiting.back() == sequence;
    }
    // What the board sent, for the turn that runs.
    void boardSent(const QByteArray& bytes);
    // Whether the turn that runs waits for the board to finish what it runs,
    // and before which line of its text (BoardSequence::waitsForBoard).
    bool waitsForBoard() const;
    qsizetype waitingLine() const;
    // That turn goes on with the rest typed as keys for the program, or with
    // its line as the board takes it not running anything, or stops.
    void typeWaitingAsKeys();
    void typeWaitingAsLines();
    void stopWaiting();

signals:
    // A turn started while none ran (true), or the last one finished (false).
    void busyChanged(bool busy);
    // The turn that runs starts or stops waiting for the board.
    void boardWaitChanged(bool waiting);

private:
    // Stops the chosen turns, the running one with closing typed after it.
    void stopTurns(const std::function<bool(const BoardSequence&)>& chosen, const QByteArray& closing);
    void startNext();
    void ended(BoardSequence* sequence);

    QList<BoardSequence*> mWaiting;
    QPointer<BoardSequence> mRunning;
    int mAnswerTimeoutMs = kDefaultAnswerTimeoutMs;
};
