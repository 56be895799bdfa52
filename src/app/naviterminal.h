#pragma once
// What the navigation panel needs of the serial terminal: the sends behind its
// character buttons and special keys, and the screen monitor kept in step
// with the keys that change it. The terminal implements it; the panel holds
// it by QPointer, so a closed terminal is simply no terminal.

#include <QByteArray>
#include <QObject>
#include <QString>

class NaviTerminal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Sends raw through the single send path; with local echo, display goes to
    // the text view and the hex of raw to the hex view.
    virtual void DoSendHexAsc(const QByteArray& raw, const QString& display) = 0;
    // Sends raw through the single send path; with local echo, its hex goes to
    // the hex view.
    virtual void DoSendHex(const QByteArray& raw) = 0;
    // Types text character by character with echo, a line end as the send
    // line end; false when nothing was sent.
    virtual bool DoSendPlain(const QString& text) = 0;
    // While the screen monitor is open: toggles its insert mode (after the
    // board's insert key went out) or marks the board as stopped (after ESC).
    // Nothing while it is closed.
    virtual void MonitorDoINS() = 0;
    virtual void MonitorDoESC() = 0;
};
