/*
 * Runs a serial port through its four states and tracks written bytes until the port has passed
 * them on. Plain writes go through hand() into the port's own buffer; paced ones leave one per
 * timer tick, with plain writes held behind them until the run is over. mHanded mirrors what the
 * port was given, and comparing its size with bytesToWrite() tells which bytes are gone. A lost
 * port is closed in two steps, handleError() and then finishLoss() from the event loop.
 */
#include "terminal/seriallink.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SerialLink", text);
}

// Errors after which the port is gone: a pseudo-terminal whose other side
// closed reports ReadError, an unplugged USB adapter ResourceError.
bool MeansPortGone(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::PermissionError:
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return true;
    default:
        return false;
    }
}

} // namespace

SerialLink::SerialLink(QObject* parent) : QObject(parent)
{
    connect(&mPort, &QSerialPort::readyRead, this, &SerialLink::readAvailable);
    connect(&mPort, &QSerialPort::errorOccurred, this, &SerialLink::handleError);
    connect(&mPort, &QSerialPort::bytesWritten, this, &SerialLink::watchWaitingBytes);
    mStuckTimer.setSingleShot(true);
    mStuckTimer.setInterval(kStuckAfterMs);
    // The state and count are checked again at the timeout, so a wait that has ended does not
    // report the link stuck.
    connect(&mStuckTimer, &QTimer::timeout, this,
            [this] { setStuck(mState == State::Open && portBytesWaiting() > 0); });
    mPaceTimer.setSingleShot(true);
    mPaceTimer.setTimerType(Qt::PreciseTimer);
    connect(&mPaceTimer, &QTimer::timeout, this, &SerialLink::handNextPaced);
}

bool SerialLink::open(const SerialSettings& settings)
{
    if (mState == State::Open)
        return true;
    // Opening and Closing refuse: a slot that reacts to stateChanged() by calling open() cannot
    // start a second attempt inside the first.
    if (mState != State::Closed)
        return false;
    setState(State::Opening);
    mErrorString.clear();
    mLocation = settings.location;
    mPort.setPortName(settings.location);
    if (!configure(settings) || !mPort.open(QIODevice::ReadWrite)) {
        if (mErrorString.isEmpty())
            mErrorString = mPort.errorString();
        setState(State::Closed);
        return false;
    }
    // Qt refuses RTS under hardware flow control, and a pseudo-terminal has
    // neither line: the connection works all the same.
    mPort.setRequestToSend(settings.rts);
    mPort.setDataTerminalReady(settings.dtr);
    // A refused RTS or DTR can leave an error on the port; one reported here reaches handleError()
    // while the state is still Opening and is ignored there.
    mPort.clearError();
    setState(State::Open);
    return true;
}

QString SerialLink::UnsupportedSetting(const SerialSettings& settings)
{
    if (settings.baudRate <= 0)
        return Tr("The baud rate must be a positive number.");
    // These ranges are also the index bounds of the tables in configure(), which relies on this
    // test and does not repeat it.
    if (settings.bits < 0 || settings.bits > 3 || settings.parity < 0 || settings.parity > 2
        || settings.stop < 0 || settings.stop > 2)
        return Tr("The data bits, parity or stop bits are none the port knows.");
#ifndef Q_OS_WIN
    if (settings.stop == 1)
        return Tr("1.5 stop bits are not available on this system.");
#endif
    if (settings.dtrFlow)
        return Tr("DTR flow control is not available on this system.");
    if (settings.xonFlow && settings.ctsFlow)
        return Tr("XON and CTS flow control cannot be used together.");
    return {};
}

bool SerialLink::configure(const SerialSettings& settings)
{
    mErrorString = UnsupportedSetting(settings);
    if (!mErrorString.isEmpty())
        return false;
    static constexpr QSerialPort::DataBits kBits[] = {QSerialPort::Data5, QSerialPort::Data6,
                                                      QSerialPort::Data7, QSerialPort::Data8};
    static constexpr QSerialPort::Parity kParity[] = {QSerialPort::NoParity, QSerialPort::OddParity,
                                                      QSerialPort::EvenParity};
    static constexpr QSerialPort::StopBits kStop[] = {QSerialPort::OneStop, QSerialPort::OneAndHalfStop,
                                                      QSerialPort::TwoStop};
    const QSerialPort::FlowControl flow = settings.ctsFlow   ? QSerialPort::HardwareControl
                                          : settings.xonFlow ? QSerialPort::SoftwareControl
                                                             : QSerialPort::NoFlowControl;
    return mPort.setBaudRate(settings.baudRate) && mPort.setDataBits(kBits[settings.bits])
        && mPort.setParity(kParity[settings.parity]) && mPort.setStopBits(kStop[settings.stop])
        && mPort.setFlowControl(flow);
}

