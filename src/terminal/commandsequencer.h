#pragma once
// The turn of the board's command sequences: fetches, recordings and the
// panels' commands run one at a time, in the order they were asked for, so
// the commands of two never mix and one never reads the other's answers. A
// sequence asked for while another runs waits, and starts when the one
// before it has finished.

#include <QList>
#include <QObject>
#include <QPointer>

class BoardSequence;

class CommandSequencer : public QObject {
    Q_OBJECT
public:
    // How long a sequence waits while neither the board nor its own typing
    // does anything before it gives up.
    static constexpr int kDefaultAnswerTimeoutMs = 3000;

    using QObject::QObject;

    void setAnswerTimeoutMs(int ms) { mAnswerTimeoutMs = ms; }

    // Takes the sequence over (it becomes its parent); it starts at once when
    // nothing runs, else after those asked for before it.
    void enqueue(BoardSequence* sequence);
    bool isBusy() const;
    // What the board sent, for the sequence that runs.
    void boardSent(const QByteArray& bytes);

signals:
    // A sequence started while none ran (true), or the last one finished (false).
    void busyChanged(bool busy);

private:
    void startNext();
    void runningFinished();

    QList<BoardSequence*> mWaiting;
    QPointer<BoardSequence> mRunning;
    int mAnswerTimeoutMs = kDefaultAnswerTimeoutMs;
};
