#pragma once
// A pseudo-terminal standing in for the board's USB port in link tests: the
// link opens slavePath(); this side reads what the link writes, timestamped
// as it arrives (or stops reading, so the link's writes stall), writes what
// the board would send, and can pull the plug.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;

class PtyPair : public QObject {
    Q_OBJECT
public:
    PtyPair();
    ~PtyPair() override;

    // Opens the pair in raw mode; false when the system gives none.
    bool start();
    QString portPath() const { return mSlavePath; }

    // Everything read so far, and each read with the microseconds since start.
    QByteArray received() const;
    const QList<QByteArray>& reads() const { return mReads; }
    const QList<qint64>& readTimesUs() const { return mTimes; }
    // The microseconds since start, on the clock of readTimesUs.
    qint64 nowUs() const { return mClock.nsecsElapsed() / 1000; }

    void sendFromBoard(const QByteArray& bytes);
    // While off, this side reads nothing: once the pseudo-terminal is full,
    // the link's writes wait, as at a port that stopped taking bytes. On
    // again, everything waiting is read.
    void setReading(bool on);
    // Closes this side, as when the board's cable is pulled.
    void unplug();

private:
    void readAvailable();

    int mMaster = -1;
    int mSlave = -1;  // held open so the pair lives until the link opens it
    QString mSlavePath;
    QSocketNotifier* mNotifier = nullptr;
    QElapsedTimer mClock;
    QList<QByteArray> mReads;
    QList<qint64> mTimes;
};