void SerialLink::close()
{
    if (mState != State::Open)
        return;
    // Closing comes before the flush so that write() already refuses bytes from slots that run
    // meanwhile.
    setState(State::Closing);
    // What the port can still take goes; the rest is dropped with the port.
    mPort.flush();
    closePort();
    setState(State::Closed);
}

void SerialLink::closePort()
{
    // Must come first: the count needs the port open and mHanded intact.
    reportTaken();
    mHanded.clear();
    mPaced.clear();
    mHeld.clear();
    mPaceTimer.stop();
    mPort.close();
}

bool SerialLink::write(const QByteArray& bytes)
{
    if (mState != State::Open)
        return false;
    if (bytes.isEmpty())
        return true;
    // The timer still runs after the last paced byte has left, when mPaced is already empty, so
    // both are tested to keep that byte's pause.
    if (!mPaced.isEmpty() || mPaceTimer.isActive()) {
        mHeld += bytes;
        return true;
    }
    return hand(bytes);
}

bool SerialLink::writePaced(const QByteArray& bytes, int pauseMs)
{
    if (mState != State::Open)
        return false;
    mPaced += bytes;
    // The newest pause applies to the whole rest of the run, earlier bytes still waiting included.
    mPacePauseMs = pauseMs;
    if (!mPaceTimer.isActive())
        handNextPaced();
    return true;
}

void SerialLink::handNextPaced()
{
    if (mState != State::Open)
        return;
    // This is the tick after the last byte's pause: held writes go out together, in order, and no
    // timer is started, which ends the run.
    if (mPaced.isEmpty()) {
        if (!mHeld.isEmpty())
            hand(std::exchange(mHeld, {}));
        return;
    }
    hand(mPaced.first(1));
    mPaced.remove(0, 1);
    mPaceTimer.start(mPacePauseMs);
}

bool SerialLink::hand(const QByteArray& bytes)
{
    // Queued: the event loop hands the bytes on as the port takes them.
    const qint64 queued = mPort.write(bytes);
    if (queued > 0)
        mHanded += bytes.first(queued);
    if (queued != bytes.size())
        return false;
    // A running timer is left alone; otherwise steady writing would keep putting off the report of
    // a port that takes nothing.
    if (!mStuckTimer.isActive())
        mStuckTimer.start();
    return true;
}

void SerialLink::reportTaken()
{
    if (!mPort.isOpen())
        return;
    // With 10 bytes in mHanded and 4 still in the port, the first 6 are told as taken.
    const qint64 taken = mHanded.size() - mPort.bytesToWrite();
    if (taken <= 0)
        return;
    const QByteArray bytes = mHanded.first(taken);
    // Removed before the signal, so a slot that calls back into the link cannot have the same
    // bytes told twice.
    mHanded.remove(0, taken);
    emit took(bytes);
}

qint64 SerialLink::portBytesWaiting() const
{
    return mPort.isOpen() ? mPort.bytesToWrite() : 0;
}

qint64 SerialLink::bytesWaiting() const
{
    // Counted as took() tells them taken: the port may have written bytes
    // whose taking it has not yet reported.
    return (mPort.isOpen() ? mHanded.size() : 0) + mPaced.size() + mHeld.size();
}

void SerialLink::watchWaitingBytes()
{
    reportTaken();
    setStuck(false);
    // start() on a running timer restarts it, so the full wait counts from the port's last
    // progress.
    if (mState == State::Open && portBytesWaiting() > 0)
        mStuckTimer.start();
    else
        mStuckTimer.stop();
}

void SerialLink::setStuck(bool stuck)
{
    if (mStuck == stuck)
        return;
    mStuck = stuck;
    emit stuckChanged(stuck);
}

void SerialLink::setState(State state)
{
    if (mState == state)
        return;
    mState = state;
    // mState is already changed here, so the timer stops, and any last took() goes out before
    // receivers hear of the new state.
    if (state != State::Open)
        watchWaitingBytes();
    emit stateChanged(state);
}

void SerialLink::readAvailable()
{
    const QByteArray bytes = mPort.readAll();
    if (!bytes.isEmpty())
        emit received(bytes);
}

void SerialLink::handleError(QSerialPort::SerialPortError error)
{
    if (mState != State::Open || !MeansPortGone(error))
        return;
    // The port reports from inside its own notification: close it once that
    // has returned. Until then the link is Closing and takes no writes, and
    // the port's repeated reports of the same loss find it no longer open.
    const QString reason = mPort.errorString();
    setState(State::Closing);
    QMetaObject::invokeMethod(this, [this, reason] { finishLoss(reason); }, Qt::QueuedConnection);
}

// Nothing else leaves Closing in the meantime: close() and open() both return early in that state.
void SerialLink::finishLoss(const QString& reason)
{
    closePort();
    mErrorString = reason;
    setState(State::Closed);
    emit connectionLost(reason);
}
