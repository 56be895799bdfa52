/*
 * Opens a pseudo-terminal and records what arrives at its master end. A notifier calls
 * readAvailable from the event loop, and each read adds one entry to mReads and one to mTimes, so
 * the two lists share their indexes.
 */
#include "ptypair.h"

#include <QSocketNotifier>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

PtyPair::PtyPair() = default;

PtyPair::~PtyPair()
{
    unplug();
}

bool PtyPair::start()
{
    termios raw{};
    // Without raw mode the terminal would echo bytes and translate line ends.
    cfmakeraw(&raw);
    char name[256] = {};
    if (openpty(&mMaster, &mSlave, name, &raw, nullptr) != 0)
        return false;
    mSlavePath = QString::fromLocal8Bit(name);
    mClock.start();
    mNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &PtyPair::readAvailable);
    return true;
}

QByteArray PtyPair::received() const
{
    QByteArray all;
    for (const QByteArray& read : mReads)
        all += read;
    return all;
}

void PtyPair::sendFromBoard(const QByteArray& bytes)
{
    if (mMaster >= 0)
        (void)::write(mMaster, bytes.constData(), size_t(bytes.size()));
}

void PtyPair::setReading(bool on)
{
    if (!mNotifier)
        return;
    mNotifier->setEnabled(on);
}

void PtyPair::unplug()
{
    // The notifier goes before its descriptor is closed. The -1 values below make a second call,
    // as from the destructor, harmless.
    delete mNotifier;
    mNotifier = nullptr;
    if (mMaster >= 0)
        ::close(mMaster);
    if (mSlave >= 0)
        ::close(mSlave);
    mMaster = mSlave = -1;
}

void PtyPair::readAvailable()
{
    char buffer[4096];
    const ssize_t count = ::read(mMaster, buffer, sizeof buffer);
    if (count <= 0)
        return;
    mReads.append(QByteArray(buffer, qsizetype(count)));
    mTimes.append(nowUs());
}
