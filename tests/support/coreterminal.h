/*
 * Passes most calls straight to core and asks its serial link afresh whether it is open, so there
 * is no second connection flag to fall out of step. What it adds is port handling: an empty port
 * name stands for the simulator's port, and DoConnect is a toggle, which ConnectForTransfer guards
 * against. UDP mirroring and the font size have no effect here.
 */
#pragma once
// A terminal for tests of other windows that must talk to a board for real:
// the Terminal interface over the real terminal core, whose serial link
// opens the board simulator's port. Sends, fetches and the slot listing go
// through the same core code as the terminal window's.

#include "boardsim.h"

#include "app/terminal.h"
#include "services/appmodule.h"
#include "services/localize.h"
#include "services/messageservice.h"
#include "terminal/listingacquisition.h"
#include "terminal/terminalcore.h"

#include <QWidget>

class CoreTerminal : public QWidget, public Terminal {
    Q_OBJECT
public:
    // The wait after a connect in ConnectForTransfer; the board simulator
    // needs none of the second a real board takes.
    static constexpr int kConnectWaitMs = 10;

    // Keeps a reference, so the board must outlive this terminal. Nothing is opened until a
    // connect is asked for.
    explicit CoreTerminal(BoardSim& board) : mBoard(board) {}

    TerminalCore core;
    // How many times a transfer asked for the connection.
    int connectRequests = 0;

    bool TermMonitor() const override { return false; }
    bool Connected() const override { return const_cast<TerminalCore&>(core).MySerial().isOpen(); }
    void DoConnect(const QString& portName) override
    {
        // A call on an open link closes it and ignores portName, so moving to another port takes
        // two calls.
        if (Connected()) {
            core.MySerial().close();
            return;
        }
        SerialSettings settings;
        settings.location = portName.isEmpty() ? mBoard.portPath() : portName;
        core.MySerial().open(settings);
    }
    void DoDisconnect() override { core.MySerial().close(); }
    bool ConnectForTransfer() override
    {
        // Counted before the link is looked at, so requests made while connected, and those that
        // fail, count too.
        ++connectRequests;
        // Needed because DoConnect toggles: without the test, a transfer over an open link would
        // close it.
        if (!Connected()) {
            DoConnect(QString());
            AppModule::DoEvents(kConnectWaitMs);
        }
        if (!Connected())
            AppModule::Message(Localize::kNotConnectedP());
        return Connected();
    }
    QStringList PortRows() const override { return {mBoard.portPath()}; }
    int SelectedPortRow() const override { return 0; }
    QString ReleasePort() override
    {
        // The name is taken before the close; afterwards Connected() is false and the result would
        // be empty.
        const QString port = Connected() ? mBoard.portPath() : QString();
        core.MySerial().close();
        return port;
    }
    bool TakePortBack(const QString& portName) override
    {
        // Expects a closed link, as ReleasePort leaves it: on an open one DoConnect would close it
        // and this would return false.
        DoConnect(portName);
        return Connected();
    }
    bool CheckCanSend() override { return core.CheckCanSend(); }
    bool CanDeliver() const override { return core.CanDeliver(); }
    void BeginUpload(const QString& what) override { core.BeginUpload(what); }
    void EndUpload() override { core.EndUpload(); }
    void SendData(const QByteArray& bytes, SendRoute route) override { core.SendData(bytes, route); }
    bool DoSendPlain(const QString& text) override { return core.DoSendPlain(text); }
    bool DoSendHide(const QByteArray& bytes) override { return core.DoSendHide(bytes); }
    // Its board is IchigoJam BASIC, as a terminal's panel is at first.
    bool DoSend(const QString& text) override { return core.DoSend(text, 1); }
    bool SendPieces(const QList<SendPiece>& pieces) override { return core.SendPieces(pieces); }
    bool SendPiecesFor(QObject* owner, const QList<SendPiece>& pieces, std::function<void(bool done)> ended) override
    {
        return core.SendPiecesFor(owner, pieces, std::move(ended));
    }
    void StopSendsFor(const QObject* owner, const QByteArray& closing) override { core.StopSendsFor(owner, closing); }
    QString UnsentWork() const override { return core.UnsentWork(); }
    void StopAllSends() override { core.StopAllSends(AppModule::gTargetOS); }
    bool TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) override
    {
        return core.TermKeyDown(key, modifiers, text);
    }
    void TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo) override
    {
        if (core.CheckCanSend())
            core.TypeKeys(bytes, echo);
    }
    QByteArray ReturnCode() const override { return AppModule::gRTR; }
    bool DoAcquireList(const QString& slot, ReceiverRef<ListingReceiver> target, int boardType) override
    {
        // Type 0 becomes 1 and other types pass unchanged. FetchReplacesProgram must map alike, or
        // it would answer for a different board than the one fetched from.
        return core.DoAcquireList(slot, boardType == 0 ? 1 : boardType, target);
    }
    bool FetchReplacesProgram(int boardType) const override
    {
        return ListingAcquisition::LoadsSlot(boardType == 0 ? 1 : boardType);
    }
    bool GetRomList(ReceiverRef<SlotListReceiver> target) override { return core.GetRomList(target); }
    bool ExportCharData(ReceiverRef<CharExportReceiver> target) override { return core.ExportCharData(target); }
    bool StartUdpMirror(quint16, const QString&, quint16) override { return false; }
    void StopUdpMirror() override {}
    bool UdpMirrorOn() const override { return false; }
    void WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher) override
    {
        // With owner as the context, Qt drops the connection when owner is destroyed, so the
        // watcher is not called after that. Each call adds another connection.
        connect(&core.MySerial(), &SerialLink::received, owner, std::move(watcher));
    }
    void ClearViews() override { core.ClearViews(); }
    void SetTextFontSize(int) override {}

private:
    BoardSim& mBoard;
};
