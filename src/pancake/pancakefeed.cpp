#include "pancake/pancakefeed.h"

#include <QPointer>

namespace {

constexpr char kLead = char(0x80);
constexpr qsizetype kShortest = 3;  // the shortest line kept, and the shortest packet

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
    if (mLine.size() == 1 && mLine[0] == kLead && uchar(byte) >= kShortest) {
        mPacketLength = uchar(byte);
        mLine += byte;
        return;
    }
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
