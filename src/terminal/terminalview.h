#pragma once
// What one of the terminal's views holds (the text view of display text, the
// hex view of digit pairs), kept here so the views can be read, cut and
// tested without a window. Text is only ever appended, from received bytes
// and from the echo of sent ones alike, so both stay in the order they came.
// A view longer than its limit is cut to what it keeps before more is
// appended; a large text goes in piece by piece, each piece ending with the
// line that takes the view past its limit (at most as long as a cut takes
// away), and is cut as it goes, so the view never holds more than its limit
// and one line, however large one read is.
// Text that may yet be withdrawn (the board's 19, whose 12 may come with the
// next read and make the two a clear-screen pair) can be held back: it goes
// in before anything appended after it, when the batch is handed on, or
// never, when it is withdrawn first.
// The widget showing it is told of changes in batches, each one cut from the
// front and one append, for one edit block; it never has to replace its
// whole text. A batch after a quiet spell goes within a frame, so typing
// echoes at once; while the text keeps coming, a batch goes at most every
// kBusyFlushIntervalMs, and while it comes faster than the view keeps it (a
// batch replacing all the widget held), every kFloodFlushIntervalMs, so a
// board writing without end costs the widget little.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class TerminalView : public QObject {
    Q_OBJECT
public:
    // How soon a batch after a quiet spell is handed on, and how often
    // batches are handed on while the text keeps coming.
    static constexpr int kFlushIntervalMs = 16;
    static constexpr int kBusyFlushIntervalMs = 100;
    static constexpr int kFloodFlushIntervalMs = 250;

    // A view longer than cutAbove characters is cut to its last keepAfterCut
    // before more is appended.
    TerminalView(qsizetype cutAbove, qsizetype keepAfterCut, QObject* parent = nullptr);

    const QString& text() const { return mText; }
    void append(const QString& text);
    void clear();

    // Text held back: release gives it when it goes in (once, if at all).
    // Replaces any held before; the next batch is handed on in any case.
    void holdBack(std::function<QString()> release);
    // The held-back text will not go in (release is not called).
    void withdrawHeld() { mHeld = nullptr; }

    // Hands the batch waiting now on at once.
    void flush();

signals:
    // The widget cuts its first removedFromFront characters and then appends
    // appended; together they bring it level with text().
    void changed(qsizetype removedFromFront, const QString& appended);

private:
    void releaseHeld();
    void appendNow(QStringView text);
    void cutFront(qsizetype count);
    void scheduleFlush();

    const qsizetype mCutAbove;
    const qsizetype mKeepAfterCut;
    const qsizetype mLongestLine;  // the most a line may take past the limit
    QString mText;
    qsizetype mShownLength = 0;     // what the widget held after the last flush
    qsizetype mRemovedFromShown = 0;
    QString mPending;               // appended since the last flush, still held in mText
    QTimer mFlushTimer;
    QElapsedTimer mSinceFlush;  // since the last batch was handed on
    bool mLastReplacedAll = false;  // the last batch left nothing of what the widget held
    std::function<QString()> mHeld;
};
