/*
 * Keeps the connection as a plain flag, which decides the result of the sends and fetches.
 * Requests go into calls even while disconnected, but raw bytes reach sent only while connected,
 * so a test can tell an attempt from a delivery. Fetches only store their receiver, leaving the
 * test to play the board's reply, and boardSays plays its output to the watchers. Nothing is
 * queued or delayed: callbacks run inside the call that causes them.
 */
#pragma once
// A terminal stand-in for windows tested without the serial terminal: it
// records what it was asked, in order, and answers from fields the test sets.

#include "app/terminal.h"
#include "boardtext/rbtmodule.h"
#include "terminal/listingacquisition.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <utility>

class FakeTerminal : public QWidget, public Terminal {
    Q_OBJECT
public:
    QStringList calls;          // one line a call, "SendData 4142" and the like
    // Text given to DoSend and DoSendPlain is not added here; it is found in calls only.
    QByteArray sent;            // every byte that would have reached the board
    bool mTermMonitor = false;
    bool connected = false;
    // The outcome of the next attempt to connect; changing it does not touch a connection that is
    // already up.
    bool connectSucceeds = true;
    bool udpMirror = false;
    bool udpStartSucceeds = true;
    QStringList ports;
    // An index into ports; at -1 ReleasePort returns an empty name even when connected.
    int selectedPort = -1;
    int panelBoardType = 1;
    // Each target holds the latest request only and is stored even when the call returns false, so
    // a set target does not show that the fetch was accepted.
    ReceiverRef<ListingReceiver> listingTarget;
    ReceiverRef<SlotListReceiver> slotListTarget;
    ReceiverRef<CharExportReceiver> charExportTarget;
    QList<std::pair<QPointer<QObject>, std::function<void(const QByteArray&)>>> watchers;

