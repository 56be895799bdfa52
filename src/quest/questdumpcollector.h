#pragma once
// Takes in the program an IchigonQuest board dumps over the serial line:
// the bytes as they come, until a whole program has arrived (the board's
// 512 bytes, or the records up to an end record at a record's start), taken
// in whole records only; and when to give up waiting.

#include <QByteArray>
#include <QString>

class QuestDumpCollector {
public:
    // How long the user has to make the board send, and how long the board
    // may pause once it has started.
    static constexpr int kFirstByteWaitMs = 60000;
    static constexpr int kPauseWaitMs = 5000;

    explicit QuestDumpCollector(int firstByteWaitMs = kFirstByteWaitMs, int pauseWaitMs = kPauseWaitMs)
        : mFirstByteWaitMs(firstByteWaitMs), mPauseWaitMs(pauseWaitMs)
    {
    }

    // Adds bytes from the board; true once the program is complete. Bytes
    // after that are not taken.
    bool Take(const QByteArray& bytes);
    bool Complete() const { return mComplete; }
    // The bytes taken so far.
    qsizetype ByteCount() const { return mBytes.size(); }
    // The program's hex digits: whole records up to and including the end
    // record, or the 1024 digits of the whole image.
    QString Hex() const;
    // The same filled with "0" digits to the image's 1024, for the hex pane.
    QString PaneHex() const;
    // Whether the wait is over without a whole program, msWaited after the
    // wait began and msSinceLast after the last byte arrived.
    bool Expired(qint64 msWaited, qint64 msSinceLast) const;

private:
    int mFirstByteWaitMs;
    int mPauseWaitMs;
    QByteArray mBytes;
    bool mComplete = false;
};
