/*
 * Opens a pseudo-terminal pair, lets a child process use one side as its terminal, and reads and
 * writes the other without blocking. open comes first, since attach captures the descriptor it
 * made, and watchOutput then turns on readyRead. Output is fetched with readAll. write queues
 * bytes in mUnwritten, and flush sends what the terminal accepts, with the write notifier calling
 * it again for the rest.
 */
#include "terminal/pseudoterminal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr qsizetype kReadChunkBytes = 4096;

QString SystemError(const char* what)
{
    return QCoreApplication::translate("PseudoTerminal", what) + QStringLiteral(": ")
           + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) {}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

bool PseudoTerminal::open()
{
    close();
    mError.clear();
    const int ours = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (ours < 0) {
        mError = SystemError("No pseudo-terminal is free");
        return false;
    }
    char name[128] = {};
    if (::grantpt(ours) != 0 || ::unlockpt(ours) != 0 || ::ptsname_r(ours, name, sizeof name) != 0) {
        // The message is built before the descriptor is closed, because close may change errno.
        mError = SystemError("The pseudo-terminal cannot be set up");
        ::close(ours);
        return false;
    }
    const int theirs = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (theirs < 0) {
        mError = SystemError("The pseudo-terminal cannot be opened");
        ::close(ours);
        return false;
    }
    // Raw mode turns off echo, line editing and line end translation, so bytes pass both ways
    // unchanged.
    termios raw{};
    ::tcgetattr(theirs, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(theirs, TCSANOW, &raw);
    ::fcntl(ours, F_SETFL, ::fcntl(ours, F_GETFL) | O_NONBLOCK);
    // The members are set only after every step that can fail has passed, so a failed open leaves
    // the object closed.
    mOurs = ours;
    mTheirs = theirs;
    mReadNotifier = new QSocketNotifier(mOurs, QSocketNotifier::Read, this);
    mReadNotifier->setEnabled(false);
    connect(mReadNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::readyRead);
    mWriteNotifier = new QSocketNotifier(mOurs, QSocketNotifier::Write, this);
    // A terminal with room is nearly always writable, so this notifier would fire without pause;
    // flush turns it on only while bytes are waiting.
    mWriteNotifier->setEnabled(false);
    connect(mWriteNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::flush);
    return true;
}

void PseudoTerminal::close()
{
    // The notifiers go before the descriptors they watch are closed. Setting the descriptors to -1
    // lets close be called again harmlessly.
    delete mReadNotifier;
    mReadNotifier = nullptr;
    delete mWriteNotifier;
    mWriteNotifier = nullptr;
    if (mOurs >= 0)
        ::close(mOurs);
    if (mTheirs >= 0)
        ::close(mTheirs);
    mOurs = -1;
    mTheirs = -1;
    mUnwritten.clear();
}

// Call this after open and before the process starts. The child needs setsid first, since only a
// session leader can take a controlling terminal. dup2 then puts the terminal over the null
// devices, and its copies stay open through exec; standard error is not redirected.
void PseudoTerminal::attach(QProcess& process) const
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    // Runs in the child between fork and exec: system calls only. Our copies
    // of both sides close at exec.
    process.setChildProcessModifier([theirs = mTheirs] {
        ::setsid();
        ::ioctl(theirs, TIOCSCTTY, 0);
        ::dup2(theirs, STDIN_FILENO);
        ::dup2(theirs, STDOUT_FILENO);
    });
}

void PseudoTerminal::watchOutput()
{
    if (mReadNotifier)
        mReadNotifier->setEnabled(true);
}

QByteArray PseudoTerminal::readAll()
{
    QByteArray bytes;
    while (mOurs >= 0) {
        const qsizetype had = bytes.size();
        bytes.resize(had + kReadChunkBytes);
        const ssize_t count = ::read(mOurs, bytes.data() + had, size_t(kReadChunkBytes));
        // Cuts the buffer back to what was really read. After 4096 and 100 bytes, the third pass
        // grows it from 4196 to 8292, finds nothing and returns it to 4196.
        bytes.resize(had + std::max<ssize_t>(count, 0));
        if (count <= 0)
            break;  // drained (EAGAIN); our copy of their side keeps EIO away
    }
    return bytes;
}

void PseudoTerminal::write(const QByteArray& bytes)
{
    if (mOurs < 0 || bytes.isEmpty())
        return;
    // New bytes join the end of those still waiting, which keeps the order when an earlier write
    // was only partly accepted.
    mUnwritten += bytes;
    flush();
}

void PseudoTerminal::flush()
{
    while (!mUnwritten.isEmpty() && mOurs >= 0) {
        const ssize_t count = ::write(mOurs, mUnwritten.constData(), size_t(mUnwritten.size()));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0 && errno == EAGAIN) {
            mWriteNotifier->setEnabled(true);  // the program has not read yet
            return;
        }
        // Any other error gives up the waiting bytes, so flush does not retry them endlessly.
        if (count <= 0) {
            mUnwritten.clear();
            break;
        }
        // A write may take only part: of 10 bytes with 6 accepted, 4 stay for the next pass.
        mUnwritten.remove(0, count);
    }
    if (mWriteNotifier)
        mWriteNotifier->setEnabled(false);
}
