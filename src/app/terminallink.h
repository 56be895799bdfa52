#pragma once
// What the screen monitor and the command panels ask of the terminal's core:
// sends that go as turns of the board, keys typed at the board, the feed of
// the monitor and the keys that change it. The terminal's core implements it;
// holders keep it by QPointer, so a closed terminal is simply no terminal.

#include "app/monitorfeed.h"
#include "app/sendpiece.h"
#include "app/sendroute.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <Qt>

#include <optional>

class NaviTerminal;

class TerminalLink : public QObject {
    Q_OBJECT
public:
    static constexpr int kPlainPauseMs = 10;  // after each character typed by DoSendPlain

    using QObject::QObject;

    // Whether a send reaches anything now (the port, the emulator
    // application or the UDP peer); says nothing to the user.
    virtual bool CanDeliver() const = 0;
    // The single send path.
    virtual void SendData(const QByteArray& bytes, SendRoute route = SendRoute::Default) = 0;
    // The pieces of one command as a turn of the board, which goes when
    // every send asked for before has ended and which nothing comes between;
    // false, with the user told once, when nothing is at the other end.
    virtual bool SendPieces(const QList<SendPiece>& pieces) = 0;
    // A key typed where the board's keys go: true when it was the board's.
    virtual bool TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) = 0;
    // Keys the user pressed, as bytes, with their echo when set: at once
    // while nothing is being typed, else in their turn; ESC always at once.
    virtual void TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo) = 0;
    // The bytes that key sends to the board; empty when it is not the board's.
    virtual QByteArray KeyBytes(int key, Qt::KeyboardModifiers modifiers, const QString& text) const = 0;
    // The screen monitor's feed, set while it is open: the board's output,
    // the local echo of what is sent and what is sent to the board.
    virtual void setMonitor(const MonitorFeed& feed) = 0;
    // The terminal as the navigation panel's character buttons and keys use it.
    virtual NaviTerminal* naviLink() = 0;

signals:
    // While the monitor is open: the board's ESC or insert key went out.
    void escapeTyped();
    void insertTyped();
};
