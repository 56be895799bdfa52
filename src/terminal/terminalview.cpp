/*
 * Keeps the text and, beside it, the difference the widget has yet to hear of. Appending and
 * cutting change both at once and start a single-shot timer; the flush hands the difference on and
 * resets it. Between calls the text equals what the widget showed, less the characters marked
 * removed, plus the pending batch.
 */
#include "terminal/terminalview.h"

#include <utility>

TerminalView::TerminalView(qsizetype cutAbove, qsizetype keepAfterCut, QObject* parent)
    : QObject(parent), mCutAbove(cutAbove), mKeepAfterCut(keepAfterCut),
      mLongestLine(qMax<qsizetype>(1, cutAbove - keepAfterCut))
{
    mFlushTimer.setSingleShot(true);
    mFlushTimer.setInterval(kFlushIntervalMs);
    connect(&mFlushTimer, &QTimer::timeout, this, &TerminalView::flush);
}

void TerminalView::append(const QString& text)
{
    releaseHeld();
    appendNow(text);
}

void TerminalView::appendNow(QStringView text)
{
    if (text.isEmpty())
        return;
    while (!text.isEmpty()) {
        if (mText.size() > mCutAbove)
            cutFront(mText.size() - mKeepAfterCut);
        // Everything up to the end of the line that takes the view past its
        // limit goes in at once; the rest comes after the next cut.
        const qsizetype room = mCutAbove - mText.size();
        qsizetype take = text.size();
        if (take > room) {
            const qsizetype lineEnd = text.indexOf(u'\n', room);
            // At least one character goes in even with no room left, so the loop ends.
            take = qMin(lineEnd < 0 ? text.size() : lineEnd + 1, room + mLongestLine);
        }
        mText.append(text.first(take));
        mPending.append(text.first(take));
        text = text.sliced(take);
    }
    scheduleFlush();
}

void TerminalView::clear()
{
    releaseHeld();
    if (mText.isEmpty())
        return;
    cutFront(mText.size());
    scheduleFlush();
}

void TerminalView::holdBack(std::function<QString()> release)
{
    mHeld = std::move(release);
    scheduleFlush();
}

void TerminalView::releaseHeld()
{
    if (!mHeld)
        return;
    // Emptied before the call, so release cannot run twice.
    const std::function<QString()> release = std::exchange(mHeld, nullptr);
    appendNow(release());
}

void TerminalView::cutFront(qsizetype count)
{
    mText.remove(0, count);
    // The cut takes first from what the widget shows, then from the batch
    // that has not reached it yet.
    const qsizetype fromShown = qMin(count, mShownLength - mRemovedFromShown);
    mRemovedFromShown += fromShown;
    mPending.remove(0, count - fromShown);
}

void TerminalView::scheduleFlush()
{
    if (mFlushTimer.isActive())
        return;
    const qint64 spacing = mLastReplacedAll ? kFloodFlushIntervalMs : kBusyFlushIntervalMs;
    const qint64 sinceFlush = mSinceFlush.isValid() ? mSinceFlush.elapsed() : spacing;
    // 30 ms after a normal batch the wait is 70 ms; after 95 ms it is 16, not 5.
    mFlushTimer.start(int(qMax<qint64>(kFlushIntervalMs, spacing - sinceFlush)));
}

void TerminalView::flush()
{
    releaseHeld();
    // Stopped only now, since releasing held text may have started it.
    mFlushTimer.stop();
    if (mRemovedFromShown == 0 && mPending.isEmpty())
        return;
    const qsizetype removed = mRemovedFromShown;
    const QString appended = mPending;
    // All state is settled before the signal, so a slot may call back into the view.
    mRemovedFromShown = 0;
    mPending.clear();
    mLastReplacedAll = removed > 0 && removed == mShownLength && !appended.isEmpty();
    mShownLength = mText.size();
    mSinceFlush.start();
    emit changed(removed, appended);
}
