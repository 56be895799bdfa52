#pragma once
// The one serial connection to the board (the terminal's MySerial): opens a
// port with the stored line settings, writes without ever waiting for the
// port, hands on every byte received, and closes cleanly when the port goes
// away, saying so once. Received bytes are never discarded: nothing here
// clears the port's input.
//
// A write queues the bytes, in order, for the event loop to pass on as the
// port takes them; the program goes on meanwhile. A port that takes none of
// the queued bytes for kStuckAfterMs (flow control held, a device that
// stopped reading) is stuck until it takes them again or the link closes,
// which drops them. Which of the bytes the port passed on to the system is
// told (took), so that what may have reached the board is known exactly:
// bytes the port still held when it closed never left.

#include "terminal/serialsettings.h"

#include <QObject>
#include <QSerialPort>
#include <QTimer>

class SerialLink : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Opening, Open, Closing };
    Q_ENUM(State)

    // How long queued bytes may wait for the port before it counts as stuck.
    static constexpr int kStuckAfterMs = 1000;

    explicit SerialLink(QObject* parent = nullptr);

    State state() const { return mState; }
    bool isOpen() const { return mState == State::Open; }
    // The port open now, or the last one tried.
    QString location() const { return mLocation; }
    // Why the last open failed or the connection was lost.
    QString errorString() const { return mErrorString; }

    // Opens the port with the settings; true when it is open afterwards. An
    // open link is left as it is and gives true. The RTS and DTR levels are
    // set after the open; a port that cannot set them (a pseudo-terminal)
    // stays open.
    bool open(const SerialSettings& settings);
    void close();

    // Queues the bytes for the port, which the event loop hands them to as
    // it takes them; never waits. false when the link is not open (nothing
    // is sent).
    bool write(const QByteArray& bytes);
    // Queues bytes that go to the port one at a time, pauseMs apart, ahead
    // of everything written after them: that waits, in order, until the last
    // of them has gone and its pause is over. Paced bytes written meanwhile
    // join the end of the run. false when the link is not open.
    bool writePaced(const QByteArray& bytes, int pauseMs);
    // Bytes written that took() has not yet told taken, paced ones and those
    // waiting behind them included.
    qint64 bytesWaiting() const;
    bool isStuck() const { return mStuck; }

signals:
    void stateChanged(SerialLink::State state);
    // The port stopped taking the bytes written to it, or took them again.
    void stuckChanged(bool stuck);
    void received(const QByteArray& bytes);
    // Bytes the port passed on to the system, in the order written, each
    // once; told before the link closes for whatever it passed on last.
    void took(const QByteArray& bytes);
    // The port went away (unplugged, failed); the link is closed by the time
    // the receivers run. Sent once per connection.
    void connectionLost(const QString& reason);

private:
    void setState(State state);
    // Why these settings cannot be opened here; empty when they can.
    static QString UnsupportedSetting(const SerialSettings& settings);
    bool configure(const SerialSettings& settings);
    void readAvailable();
    void handleError(QSerialPort::SerialPortError error);
    void finishLoss(const QString& reason);
    // Hands bytes to the port; false when it did not take them all.
    bool hand(const QByteArray& bytes);
    void handNextPaced();
    // Tells which handed bytes the port has passed on (took).
    void reportTaken();
    // Closes the port; what it still holds, and every paced or held byte, is dropped.
    void closePort();
    // Bytes handed to the port that it has not passed on yet.
    qint64 portBytesWaiting() const;
    // The port took bytes, or the link closed: the wait for it starts anew.
    void watchWaitingBytes();
    void setStuck(bool stuck);

    QSerialPort mPort;
    QTimer mStuckTimer;  // runs while bytes wait for the port
    QByteArray mHanded;  // handed to the port, not yet told as taken
    QByteArray mPaced;   // going one at a time
    QByteArray mHeld;    // written while paced bytes go, waiting behind them
    QTimer mPaceTimer;   // the pause after a paced byte
    int mPacePauseMs = 0;
    bool mStuck = false;
    State mState = State::Closed;
    QString mLocation;
    QString mErrorString;
};
