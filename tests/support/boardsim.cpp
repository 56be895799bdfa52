#include "boardsim.h"

#include "boardrelay.h"

#include <QFile>
#include <QScopedValueRollback>
#include <QSocketNotifier>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr char kCR = '\r';
constexpr char kLF = '\n';
constexpr char kEscape = 27;
constexpr char kBlank = ' ';
const QByteArray kEchoedLineEnd = "\r\n";
// Statements a program runs before the simulator lets the event loop go on.
constexpr int kStatementsPerSlice = 500;
// A running program waits while this much of its output is still unread.
constexpr qsizetype kOutputBacklogBytes = 4096;

QString SystemError(const QString& what)
{
    return what + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

BoardSim::BoardSim(QObject* parent)
    : BoardSim(Options(), parent)
{
}

BoardSim::BoardSim(const Options& options, QObject* parent)
    : QObject(parent), mOptions(options), mBasic(options.boardSlots, options.eepromSlots)
{
    mLineTimer.setSingleShot(true);
    mLineTimer.setTimerType(Qt::PreciseTimer);
    connect(&mLineTimer, &QTimer::timeout, this, &BoardSim::lineDone);
    connect(&mRunTimer, &QTimer::timeout, this, &BoardSim::runSlice);
    mWaitTimer.setSingleShot(true);
    connect(&mWaitTimer, &QTimer::timeout, this, [this] { mRunTimer.start(0); });
    mSplits.seed(options.splitSeed);
    mSplitTimer.setSingleShot(true);
    connect(&mSplitTimer, &QTimer::timeout, this, &BoardSim::flushToPc);
    // A running program's INKEY() takes the keys typed meanwhile.
    mBasic.state().setKeySource([this] {
        if (mBuffer.isEmpty())
            return 0;
        const char key = mBuffer.takeFirst().byte;
        return key == 0 ? 256 : int(quint8(key));
    });
    // A board in use: its screen has scrolled, the prompt on the last row.
    mBasic.state().screen().locate(0, BoardScreen::kRows - 1);
}

bool BoardSim::start()
{
    if (mMaster >= 0)
        return true;
    if (!openPorts())
        return false;
    mClock.start();
    if (const QString command = BoardRelay::Command(); !command.isEmpty()) {
        mRelay = new BoardRelay(mOptions.echo, this);
        connect(mRelay, &BoardRelay::output, this, &BoardSim::writeToPc);
        if (!mRelay->start(command)) {
            mError = mRelay->errorString();
            closePorts();
            return false;
        }
    }
    return true;
}

bool BoardSim::plugIn()
{
    return mMaster >= 0 || openPorts();
}

bool BoardSim::openPorts()
{
    char name[256] = {};
    if (openpty(&mMaster, &mSlave, name, nullptr, nullptr) != 0) {
        mError = SystemError(tr("Cannot open a pseudo-terminal"));
        return false;
    }
    mPortPath = QString::fromLocal8Bit(name);
    if (mOptions.keepsPortName) {
        const QString link = mLinkFolder.filePath(QStringLiteral("ttyBoard"));
        QFile::remove(link);
        if (!mLinkFolder.isValid() || !QFile::link(mPortPath, link)) {
            mError = tr("Cannot link %1 to the pseudo-terminal %2").arg(link, mPortPath);
            closePorts();
            return false;
        }
        mPortPath = link;
    }
    // Raw both ways, so bytes pass unchanged before the port under test sets
    // its own mode; the simulator keeps the slave open, so the master never
    // sees a hang-up while no port is open.
    termios raw{};
    tcgetattr(mSlave, &raw);
    cfmakeraw(&raw);
    tcsetattr(mSlave, TCSANOW, &raw);
    fcntl(mMaster, F_SETFL, fcntl(mMaster, F_GETFL) | O_NONBLOCK);
    // No child process (the relayed program, or one the code under test runs)
    // may keep the board's side open after unplug().
    fcntl(mMaster, F_SETFD, FD_CLOEXEC);
    fcntl(mSlave, F_SETFD, FD_CLOEXEC);
    mReadNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Read, this);
    connect(mReadNotifier, &QSocketNotifier::activated, this, &BoardSim::readFromPc);
    mWriteNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Write, this);
    mWriteNotifier->setEnabled(false);
    connect(mWriteNotifier, &QSocketNotifier::activated, this, &BoardSim::flushToPc);
    return true;
}

BoardSim::~BoardSim()
{
    mLineTimer.stop();
    mRunTimer.stop();
    closePorts();
}

void BoardSim::closePorts()
{
    delete mReadNotifier;
    mReadNotifier = nullptr;
    delete mWriteNotifier;
    mWriteNotifier = nullptr;
    if (mMaster >= 0)
        ::close(mMaster);
    if (mSlave >= 0)
        ::close(mSlave);
    mMaster = -1;
    mSlave = -1;
    mUnwritten.clear();
}

