#include "terminal/commandsequencer.h"

#include "terminal/boardsequence.h"

void CommandSequencer::enqueue(BoardSequence* sequence)
{
    sequence->setParent(this);
    connect(sequence, &BoardSequence::finished, this, [this, sequence] { ended(sequence); });
    connect(sequence, &BoardSequence::boardWaitChanged, this, &CommandSequencer::boardWaitChanged);
    mWaiting.append(sequence);
    if (!mRunning) {
        emit busyChanged(true);
        startNext();
    }
}

void CommandSequencer::stopTurnsOf(const QObject* owner, const QByteArray& closing)
{
    if (!owner)
        return;
    // Stopping one may end it at once and start the next: the turns are
    // taken first, the running one last, so that none of owner's starts.
    QList<QPointer<BoardSequence>> owned;
    for (BoardSequence* waiting : std::as_const(mWaiting)) {
        if (waiting->owner() == owner)
            owned.append(waiting);
    }
    if (mRunning && mRunning->owner() == owner)
        owned.append(mRunning);
    for (const QPointer<BoardSequence>& sequence : owned) {
        if (sequence)
            sequence->stop(closing);
    }
}

void CommandSequencer::stopAll(const QByteArray& closing)
{
    // As in stopTurnsOf: the waiting turns first, so that none starts.
    QList<QPointer<BoardSequence>> turns;
    for (BoardSequence* waiting : std::as_const(mWaiting))
        turns.append(waiting);
    for (const QPointer<BoardSequence>& turn : turns) {
        if (turn)
            turn->stop();
    }
    if (mRunning)
        mRunning->stop(closing);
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
    sequence->deleteLater();
    if (sequence != mRunning) {
        // A waiting turn that was stopped before its start.
        mWaiting.removeOne(sequence);
        return;
    }
    mRunning = nullptr;
    if (mWaiting.isEmpty())
        emit busyChanged(false);
    else
        startNext();
}
