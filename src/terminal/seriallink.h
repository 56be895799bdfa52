#pragma once
// The one serial connection to the board (the terminal's MySerial): opens a
// port with the stored line settings, writes with a bounded wait, hands on
// every byte received, and closes cleanly when the port goes away, saying so
// once. Received bytes are never discarded: nothing here clears the port's
// input.

#include "terminal/serialsettings.h"

#include <QObject>
#include <QSerialPort>

class SerialLink : public QObject {
    Q_OBJECT
public:
    enum class State { Closed, Opening, Open, Closing };
    Q_ENUM(State)

    // The least time a write may wait for the port to take its bytes.
    static constexpr int kWriteMarginMs = 250;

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

    // Writes the bytes and waits until the port has taken them, at most as
    // long as they take at the port's rate plus kWriteMarginMs, so a stuck
    // port never hangs the program. false when the link is not open or the
    // port did not take them in time (they stay queued in order).
    bool write(const QByteArray& bytes);

signals:
    void stateChanged(SerialLink::State state);
    void received(const QByteArray& bytes);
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

    QSerialPort mPort;
    State mState = State::Closed;
    QString mLocation;
    QString mErrorString;
};