// The board runs on: a line it works on is done, a program goes on running.
void BoardSim::unplug()
{
    closePorts();
}

void BoardSim::clearLogs()
{
    mReceived.clear();
    mReceivedTimes.clear();
    mSent.clear();
    mLost = 0;
}

QByteArray BoardSim::programText()
{
    if (mRelay) {
        // Asked between two lines; a failure is told at once.
        const bool betweenLines = !mBusy && mBasic.state().screen().isBlank() && mBuffer.isEmpty();
        return betweenLines || mRelay->hasFailed() ? mRelay->programText() : QByteArray();
    }
    QByteArray text;
    const QMap<int, QByteArray>& lines = mBasic.state().storage().program().lines();
    for (auto line = lines.constBegin(); line != lines.constEnd(); ++line)
        text += QByteArray::number(line.key()) + kBlank + line.value() + kLF;
    return text;
}

BoardTrueState BoardSim::trueState() const
{
    if (!mBuffer.isEmpty() || unreadFromPc() > 0)
        return BoardTrueState::Running;  // it has keys still to take
    if (mRelay)
        return mBusy ? BoardTrueState::Running : mRelay->state();
    if (!mBusy)
        return mOptions.latteShell && mLatte.readsUart() ? BoardTrueState::Running : BoardTrueState::AtPrompt;
    // A waiting INPUT stops running until a key comes (runSlice).
    if (mBasic.isWaitingForAnswer() && !mRunTimer.isActive())
        return BoardTrueState::InInput;
    return BoardTrueState::Running;
}

BoardTrueState BoardSim::steadyState(int timeoutMs, int steadyMs)
{
    // Everything that changes when the board takes, says or reports something.
    const auto look = [this] {
        return QList<qint64>{qint64(trueState()), mReceived.size(), mSent.size(), mUnwritten.size(),
                             mRelay ? mRelay->reportCount() : 0};
    };
    QList<qint64> last = look();
    QElapsedTimer held;
    held.start();
    (void)QTest::qWaitFor(
        [&] {
            if (const QList<qint64> now = look(); now != last) {
                last = now;
                held.restart();
            }
            return held.elapsed() >= steadyMs;
        },
        timeoutMs);
    return trueState();
}

int BoardSim::unreadFromPc() const
{
    int unread = 0;
    if (mMaster < 0 || ::ioctl(mMaster, FIONREAD, &unread) != 0)
        return 0;
    return unread;
}

bool BoardSim::setSlotFile(int slot, const QByteArray& bytes)
{
    if (mRelay)
        return mRelay->setSlotFile(slot, bytes);
    return setSlotImage(slot, BoardProgram::loadedBytes(bytes));
}

QByteArray BoardSim::slotFile(int slot) const
{
    if (mRelay)
        return mRelay->slotFile(slot);
    const QByteArray image = slotImage(slot);
    BoardProgram saved;
    BoardProgram::read(image, &saved);
    return image.left(saved.usedBytes());
}

void BoardSim::sendFromBoard(const QByteArray& bytes)
{
    writeToPc(bytes);
}

void BoardSim::typeOnBoardKeyboard(const QByteArray& keys)
{
    for (const char key : keys)
        arrive(key, false);
}

void BoardSim::readFromPc()
{
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(mMaster, chunk, sizeof chunk);
        if (count <= 0)
            return;  // drained (EAGAIN); the held slave keeps EOF and EIO away
        const qint64 now = mClock.elapsed();
        for (ssize_t at = 0; at < count; ++at) {
            mReceived.append(chunk[at]);
            mReceivedTimes.append(now);
            arrive(chunk[at], true);
        }
    }
}

// A key: ESC stops what runs; any other key is taken at once by an idle
// board, else held while the board is busy (a byte from the PC only while
// the input buffer has room, else it is lost).
void BoardSim::arrive(char byte, bool fromPc)
{
    if (byte == kEscape && mBasic.isRunning()) {
        mBreakAsked = true;  // the board watches for ESC while it runs, a WAIT too
        if (mWaitTimer.isActive()) {
            mWaitTimer.stop();
            mRunTimer.start(0);
        }
        wakeWaitingProgram();
    } else if (!mBusy) {
        take(byte, fromPc);
    } else if (!fromPc || mBuffer.size() < mOptions.inputBufferBytes) {
        mBuffer.append({byte, fromPc});
        wakeWaitingProgram();
    } else {
        ++mLost;
    }
}

