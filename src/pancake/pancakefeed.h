#pragma once
// The PanCake monitor's feed: the board's output, raw as it arrives from the
// serial port, cut into lines and handed to the monitor's screen.
//
// A line is reassembled across reads. A line that starts with 0x80, a
// length byte and a command code whose packet has that length is a packet:
// it ends after that many bytes whatever they hold, so a packet with a 10 or
// a 13 among its bytes (RESET's code is 13) arrives whole. Any other line,
// one that starts with the board graphic 0x80 included, is text and ends at
// CR or LF, so the commands after it are never swallowed. Lines
// of two bytes or fewer ("OK", empty lines) are dropped, and a line that
// grows past kLineLimit without ending is dropped up to its end.
//
// Lines wait in a queue of at most kQueueLimit lines (the oldest give way)
// and a timer hands every waiting line to the executor at its next tick, so
// a burst of lines costs one repaint of the screen, not one each. Clear
// (the monitor's ESC and Reset) empties the queue and forgets a line half
// received.

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>

class PanCakeFeed : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype kQueueLimit = 4096;
    static constexpr qsizetype kLineLimit = 1024;
    static constexpr int kTickMs = 2;

    using Executor = std::function<void(const QByteArray& line)>;

    explicit PanCakeFeed(Executor execute, QObject* parent = nullptr);

    // The board's output as read from the port.
    void SetPanCakeData(const QByteArray& raw);
    // Drops the waiting lines and the line half received; the timer stops.
    void Clear();

    qsizetype Waiting() const { return qsizetype(mPCData.size()); }
    // Lines that gave way to newer ones because the queue was full.
    qint64 Dropped() const { return mDropped; }
    const QTimer& PanMonTimer() const { return mTimer; }

private:
    void Take(char byte);
    void TakeText(char byte);
    void EndLine();
    void Queue(const QByteArray& line);
    // The timer's tick: every line waiting now goes to the executor.
    void DoPanCakeData();

    Executor mExecute;
    std::deque<QByteArray> mPCData;
    QByteArray mLine;
    int mPacketLength = 0;  // the length byte of the packet being received, 0 for a text line
    bool mLengthRead = false;  // the line is 0x80 and a length byte: its code tells whether it is a packet
    bool mOverlong = false;  // dropping the rest of a line that grew too long
    qint64 mDropped = 0;
    QTimer mTimer;
};
