#include "terminal/terminalview.h"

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
    if (text.isEmpty())
        return;
    QStringView rest(text);
    while (!rest.isEmpty()) {
        if (mText.size() > mCutAbove)
            cutFront(mText.size() - mKeepAfterCut);
        // Everything up to the end of the line that takes the view past its
        // limit goes in at once; the rest comes after the next cut.
        const qsizetype room = mCutAbove - mText.size();
        qsizetype take = rest.size();
        if (take > room) {
            const qsizetype lineEnd = rest.indexOf(u'\n', room);
            take = qMin(lineEnd < 0 ? rest.size() : lineEnd + 1, room + mLongestLine);
        }
        mText.append(rest.first(take));
        mPending.append(rest.first(take));
        rest = rest.sliced(take);
    }
    scheduleFlush();
}

void TerminalView::clear()
{
    if (mText.isEmpty())
        return;
    cutFront(mText.size());
    scheduleFlush();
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
    mFlushTimer.start(int(qMax<qint64>(kFlushIntervalMs, spacing - sinceFlush)));
}

void TerminalView::flush()
{
    mFlushTimer.stop();
    if (mRemovedFromShown == 0 && mPending.isEmpty())
        return;
    const qsizetype removed = mRemovedFromShown;
    const QString appended = mPending;
    mRemovedFromShown = 0;
    mPending.clear();
    mLastReplacedAll = removed > 0 && removed == mShownLength && !appended.isEmpty();
    mShownLength = mText.size();
    mSinceFlush.start();
    emit changed(removed, appended);
}