// The board at its prompt echoes every byte it takes from the PC, control
// codes (ESC, the cursor keys) too, and puts all but ESC on its screen.
void BoardSim::take(char byte, bool fromPc)
{
    if (!mRelay && mOptions.latteShell && mLatte.readsUart()) {
        writeToPc(mLatte.takeFromUart(byte));
        return;
    }
    BoardScreen& screen = mBasic.state().screen();
    QByteArray echo(1, byte);
    bool answersAtOnce = false;
    if (byte == kCR || byte == kLF) {
        echo = kEchoedLineEnd;
        mTakenLine = screen.enterLine().value_or(QByteArray());
        if (mRelay)
            screen.clear();  // the relayed program's screen holds the rest
        mBusy = true;
        answersAtOnce = mOptions.lineProcessingMs == 0;
        if (!answersAtOnce)
            mLineTimer.start(mOptions.lineProcessingMs);
    } else {
        screen.typeKey(byte);
    }
    {
        // A board that takes no time over a line: its answer goes with the
        // echo of the line end, in one write, as the PC reads them together.
        const QScopedValueRollback<bool> gathering(mGathering, mGathering || answersAtOnce);
        if (mRelay)
            mRelay->take(byte, echo, fromPc);  // the echo, too, in the board's order
        else if (mOptions.echo && fromPc)
            writeToPc(echo);
        if (answersAtOnce)
            lineDone();
    }
    if (answersAtOnce && !mGathering)
        flushToPc();
}

void BoardSim::lineDone()
{
    if (!mRelay && mOptions.latteShell) {
        writeToPc(mLatte.typeLine(mTakenLine));
    } else if (!mRelay) {
        mBasic.typeLine(mTakenLine);
        if (mBasic.isRunning()) {
            mBreakAsked = false;
            mRunTimer.start(0);
            runSlice();
            return;
        }
        writeToPc(mBasic.takeOutput());
    }
    becomeIdle();
}

void BoardSim::runSlice()
{
    answerFromBuffer();  // keys held for a waiting INPUT came before an ESC
    if (std::exchange(mBreakAsked, false))
        mBasic.interrupt();
    else if (mUnwritten.size() < kOutputBacklogBytes)
        mBasic.run(kStatementsPerSlice);  // else it waits for the port to read, as at a real baud rate
    writeToPc(mBasic.takeOutput());
    if (mBasic.isWaitingForAnswer() && mBuffer.isEmpty())
        mRunTimer.stop();  // until a key comes (wakeWaitingProgram)
    if (const int waitMs = mBasic.takeWaitMs(); waitMs > 0) {
        mRunTimer.stop();
        mWaitTimer.start(waitMs);
    }
    if (mBasic.isRunning())
        return;
    mRunTimer.stop();
    // A command that stops on an error, a break among them, drops the keys
    // the board holds.
    if (mBasic.stoppedOnError())
        mBuffer.clear();
    becomeIdle();
}

// A waiting INPUT takes the keys held for it; its answer's line end is
// echoed as the line end INPUT prints.
void BoardSim::answerFromBuffer()
{
    while (mBasic.isWaitingForAnswer() && !mBuffer.isEmpty()) {
        const HeldKey key = mBuffer.takeFirst();
        if (mOptions.echo && key.fromPc && key.byte != kCR && key.byte != kLF)
            writeToPc(QByteArray(1, key.byte));
        mBasic.typeAnswerKey(key.byte);
        writeToPc(mBasic.takeOutput());
    }
}

void BoardSim::wakeWaitingProgram()
{
    if (mBasic.isWaitingForAnswer() && !mRunTimer.isActive())
        mRunTimer.start(0);
}

void BoardSim::becomeIdle()
{
    mBusy = false;
    while (!mBusy && !mBuffer.isEmpty()) {
        const HeldKey key = mBuffer.takeFirst();
        take(key.byte, key.fromPc);
    }
}

void BoardSim::writeToPc(const QByteArray& bytes)
{
    if (bytes.isEmpty() || mMaster < 0)
        return;
    mSent += bytes;
    mUnwritten += bytes;
    if (!mGathering)
        flushToPc();
}

void BoardSim::flushToPc()
{
    if (mOptions.splitSeed != 0 && mSplitTimer.isActive())
        return;  // the pieces go in their order
    while (!mUnwritten.isEmpty() && mMaster >= 0) {
        // A piece of a write cut in pieces, the rest a moment later.
        const qsizetype piece = mOptions.splitSeed != 0 ? mSplits.bounded(1, int(mUnwritten.size()) + 1)
                                                        : mUnwritten.size();
        const ssize_t count = ::write(mMaster, mUnwritten.constData(), size_t(piece));
        if (count < 0 && errno == EAGAIN) {
            mWriteNotifier->setEnabled(true);
            return;
        }
        if (count <= 0) {
            mUnwritten.clear();
            break;
        }
        mUnwritten.remove(0, count);
        if (mOptions.splitSeed != 0 && !mUnwritten.isEmpty()) {
            mSplitTimer.start(mSplits.bounded(1, 3));
            break;
        }
    }
    if (mWriteNotifier)
        mWriteNotifier->setEnabled(false);
}
