#pragma once
// The queue of the per-character and per-byte sends: pieces go out one at a
// time, each followed by its own pause, drained by a timer so the program
// never waits inside a loop. Pieces queued by several sends keep their order
// (a break sequence queued before a command goes first). The queue can be
// cancelled and empties itself when the link it watches closes. Pieces queued
// in one call are one command: no piece queued later comes between them.

#include "app/sendpiece.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTimer>


class SerialLink;

class SendQueue : public QObject {
    Q_OBJECT
public:
    explicit SendQueue(QObject* parent = nullptr);

    // Appends the pieces; when the queue was idle the first goes at once.
    void enqueue(const QList<SendPiece>& pieces);
    // Drops every piece not yet sent.
    void cancel();
    bool isIdle() const { return !mBusy; }
    // Cancels whenever link closes.
    void stopWhenClosed(const SerialLink& link);

signals:
    // A piece's turn has come: send it now.
    void pieceDue(const SendPiece& piece);
    // The last piece and its pause are over.
    void drained();

private:
    void sendNext();

    QList<SendPiece> mPending;
    QTimer mPause;
    bool mBusy = false;
    quint64 mGeneration = 0;  // counts cancels, so a cancelled run stops after its current piece
};
