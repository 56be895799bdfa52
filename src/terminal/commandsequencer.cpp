#include "terminal/commandsequencer.h"

#include "terminal/boardsequence.h"

void CommandSequencer::enqueue(BoardSequence* sequence)
{
    sequence->setParent(this);
    connect(sequence, &BoardSequence::finished, this, &CommandSequencer::runningFinished);
    mWaiting.append(sequence);
    if (!mRunning) {
        emit busyChanged(true);
        startNext();
    }
}

bool CommandSequencer::isBusy() const
{
    return !mRunning.isNull();
}

void CommandSequencer::boardSent(const QByteArray& bytes)
{
    if (mRunning)
        mRunning->boardSent(bytes);
}

void CommandSequencer::startNext()
{
    if (mWaiting.isEmpty())
        return;
    mRunning = mWaiting.takeFirst();
    mRunning->start(mAnswerTimeoutMs);
}

void CommandSequencer::runningFinished()
{
    if (mRunning)
        mRunning->deleteLater();
    mRunning = nullptr;
    if (mWaiting.isEmpty())
        emit busyChanged(false);
    else
        startNext();
}
