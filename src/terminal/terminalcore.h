#pragma once
// The terminal without its window: the serial link, the single send path, the
// send operations, the receive path and the two views, wired together. The
// terminal window holds one, shows its views, passes on the user's switches
// and keys, and reaches the link as MySerial().
//
// Whatever is typed to the board goes in one order: each send is a turn of
// the board (BoardSequence) in one queue (CommandSequencer), which starts
// when the turns before it have ended, so that nothing another window, panel
// or the terminal types comes between its bytes or lands in what the board
// answers it. The user's keys (TypeKeys) go at once while no turn types, and
// else wait for the turns before them; only ESC always goes at once, so
// that it stops a running program whatever waits. Sends that stand for
// something the user did (the turns, SendHexField, TermKeyDown) first check
// that something is at the other end (the port, the emulator application or
// the UDP peer); when nothing is, they send nothing and the user is told
// "Not connected..." once for the whole action. DoSendHexAsc, DoSendHex and
// SendData, which send at once piece by piece, say nothing.

#include "app/charexportreceiver.h"
#include "app/listingreceiver.h"
#include "app/receiverref.h"
#include "app/slotlistreceiver.h"
#include "app/terminallink.h"
#include "boardtext/rbtmodule.h"
#include "terminal/commandsequencer.h"
#include "terminal/cutline.h"
#include "terminal/notconnectednotice.h"
#include "terminal/receiveprocessor.h"
#include "terminal/sendpath.h"
#include "terminal/sendqueue.h"
#include "terminal/seriallink.h"
#include "terminal/terminalnavilink.h"
#include "terminal/terminalview.h"
#include "terminal/udpmirror.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class BoardSequence;

class TerminalCore : public TerminalLink {
    Q_OBJECT
public:
    static constexpr int kHidePauseMs = 20;       // after each byte of DoSendHide
    static constexpr int kHexBytePauseMs = 20;    // after each byte of the hex field
    static constexpr int kProgramPeriodMs = 200;  // after each chunk of DoSend
    static constexpr qsizetype kTextViewCutAbove = 20000;
    static constexpr qsizetype kTextViewKeep = 10000;
    static constexpr qsizetype kHexViewCutAbove = 40000;
    static constexpr qsizetype kHexViewKeep = 20000;

    explicit TerminalCore(QObject* parent = nullptr);

    SerialLink& MySerial() { return mSerial; }
    const SerialLink& MySerial() const { return mSerial; }
    SendPath& sendPath() { return mSendPath; }
    ReceiveProcessor& receiver() { return mReceiver; }
    TerminalView& textView() { return mTextView; }
    TerminalView& hexView() { return mHexView; }
    // The typing of the turn that runs.
    SendQueue& pieceQueue() { return mPieces; }
    // The board's turns, one at a time (busyChanged, the answer time-out).
    CommandSequencer& sequences() { return mSequences; }

    // Local echo (the "Echo" box): what is shown of sent bytes, never what is sent.
    void setLocalEcho(bool on);
    bool localEcho() const { return mSendPath.localEcho(); }
    // The screen monitor, set while it is open: the local echo of sent bytes
    // (every line end as LF), what goes to the board and the board's output
    // as it came reach it; a typed Esc emits escapeTyped before it is sent.
    void setMonitor(const MonitorFeed& feed) override;
    // The relay of the board's output to the emulator application (its link button).
    void setAppLink(bool on) { mAppLink = on; }
    // What of the board's output the relay passes on (all of it when unset):
    // the emulator's link leaves out the board's echo of what it relayed there.
    void setBoardRelayFilter(std::function<QByteArray(const QByteArray&)> filter)
    {
        mRelayFilter = std::move(filter);
    }
    bool monitorOpen() const { return mMonitorOpen; }
    // While the monitor is open: the board's insert key went out (insertTyped),
    // or its ESC (escapeTyped). Nothing while it is closed.
    void MonitorDoINS();
    void MonitorDoESC();
    // The terminal as the navigation panel's character buttons and keys use it.
    NaviTerminal* naviLink() override { return &mNaviLink; }

