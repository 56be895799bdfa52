#pragma once
// What the application and the other windows ask of the serial terminal, the
// single writer to the board, reached through WindowDirectory::Get<Terminal>()
// (which creates the terminal when none is open).

#include "app/charexportreceiver.h"
#include "app/listingreceiver.h"
#include "app/receiverref.h"
#include "app/sendpiece.h"
#include "app/sendroute.h"
#include "app/slotlistreceiver.h"
#include "app/windowname.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <optional>

class QObject;

class Terminal {
public:
    static constexpr WindowName kWindow = WindowName::TermWin;

    virtual ~Terminal() = default;

    // The terminal's mTermMonitor: true while it feeds the screen monitor.
    virtual bool TermMonitor() const = 0;

    // --- The connection
    // mConnected: true while the serial port is open.
    virtual bool Connected() const = 0;
    // Toggles the connection; an empty name means the port chosen in the
    // terminal's port list. Failure beeps and leaves it disconnected.
    virtual void DoConnect(const QString& portName = QString()) = 0;
    // Closes the connection when it is open.
    virtual void DoDisconnect() = 0;
    // For a transfer the user started: connects first when not connected and
    // gives the board its second to wake; true when connected, else the user
    // has been told "Not connected..." once.
    virtual bool ConnectForTransfer() = 0;
    // The rows of the port list and the row chosen (-1 when empty), for the
    // windows that offer the same ports.
    virtual QStringList PortRows() const = 0;
    virtual int SelectedPortRow() const = 0;
    // The firmware writers lend the port to an outside tool: ReleasePort
    // closes the connection and returns the port it had open (empty when none
    // was); TakePortBack opens that port again, false (with the user told)
    // when it cannot.
    virtual QString ReleasePort() = 0;
    virtual bool TakePortBack(const QString& portName) = 0;

    // --- Sending (serial bytes are one byte a board code)
    // Whether a send reaches anything (the port, the emulator application or
    // the UDP peer); when not, the user is told once.
    virtual bool CheckCanSend() = 0;
    // The same, saying nothing: a transfer under way that finds nothing at
    // the other end just ends, since the terminal has said why (a lost port)
    // or the user did it (a disconnect).
    virtual bool CanDeliver() const = 0;
    // The single send path: the bytes go at once, between the bytes of a
    // turn under way if one is (the relays between the board and the
    // emulator application, keys).
    virtual void SendData(const QByteArray& bytes, SendRoute route = SendRoute::Default) = 0;
    // Everything else a window types to the board goes as a turn of the
    // board: in the order asked for, each when the turns before it have
    // ended, so that nothing comes between its bytes or lands in what the
    // board answers another. Each is false, with the user told once, when
    // nothing is at the other end; nothing is sent then.
    //
    // Text character by character with echo, 10 ms apart.
    virtual bool DoSendPlain(const QString& text) = 0;
    // Bytes one by one without echo, 20 ms apart.
    virtual bool DoSendHide(const QByteArray& bytes) = 0;
    // The terminal's own paced send of a program or pasted text, for the
    // board type of its navigation panel, each line on an empty line of the
    // board (to a program the board runs, as its keys).
    virtual bool DoSend(const QString& text) = 0;
    // The pieces of one command or program (CommandPieces, PacedPieces).
    virtual bool SendPieces(const QList<SendPiece>& pieces) = 0;
    // The same for a window (owner): the turn ends where it stands when the
    // window goes, or when StopSendsFor stops it; ended hears whether all of
    // it went.
    virtual bool SendPiecesFor(QObject* owner, const QList<SendPiece>& pieces,
                               std::function<void(bool done)> ended) = 0;
    // Stops the turns sent for owner: one that waits just goes, the one
    // under way stops where it stands and closing goes after it, hidden.
    virtual void StopSendsFor(const QObject* owner, const QByteArray& closing) = 0;
    // What stopping every send now would leave untyped, in the user's words;
    // empty when nothing is typed or waits.
    virtual QString UnsentWork() const = 0;
    // Stops every send: those waiting just go, with the keys held for their
    // turn, and a line the one under way cut is closed as Stop closes it,
    // which the caller waits for.
    virtual void StopAllSends() = 0;
    // A key typed where the board's keys go (the terminal's views, the
    // palette): true when it was the board's, so the widget must not use it.
    // It goes as TypeKeys sends.
    virtual bool TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) = 0;
    // Keys the user pressed (a key pad, character buttons), as bytes, with
    // their echo when set: at once while nothing is being typed (or a turn
    // waits for a program the board runs, whose keys they are), else after
    // the turns asked for before them; ESC always at once. Nothing goes, and
    // the user is told once, when nothing is at the other end.
    virtual void TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo) = 0;
    // An upload (an IchigoLatte file, an IchigonQuest program image), whose
    // bytes the board does not take as typed lines, starts or ends: a
    // connection that ends between the two is told of at the next one as an
    // upload of what that was cut, where a cut typed line is taken back.
    virtual void BeginUpload(const QString& what) = 0;
    virtual void EndUpload() = 0;
    // mReturnCode: the line end the terminal sends for Return (CR LF, CR or LF).
    virtual QByteArray ReturnCode() const = 0;

    // --- The board's command sequences, one at a time; each returns false
    // (the user told why, nothing sent) when it cannot start.
    // Fetches slot ("0".."227", "." for IchigoLatte's program in memory).
    // boardType 1, 2 or 3 says how; 0 takes the board type of the terminal's
    // navigation panel. With no target the listing goes into a new editor of
    // that board type.
    virtual bool DoAcquireList(const QString& slot, ReceiverRef<ListingReceiver> target = {},
                               int boardType = 0) = 0;
    // Whether that fetch types LOAD, so that the slot's program replaces the
    // one in the board's memory (boardType as there); IchigoLatte's only
    // prints the file.
    virtual bool FetchReplacesProgram(int boardType = 0) const = 0;
    // Records the board's list of stored programs ("FILES0").
    virtual bool GetRomList(ReceiverRef<SlotListReceiver> target) = 0;
    // Records the board's character patterns; the program in memory stays.
    virtual bool ExportCharData(ReceiverRef<CharExportReceiver> target) = 0;

    // --- The palette's UDP buttons: the mirror of everything sent as one
    // datagram to a MixJuice board. false (with a beep) when it cannot bind.
    virtual bool StartUdpMirror(quint16 localPort, const QString& remoteAddress, quint16 remotePort) = 0;
    virtual void StopUdpMirror() = 0;
    virtual bool UdpMirrorOn() const = 0;

    // Hands the board's output, as it arrives from the port and before any
    // line-end handling, to watcher until owner is destroyed (the PanCake
    // monitor's feed, the IchigonQuest program dump). Nothing is handed on
    // while the terminal records the board's output for itself.
    virtual void WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher) = 0;

    // Empties the text and hex views, as the terminal's Clear button does.
    virtual void ClearViews() = 0;

    // The font size of the terminal's text view (the preferences window's OK).
    virtual void SetTextFontSize(int pointSize) = 0;
};
