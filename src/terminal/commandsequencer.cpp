/*
 * Runs turns one at a time. A turn enters at the end of mWaiting, startNext moves the first one to
 * mRunning, and its finished signal leads to ended, which starts the next. The calls about a
 * waiting board reach only the running turn and do nothing when it does not wait.
 */
#include "terminal/commandsequencer.h"

#include "terminal/boardsequence.h"

void CommandSequencer::enqueue(BoardSequence* sequence)
{
    sequence->setParent(this);
    connect(sequence, &BoardSequence::finished, this, [this, sequence] { ended(sequence); });
    connect(sequence, &BoardSequence::boardWaitChanged, this, &CommandSequencer::boardWaitChanged);
    mWaiting.append(sequence);
    if (!mRunning) {
        // Told before the start, so that a turn ending at once still gives true before false.
        emit busyChanged(true);
        startNext();
    }
}

void CommandSequencer::stopTurnsOf(const QObject* owner, const QByteArray& closing)
{
    // A null owner would otherwise match the turns that have none.
    if (!owner)
        return;
    stopTurns([owner](const BoardSequence& turn) { return turn.owner() == owner; }, closing);
}

void CommandSequencer::stopAll(const QByteArray& closing)
{
    stopTurns([](const BoardSequence&) { return true; }, closing);
}

void CommandSequencer::stopTurns(const std::function<bool(const BoardSequence&)>& chosen, const QByteArray& closing)
{
    // Stopping one may end it at once and start the next: the turns are
    // taken first, the running one last, so that none of the chosen starts.
    QList<QPointer<BoardSequence>> turns;
    for (BoardSequence* waiting : std::as_const(mWaiting)) {
        if (chosen(*waiting))
            turns.append(waiting);
    }
    if (mRunning && chosen(*mRunning))
        turns.append(mRunning);
    // Guarded pointers, since stopping one turn may lead to the deletion of another still in this
    // list.
    for (const QPointer<BoardSequence>& turn : turns) {
        if (turn)
            turn->stop(closing);
    }
}

bool CommandSequencer::isBusy() const
{
    return !mRunning.isNull() || !mWaiting.isEmpty();
}

void CommandSequencer::boardSent(const QByteArray& bytes)
{
    if (mRunning)
        mRunning->boardSent(bytes);
}

bool CommandSequencer::waitsForBoard() const
{
    return mRunning && mRunning->waitsForBoard();
}

qsizetype CommandSequencer::waitingLine() const
{
    // Lines count from 1, so 0 means that none waits.
    return waitsForBoard() ? mRunning->waitingLine() : 0;
}

void CommandSequencer::typeWaitingAsKeys()
{
    if (waitsForBoard())
        mRunning->typeAsKeys();
}

void CommandSequencer::typeWaitingAsLines()
{
    if (waitsForBoard())
        mRunning->typeAsLines();
}

void CommandSequencer::stopWaiting()
{
    if (waitsForBoard())
        mRunning->stop();
}

void CommandSequencer::startNext()
{
    if (mWaiting.isEmpty())
        return;
    mRunning = mWaiting.takeFirst();
    mRunning->start(mAnswerTimeoutMs);
}

void CommandSequencer::ended(BoardSequence* sequence)
{
    // Deleted later because this runs inside the turn's own finished signal.
    sequence->deleteLater();
    if (sequence != mRunning) {
        // A waiting turn that was stopped before its start.
        mWaiting.removeOne(sequence);
        return;
    }
    // Cleared first, so that isBusy is already false when busyChanged(false) goes out.
    mRunning = nullptr;
    if (mWaiting.isEmpty())
        emit busyChanged(false);
    else
        startNext();
}
