#include "pancake/pancakefeed.h"

#include <QPointer>

#include <iterator>

namespace {

constexpr char kLead = char(0x80);
constexpr qsizetype kShortest = 3;  // the shortest line kept, and the shortest packet

// Whether a packet of the command code can have this length: each command
// has its own (STAMPS two, MUSIC SCORE its 7 bytes and the score's).
bool LengthFits(uchar code, int length)
{
    static constexpr int kLengths[] = {4, 8, 38, 14, 4, 4, 4, 5, 6, 11, 6, 0, 5, 3, 7, 4, 5, 5, 37, 5, 0, 5};
    constexpr uchar kMusicScore = 11;
    constexpr uchar kStamps = 20;
    if (code == kMusicScore)
        return length >= 7;
    if (code == kStamps)
        return length == 6 || length == 8;
    return code < std::size(kLengths) && kLengths[code] == length;
}

} // namespace

PanCakeFeed::PanCakeFeed(Executor execute, QObject* parent) : QObject(parent), mExecute(std::move(execute))
{
    mTimer.setSingleShot(true);
    mTimer.setInterval(kTickMs);
    connect(&mTimer, &QTimer::timeout, this, &PanCakeFeed::DoPanCakeData);
}

void PanCakeFeed::SetPanCakeData(const QByteArray& raw)
{
    for (const char byte : raw)
        Take(byte);
    if (!mPCData.empty() && !mTimer.isActive())
        mTimer.start();
}

void PanCakeFeed::Take(char byte)
{
    if (mPacketLength > 0) {
        mLine += byte;
        if (mLine.size() == mPacketLength)
            EndLine();
        return;
    }
    if (mLengthRead) {
        mLengthRead = false;
        const char length = mLine[1];
        if (LengthFits(uchar(byte), uchar(length))) {
            mPacketLength = uchar(length);
            mLine += byte;
            if (mLine.size() == mPacketLength)
                EndLine();
            return;
        }
        // Text after all (0x80 is a board graphic too): the length byte may
        // have ended the line.
        mLine.chop(1);
        TakeText(length);
        Take(byte);
        return;
    }
    if (mLine.size() == 1 && mLine[0] == kLead && uchar(byte) >= kShortest) {
        mLine += byte;
        mLengthRead = true;
        return;
    }
    TakeText(byte);
}

void PanCakeFeed::TakeText(char byte)
{
    if (byte == '\r' || byte == '\n') {
        EndLine();
        return;
    }
    if (mOverlong)
        return;
    mLine += byte;
    if (mLine.size() > kLineLimit) {
        mLine.clear();
        mOverlong = true;
    }
}

void PanCakeFeed::EndLine()
{
    if (mLine.size() >= kShortest)
        Queue(mLine);
    mLine.clear();
    mPacketLength = 0;
    mLengthRead = false;
    mOverlong = false;
}

void PanCakeFeed::Queue(const QByteArray& line)
{
    if (qsizetype(mPCData.size()) >= kQueueLimit) {
        mPCData.pop_front();
        ++mDropped;
    }
    mPCData.push_back(line);
}

void PanCakeFeed::Clear()
{
    mTimer.stop();
    mPCData.clear();
    mLine.clear();
    mPacketLength = 0;
    mLengthRead = false;
    mOverlong = false;
}

void PanCakeFeed::DoPanCakeData()
{
    // Only the lines waiting now: a line that arrives while these run (a
    // nested event loop) waits for the next tick.
    const QPointer<PanCakeFeed> alive(this);
    for (qsizetype due = qsizetype(mPCData.size()); due > 0 && !mPCData.empty(); --due) {
        const QByteArray line = std::move(mPCData.front());
        mPCData.pop_front();
        mExecute(line);
        if (!alive)
            return;
    }
    if (!mPCData.empty() && !mTimer.isActive())
        mTimer.start();
}