    // An upload (an IchigoLatte file, an IchigonQuest program image) starts
    // or ends: a connection that ends between the two leaves no line
    // Backspaces could take back, and the next one tells the user (CutLine).
    void BeginUpload(const QString& what) { mCutLine.beginUpload(what); }
    void EndUpload() { mCutLine.endUpload(); }

    // The MixJuice UDP mirror of every piece sent; false when it cannot bind.
    bool StartUdpMirror(quint16 localPort, const QString& remoteAddress, quint16 remotePort);
    void StopUdpMirror();
    bool UdpMirrorOn() const { return mUdpMirror.isOn(); }

    // Hands what the board (or the emulator application standing in for it)
    // sends, as it arrives, to watcher until owner is destroyed; nothing
    // while the board's output is being recorded.
    void WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher);

    // Whether a send reaches anything; when not, the user is told once.
    bool CheckCanSend();
    bool CanDeliver() const override { return mSendPath.canDeliver(); }

    // The single send path.
    void SendData(const QByteArray& bytes, SendRoute route = SendRoute::Default) override;
    // Sends raw at once; with local echo, display goes to the text view and
    // the hex of raw to the hex view first.
    void DoSendHexAsc(const QByteArray& raw, const QString& display);
    // The same without the text-view echo.
    void DoSendHex(const QByteArray& raw);
    // As DoSendHexAsc, but raw goes unchanged, line ends and all (SendRoute::Raw).
    void DoSendHexAscRaw(const QByteArray& raw, const QString& display);
    // Text character by character, each echoed, kPlainPauseMs after each:
    // keys, and the commands of the windows, in a turn of their own. A line
    // end goes as one piece, the send line end once. Text holding a
    // character the board would take for the end of the line being typed
    // (RbtModule::FirstLineEndInLine) is refused with a message naming the
    // line: nothing is sent, false. Lines of a program or of the user's text
    // are checked first (AcceptsLines).
    bool DoSendPlain(const QString& text);
    // Bytes one by one without echo, kHidePauseMs after each, in a turn of
    // their own; a line end (CR LF, CR or LF) goes as one piece, the send
    // line end once.
    bool DoSendHide(const QByteArray& bytes);
    // The pieces of one command (CommandPieces, PacedPieces) as a turn of the
    // board; false, with the notice, when nothing is at the other end:
    // nothing is queued.
    bool SendPieces(const QList<SendPiece>& pieces) override;
    // The same for a window (owner): the turn ends where it stands when the
    // window goes, or with StopSendsFor; ended hears whether all of it went.
    bool SendPiecesFor(QObject* owner, const QList<SendPiece>& pieces, std::function<void(bool done)> ended);
    // Stops the turns sent for owner: one that waits just goes, the one
    // under way stops where it stands, and closing goes after it, hidden.
    void StopSendsFor(const QObject* owner, const QByteArray& closing);
    // What stopping every send now would leave untyped, in the user's words
    // (the keys held for their turn named); empty when nothing is typed or
    // waits.
    QString UnsentWork() const;
    // Stops every send: those waiting just go, with the keys held for their
    // turn; the one under way stops where it stands, and when it cut a line
    // on a board of the type (1 IchigoJam BASIC, 2 IchigoLatte, 3
    // IchigonQuest), that line is closed as an editor's Stop closes it.
    void StopAllSends(int boardType);
    // Told when keys held for their turn could not go: the connection ended.
    static QString KeysNotSentMessage(const QString& keys);
    // A paced send of text (a program, the clipboard) to a board of the type
    // (1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest), in its turn: one
    // line or chunk of RbtModule::gSSize bytes a piece, kProgramPeriodMs
    // after each, echoed, each line on an empty line of the board
    // (PacedPieces::OnEmptyLines); to a program the board runs, as its keys.
    // Text whose lines the board would not store as typed is refused
    // (AcceptsLines).
    bool DoSend(const QString& text, int boardType);
    // Whether the board stores every line of text as it is typed
    // (RbtModule::FirstUntypableLine); if not, the user is told which line
    // and which code, and false. A tab in a string or a comment goes, and
    // the user hears that the board keeps two blanks for it; so does a
    // character the board has no code for, and the user hears what the
    // board gets for every such character (RbtModule::ChangedCharactersWarning).
    static bool AcceptsLines(const QString& text);
    // The bytes of an accepted hex-field text (HexField::Bytes) one by one,
    // each echoed, kHexBytePauseMs after each. false when there are none.
    bool SendHexField(const QString& fieldText);
    // A key typed into a view (KeyTranslation::TermKey): true when it was the
    // board's, so the view must not use it. Its echo, with local echo on,
    // goes into the views here; the view inserts nothing itself. A key whose
    // text the board would take as a line end is not sent, with a message.
    // It goes as the user's keys (TypeKeys).
    bool TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    // Keys the user pressed (in a view, on the key pad, the character
    // buttons, the screen monitor), with their echo when set (as a piece's):
    // at once while no turn types, or while the turn that runs waits for the
    // board to finish a program, whose keys they are then; else, and after
    // keys still held, in a turn of their own after those asked for before.
    // ESC alone goes at once, always.
    void TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo) override;
    QByteArray KeyBytes(int key, Qt::KeyboardModifiers modifiers, const QString& text) const override;

    // Command sequences, each a turn of the board, watching only what the
    // board sends from their start. Each checks first that something is at
    // the other end (else "Not connected..." and false, and nothing is
    // asked); the target hears of the result, or of the failure, if it
    // still lives then. Every wait ends (CommandSequencer's time-out).
    //
    // Fetches the slot's program ("0".."227", or "." for IchigoLatte's
    // program in memory) as the board type (1 IchigoJam BASIC, 2 IchigoLatte,
    // 3 IchigonQuest) says; false, and nothing sent, for another slot text or
    // board type.
    bool DoAcquireList(const QString& slot, int boardType, ReceiverRef<ListingReceiver> target);
    // Records the board's list of stored programs ("FILES0").
    bool GetRomList(ReceiverRef<SlotListReceiver> target);
    // Records the board's character patterns; the program in its memory stays.
    bool ExportCharData(ReceiverRef<CharExportReceiver> target);
    // Whether a turn is under way or waits.
    bool IsTyping() const;
    // How long ago the board (or the emulator application) last said something.
    qint64 msSinceBoardOutput() const;

    // The receive path, for output of the emulator application (the link's
    // own output arrives by itself); the running command sequence reads it too.
    void SetReceiveData(const QByteArray& bytes, ReceiveSource source);
    void ClearViews();
    // A line of the terminal's own in the text view (never sent, never read
    // as the board's answer), below whatever the view shows.
    void AddNote(const QString& note);

