/*
 * Sends pieces one by one from the event loop: sendNext() takes the first, emits pieceDue() and
 * starts a single-shot timer whose timeout calls it again, and mBusy stays true through the last
 * pause, so later pieces join the run.
 */
#include "terminal/sendqueue.h"

#include "terminal/seriallink.h"

SendQueue::SendQueue(QObject* parent) : QObject(parent)
{
    mPause.setSingleShot(true);
    mPause.setTimerType(Qt::PreciseTimer);
    connect(&mPause, &QTimer::timeout, this, &SendQueue::sendNext);
}

void SendQueue::enqueue(const QList<SendPiece>& pieces)
{
    mPending.append(pieces);
    if (!mBusy && !mPending.isEmpty()) {
        mBusy = true;
        sendNext();
    }
}

void SendQueue::cancel()
{
    ++mGeneration;
    mPending.clear();
    mPause.stop();
    mBusy = false;
}

void SendQueue::stopWhenClosed(const SerialLink& link)
{
    connect(&link, &SerialLink::stateChanged, this, [this](SerialLink::State state) {
        if (state == SerialLink::State::Closing || state == SerialLink::State::Closed)
            cancel();
    });
}

void SendQueue::sendNext()
{
    if (mPending.isEmpty()) {
        mBusy = false;
        emit drained();
        return;
    }
    const SendPiece piece = mPending.takeFirst();
    const quint64 generation = mGeneration;
    // The pause is counted from the end of the write, which waits for the port.
    emit pieceDue(piece);
    // A slot of pieceDue() may cancel and even enqueue a new run; the changed count keeps this
    // older call from restarting that run's pause.
    if (generation == mGeneration)
        mPause.start(qMax(0, piece.pauseMs));
}
