#pragma once
// The typing of the board's turn that runs (BoardSequence): its pieces go
// out one at a time, each followed by its own pause, drained by a timer so
// the program never waits inside a loop. The typing can be cancelled and
// empties itself when the link it watches closes.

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