private:
    // found.line < 0; else the user is told why the line is not sent.
    static bool Accepts(const RbtModule::CodeInLine& found);
    void receiveFromLink(const QByteArray& bytes);
    bool runInTurn(BoardSequence* sequence);
    // The keys held for their turns, as their echo shows them.
    QString heldKeysText() const;
    void sendPiece(const SendPiece& piece);

    SerialLink mSerial;
    SendPath mSendPath{mSerial};
    TerminalView mTextView{kTextViewCutAbove, kTextViewKeep};
    TerminalView mHexView{kHexViewCutAbove, kHexViewKeep};
    ReceiveProcessor mReceiver{mTextView, mHexView};
    SendQueue mPieces;
    CommandSequencer mSequences;
    NotConnectedNotice mNotice;
    CutLine mCutLine{mSerial,
                     [this](const QByteArray& bytes) { mSendPath.SendAhead(bytes, kHidePauseMs, SendRoute::SerialOnly); },
                     [this](const QString& note) { AddNote(note); }};
    UdpMirror mUdpMirror;
    TerminalNaviLink mNaviLink{*this};
    struct Watcher {
        QPointer<QObject> owner;
        std::function<void(const QByteArray&)> watch;
    };
    QList<Watcher> mWatchers;
    // The user's keys waiting for their turns, the last of which later keys
    // join while nothing was asked for after it.
    QList<std::shared_ptr<QList<SendPiece>>> mHeldKeys;
    QPointer<BoardSequence> mHeldTurn;
    bool mTypingForTurn = false;  // a step of the turn under way runs
    std::function<QByteArray(const QByteArray&)> mRelayFilter;
    bool mMonitorOpen = false;
    bool mAppLink = false;
    QElapsedTimer mBoardOutput;  // since the board last said something
};