    bool TermMonitor() const override { return mTermMonitor; }
    bool Connected() const override { return connected; }
    void DoConnect(const QString& portName) override
    {
        calls.append(QStringLiteral("DoConnect ") + portName);
        // A toggle: when connected it always disconnects, whatever connectSucceeds says.
        connected = connected ? false : connectSucceeds;
    }
    void DoDisconnect() override
    {
        calls.append(QStringLiteral("DoDisconnect"));
        connected = false;
    }
    bool ConnectForTransfer() override
    {
        calls.append(QStringLiteral("ConnectForTransfer"));
        if (!connected)
            connected = connectSucceeds;
        return connected;
    }
    QStringList PortRows() const override { return ports; }
    int SelectedPortRow() const override { return selectedPort; }
    QString ReleasePort() override
    {
        calls.append(QStringLiteral("ReleasePort"));
        // Read before the flag is cleared. value() gives an empty string for an index past the
        // end: with two ports, 1 names the second and 5 names none.
        const QString had = connected && selectedPort >= 0 ? ports.value(selectedPort) : QString();
        connected = false;
        return had;
    }
    bool TakePortBack(const QString& portName) override
    {
        calls.append(QStringLiteral("TakePortBack ") + portName);
        // Sets the state outright instead of toggling, so a terminal still connected stays so when
        // connectSucceeds is true.
        connected = connectSucceeds;
        return connected;
    }
    bool CheckCanSend() override { return connected; }
    bool CanDeliver() const override { return connected; }
    void BeginUpload(const QString&) override {}
    void EndUpload() override {}
    void SendData(const QByteArray& bytes, SendRoute route) override
    {
        // The route is written as its enum number, so reordering SendRoute changes the recorded
        // text.
        calls.append(QStringLiteral("SendData %1 %2").arg(QString::fromLatin1(bytes.toHex())).arg(int(route)));
        if (connected)
            sent += bytes;
    }
    bool DoSendPlain(const QString& text) override
    {
        calls.append(QStringLiteral("DoSendPlain ") + text);
        return connected;
    }
    bool DoSendHide(const QByteArray& bytes) override
    {
        calls.append(QStringLiteral("DoSendHide %1").arg(QString::fromLatin1(bytes.toHex())));
        if (connected)
            sent += bytes;
        return connected;
    }
    bool DoSend(const QString& text) override
    {
        calls.append(QStringLiteral("DoSend ") + text);
        return connected;
    }
    // Each piece's step runs and its bytes count as sent, at once: a call
    // a piece, "SendPiece 4142" and its echo after a blank when it has one,
    // or the board step ("EmptyLine 1", "Stopped").
    bool SendPieces(const QList<SendPiece>& pieces) override
    {
        for (const SendPiece& piece : pieces) {
            // A piece with a board step is recorded as that step alone; its action and bytes are
            // passed over.
            if (piece.boardStep) {
                calls.append(StepCall(*piece.boardStep));
                continue;
            }
            // Runs even while disconnected, and before the piece is recorded, so calls the action
            // makes on this terminal come first in the list.
            if (piece.action)
                piece.action();
            // A piece with an action and no bytes leaves no entry of its own.
            if (piece.bytes.isEmpty())
                continue;
            QString call = QStringLiteral("SendPiece %1").arg(QString::fromLatin1(piece.bytes.toHex()));
            // Bytes "AB" with the echo "AB" give "SendPiece 4142 AB". An echo that is set but
            // empty still adds the blank.
            if (piece.echo)
                call += u' ' + *piece.echo;
            calls.append(call);
            if (connected)
                sent += piece.bytes;
        }
        return connected;
    }
    bool SendPiecesFor(QObject*, const QList<SendPiece>& pieces, std::function<void(bool done)> ended) override
    {
        const bool sentAll = SendPieces(pieces);
        // Called before this method returns, and only on success: when disconnected, the false
        // result is the only sign and ended is not called. The owner is not looked at.
        if (sentAll && ended)
            ended(true);
        return sentAll;
    }
    QString UnsentWork() const override { return {}; }
    void StopAllSends() override { calls.append(QStringLiteral("StopAllSends")); }
    void StopSendsFor(const QObject*, const QByteArray& closing) override
    {
        // The closing bytes are recorded here but not added to sent.
        calls.append(QStringLiteral("StopSendsFor %1").arg(QString::fromLatin1(closing.toHex())));
    }
    static QString StepCall(const BoardStep& step)
    {
        // There is no default case, so a compiler can warn when a new kind is not handled.
        switch (step.kind) {
        case BoardStep::Kind::EmptyLine:
            return QStringLiteral("EmptyLine %1").arg(step.boardType);
        case BoardStep::Kind::Stopped:
            break;
        }
        return QStringLiteral("Stopped");
    }
    bool TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) override
    {
        // The text is appended after both numbers are filled in, so a typed percent sign stays as
        // it is. Shift+A gives "TermKeyDown 65 33554432 A".
        calls.append(QStringLiteral("TermKeyDown %1 %2 ").arg(key).arg(int(modifiers)) + text);
        return true;
    }
    // "TypeKeys 4142" and its echo after a blank when it has one.
    void TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo) override
    {
        QString call = QStringLiteral("TypeKeys %1").arg(QString::fromLatin1(bytes.toHex()));
        if (echo)
            call += u' ' + *echo;
        calls.append(call);
        if (connected)
            sent += bytes;
    }
    QByteArray ReturnCode() const override { return QByteArrayLiteral("\n"); }
    bool DoAcquireList(const QString& slot, ReceiverRef<ListingReceiver> target, int boardType) override
    {
        // Records the type as it was passed: a 0 stays 0 and is not replaced by panelBoardType.
        calls.append(QStringLiteral("DoAcquireList %1 %2").arg(slot).arg(boardType));
        listingTarget = target;
        return connected;
    }
    // The fetch of the board the navigation panel shows (panelBoardType) or
    // of the one named, as the terminal's fetches go.
    bool FetchReplacesProgram(int boardType) const override
    {
        return ListingAcquisition::LoadsSlot(boardType == 0 ? panelBoardType : boardType);
    }
    bool GetRomList(ReceiverRef<SlotListReceiver> target) override
    {
        calls.append(QStringLiteral("GetRomList"));
        slotListTarget = target;
        return connected;
    }
    bool ExportCharData(ReceiverRef<CharExportReceiver> target) override
    {
        calls.append(QStringLiteral("ExportCharData"));
        charExportTarget = target;
        return connected;
    }
    bool StartUdpMirror(quint16 localPort, const QString& remoteAddress, quint16 remotePort) override
    {
        calls.append(QStringLiteral("StartUdpMirror %1 %2 %3").arg(localPort).arg(remoteAddress).arg(remotePort));
        // The outcome replaces the old state, so a failed start also ends a mirror that was on.
        udpMirror = udpStartSucceeds;
        return udpMirror;
    }
    void StopUdpMirror() override
    {
        calls.append(QStringLiteral("StopUdpMirror"));
        udpMirror = false;
    }
    bool UdpMirrorOn() const override { return udpMirror; }
    void WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher) override
    {
        calls.append(QStringLiteral("WatchBoardOutput"));
        watchers.append({QPointer<QObject>(owner), std::move(watcher)});
    }
    // Hands bytes to every watcher whose owner still lives, as the board's output would be.
    void boardSays(const QByteArray& bytes)
    {
        // Goes out whether or not the terminal is connected. A destroyed owner's QPointer reads
        // null and its entry is skipped, not removed. A watcher must not call WatchBoardOutput
        // from here, as appending would upset the loop.
        for (const auto& [owner, watcher] : std::as_const(watchers))
            if (owner)
                watcher(bytes);
    }
    void ClearViews() override { calls.append(QStringLiteral("ClearViews")); }
    void SetTextFontSize(int pointSize) override { calls.append(QStringLiteral("SetTextFontSize %1").arg(pointSize)); }
};
