#include "terminal/terminalcore.h"

#include "app/commandpieces.h"
#include "app/pacedpieces.h"
#include "boardtext/boardbreak.h"
#include "boardtext/programimage.h"
#include "boardtext/rbtmodule.h"
#include "services/appmodule.h"
#include "services/messageservice.h"
#include "terminal/boardrecording.h"
#include "terminal/boardsequence.h"
#include "terminal/hexfield.h"
#include "terminal/keytranslation.h"
#include "terminal/listingacquisition.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <limits>

namespace {

// What the text view shows of a typed key: its characters, the line end as
// LF; control codes (Backspace, arrows) show nothing there.
QString KeyEcho(const QByteArray& bytes)
{
    if (bytes == AppModule::gRTR)
        return QStringLiteral("\n");
    QString echo;
    for (const char b : bytes) {
        const auto code = uchar(b);
        if (code >= 32 && code != 127)
            echo.append(RbtModule::HexToZenKana(code));
    }
    return echo;
}

// Keys as the user is shown them in a message: what their echo shows, a
// line end as the Return sign.
QString ShownKeys(const SendPiece& keys)
{
    QString shown = keys.echo.value_or(QString());
    shown.replace(u'\n', u'\u23ce');
    return shown;
}

} // namespace

TerminalCore::TerminalCore(QObject* parent) : TerminalLink(parent)
{
    connect(&mSerial, &SerialLink::received, this, &TerminalCore::receiveFromLink);
    connect(&mPieces, &SendQueue::pieceDue, this, &TerminalCore::sendPiece);
    mPieces.stopWhenClosed(mSerial);
    connect(&mSerial, &SerialLink::stateChanged, this, [this](SerialLink::State state) {
        if (state == SerialLink::State::Open)
            mSendPath.forgetPortBoard();
        mCutLine.linkChanged();
    });
}

void TerminalCore::setLocalEcho(bool on)
{
    mSendPath.setLocalEcho(on);
}

void TerminalCore::setMonitor(const MonitorFeed& feed)
{
    mMonitorOpen = bool(feed);
    mSendPath.setMonitorSink(feed);
    if (feed)
        mReceiver.setMonitorFeed([feed](const QByteArray& bytes) { feed(MonitorBytes::Received, bytes); });
    else
        mReceiver.setMonitorFeed({});
}

bool TerminalCore::CheckCanSend()
{
    if (mSendPath.canDeliver())
        return true;
    mNotice.raise();
    return false;
}

void TerminalCore::SendData(const QByteArray& bytes, SendRoute route)
{
    mSendPath.SendData(bytes, route);
}

void TerminalCore::DoSendHexAsc(const QByteArray& raw, const QString& display)
{
    if (localEcho())
        mTextView.append(display);
    DoSendHex(raw);
}

void TerminalCore::DoSendHex(const QByteArray& raw)
{
    if (localEcho())
        mHexView.append(RbtModule::StrToHex(raw));
    SendData(raw);
}

void TerminalCore::DoSendHexAscRaw(const QByteArray& raw, const QString& display)
{
    if (localEcho()) {
        mTextView.append(display);
        mHexView.append(RbtModule::StrToHex(raw));
    }
    SendData(raw, SendRoute::Raw);
}

bool TerminalCore::DoSendPlain(const QString& text)
{
    if (!Accepts(RbtModule::FirstLineEndInLine(text)))
        return false;
    return SendPieces(CommandPieces::Typed(text, kPlainPauseMs));
}

bool TerminalCore::AcceptsLines(const QString& text)
{
    if (!Accepts(RbtModule::FirstUntypableLine(text)))
        return false;
    if (const qsizetype line = RbtModule::FirstLineWithTabInString(text); line >= 0)
        AppModule::Message(RbtModule::TabAsBlanksWarning(line));
    if (const QString warning = RbtModule::ChangedCharactersWarning(text); !warning.isEmpty())
        AppModule::Message(warning);
    return true;
}

bool TerminalCore::Accepts(const RbtModule::CodeInLine& found)
{
    if (found.line < 0)
        return true;
    AppModule::Message(RbtModule::UntypableLineRefusal(found));
    return false;
}

bool TerminalCore::DoSendHide(const QByteArray& bytes)
{
    return SendPieces(CommandPieces::Hidden(bytes, kHidePauseMs));
}

bool TerminalCore::SendPieces(const QList<SendPiece>& pieces)
{
    return SendPiecesFor(nullptr, pieces, {});
}

bool TerminalCore::SendPiecesFor(QObject* owner, const QList<SendPiece>& pieces, std::function<void(bool done)> ended)
{
    auto* sequence = new BoardSequence(*this);
    sequence->typePieces(pieces).ownedBy(owner).atEnd(std::move(ended));
    return runInTurn(sequence);
}

void TerminalCore::StopSendsFor(const QObject* owner, const QByteArray& closing)
{
    mSequences.stopTurnsOf(owner, closing);
}

bool TerminalCore::DoSend(const QString& text, int boardType)
{
    if (!AcceptsLines(text) || !CheckCanSend())
        return false;
    // A line longer than the board takes as typed is still sent (the user may
    // mean it), but the user hears first that the board will answer "Too long".
    // The line is counted in the text as given, blank lines included.
    if (const qsizetype line = IJPKModule::FirstLineTooLongToType(RbtModule::MakeTypedData(text)); line >= 0)
        AppModule::Message(IJPKModule::TooLongToTypeWarning(line));
    return SendPieces(PacedPieces::OnEmptyLines(PacedPieces::ProgramOf(text), kProgramPeriodMs, RbtModule::gSSize,
                                                boardType));
}

bool TerminalCore::SendHexField(const QString& fieldText)
{
    const QByteArray bytes = HexField::Bytes(fieldText);
    if (bytes.isEmpty() || !CheckCanSend())
        return false;
    QList<SendPiece> pieces;
    for (const char b : bytes) {
        // The bytes go as they are, whatever text they might spell; CR and LF
        // go as the send line end, like every line end.
        const QString echo = b == '\r' || b == '\n' ? QStringLiteral("\n") : RbtModule::HexToZenKana(uchar(b));
        pieces.append({QByteArray(1, b), echo, kHexBytePauseMs});
    }
    return SendPieces(pieces);
}

bool TerminalCore::TermKeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const std::optional<KeyTranslation::BoardKey> boardKey =
        KeyTranslation::TermKey(key, modifiers, text, AppModule::gRTR);
    if (!boardKey)
        return false;
    if (boardKey->refusedCode != 0) {
        AppModule::Message(RbtModule::LineEndKeyRefusal(boardKey->refusedCode));
        return true;
    }
    if (boardKey->bytes.isEmpty() || !CheckCanSend())
        return true;
    if (boardKey->bytes == "\x1b")
        MonitorDoESC();
    TypeKeys(boardKey->bytes, boardKey->echo ? std::optional<QString>(KeyEcho(boardKey->bytes)) : std::nullopt);
    return true;
}

void TerminalCore::TypeKeys(const QByteArray& bytes, const std::optional<QString>& echo)
{
    if (bytes.isEmpty())
        return;
    const SendPiece keys{bytes, echo};
    // Keys go at once when nothing is typed or asked for before them, or
    // when the turn that runs waits for a program, which may read them (not
    // for a command, which would leave them to the line the turn types
    // next): the turns waiting behind it wait for that program too, which
    // may need the keys to end. Keys typed before them and still held go
    // first.
    const bool keysHeld = mHeldTurn && !mHeldTurn->hasStarted();
    const bool waitsForProgram = mSequences.waitsForBoard() && !keysHeld && mSendPath.runsAProgram();
    if (bytes == BoardBreak::kEscape || mTypingForTurn || !mSequences.isBusy() || waitsForProgram) {
        sendPiece(keys);
        return;
    }
    // Keys held for their turn keep their order: later keys join them, unless
    // something was asked for after them, which goes first.
    if (!mHeldTurn || mHeldTurn->hasStarted() || !mSequences.isLastWaiting(mHeldTurn)) {
        auto heldKeys = std::make_shared<QList<SendPiece>>();
        auto* sequence = new BoardSequence(*this);
        sequence->typePieces({CommandPieces::Step(
            [this, heldKeys] {
                for (const SendPiece& piece : std::exchange(*heldKeys, {}))
                    sendPiece(piece);
            },
            0)});
        // Keys that cannot go any more (the connection ended) are named.
        sequence->atEnd([heldKeys](bool done) {
            QString text;
            for (const SendPiece& piece : std::exchange(*heldKeys, {}))
                text += ShownKeys(piece);
            if (!done && !text.isEmpty())
                AppModule::Message(KeysNotSentMessage(text));
        });
        mHeldKeys.removeIf([](const std::shared_ptr<QList<SendPiece>>& keys) { return keys->isEmpty(); });
        mHeldKeys.append(heldKeys);
        mHeldTurn = sequence;
        mSequences.enqueue(sequence);
    }
    mHeldKeys.back()->append(keys);
}

QString TerminalCore::KeysNotSentMessage(const QString& keys)
{
    return QCoreApplication::translate("TerminalCore",
                                       "The keys typed while Halvick was typing to the board did not go: the "
                                       "connection to the board ended first. They were: \u201c%1\u201d")
        .arg(keys);
}

QString TerminalCore::heldKeysText() const
{
    QString text;
    for (const std::shared_ptr<QList<SendPiece>>& keys : mHeldKeys) {
        for (const SendPiece& piece : std::as_const(*keys))
            text += ShownKeys(piece);
    }
    return text;
}

QString TerminalCore::UnsentWork() const
{
    if (!IsTyping())
        return {};
    QString work = QCoreApplication::translate(
        "TerminalCore",
        "Halvick is still typing to the board. Quitting stops it where it stands: a line it has typed only in "
        "part is deleted on the board, and the rest is not typed.");
    if (const QString keys = heldKeysText(); !keys.isEmpty())
        work += u' '
                + QCoreApplication::translate("TerminalCore", "The keys you typed meanwhile do not go either: \u201c%1\u201d")
                      .arg(keys);
    return work;
}

void TerminalCore::StopAllSends(int boardType)
{
    for (const std::shared_ptr<QList<SendPiece>>& keys : std::as_const(mHeldKeys))
        keys->clear();
    mSequences.stopAll(mSendPath.cutLineClosing(boardType));
}

QByteArray TerminalCore::KeyBytes(int key, Qt::KeyboardModifiers modifiers, const QString& text) const
{
    const std::optional<KeyTranslation::BoardKey> boardKey =
        KeyTranslation::TermKey(key, modifiers, text, AppModule::gRTR);
    return boardKey ? boardKey->bytes : QByteArray();
}

bool TerminalCore::DoAcquireList(const QString& slot, int boardType, ReceiverRef<ListingReceiver> target)
{
    BoardSequence* sequence = ListingAcquisition::NewSequence(*this, slot, boardType, target);
    return sequence && runInTurn(sequence);
}

bool TerminalCore::GetRomList(ReceiverRef<SlotListReceiver> target)
{
    return runInTurn(BoardRecording::NewRomListSequence(*this, target));
}

bool TerminalCore::ExportCharData(ReceiverRef<CharExportReceiver> target)
{
    return runInTurn(BoardRecording::NewCharExportSequence(*this, target));
}

bool TerminalCore::IsTyping() const
{
    return mSequences.isBusy() || !mPieces.isIdle();
}

qint64 TerminalCore::msSinceBoardOutput() const
{
    return mBoardOutput.isValid() ? mBoardOutput.elapsed() : std::numeric_limits<qint64>::max();
}

bool TerminalCore::runInTurn(BoardSequence* sequence)
{
    if (!CheckCanSend()) {
        delete sequence;
        return false;
    }
    mSequences.enqueue(sequence);
    return true;
}

void TerminalCore::SetReceiveData(const QByteArray& bytes, ReceiveSource source)
{
    if (!bytes.isEmpty())
        mBoardOutput.start();
    const bool recording = mReceiver.isRecording();
    mReceiver.SetReceiveData(bytes, source);
    // Whether the board is back at its prompt is known before the turn that
    // runs looks.
    mSendPath.boardSaid(bytes, source == ReceiveSource::Emulator);
    mSequences.boardSent(bytes);
    if (recording || bytes.isEmpty())
        return;
    // A watcher may run the event loop, or add or end watchers.
    const QList<Watcher> watchers = mWatchers;
    for (const Watcher& watcher : watchers) {
        if (watcher.owner)
            watcher.watch(bytes);
    }
    mWatchers.removeIf([](const Watcher& watcher) { return watcher.owner.isNull(); });
}

void TerminalCore::WatchBoardOutput(QObject* owner, std::function<void(const QByteArray&)> watcher)
{
    if (owner && watcher)
        mWatchers.append({QPointer<QObject>(owner), std::move(watcher)});
}

void TerminalCore::MonitorDoINS()
{
    if (mMonitorOpen)
        emit insertTyped();
}

void TerminalCore::MonitorDoESC()
{
    if (mMonitorOpen)
        emit escapeTyped();
}

bool TerminalCore::StartUdpMirror(quint16 localPort, const QString& remoteAddress, quint16 remotePort)
{
    if (!mUdpMirror.start(localPort, remoteAddress, remotePort)) {
        mSendPath.setDatagramSink({});
        return false;
    }
    mSendPath.setDatagramSink([this](const QByteArray& bytes) { mUdpMirror.send(bytes); });
    return true;
}

void TerminalCore::StopUdpMirror()
{
    mUdpMirror.stop();
    mSendPath.setDatagramSink({});
}

void TerminalCore::ClearViews()
{
    mTextView.clear();
    mHexView.clear();
}

void TerminalCore::AddNote(const QString& note)
{
    const QString& shown = mTextView.text();
    const bool lineStarts = shown.isEmpty() || shown.endsWith(u'\n');
    mTextView.append((lineStarts ? QString() : QStringLiteral("\n")) + note + u'\n');
}

void TerminalCore::receiveFromLink(const QByteArray& bytes)
{
    if (mAppLink) {
        const QByteArray relayed = mRelayFilter ? mRelayFilter(bytes) : bytes;
        if (!relayed.isEmpty())
            SendData(relayed, SendRoute::EmulatorOnly);
    }
    SetReceiveData(bytes, ReceiveSource::Board);
}

void TerminalCore::sendPiece(const SendPiece& piece)
{
    if (piece.action) {
        // Keys a turn's own step types are that turn's: they go at once.
        const QScopedValueRollback inTurn(mTypingForTurn, true);
        piece.action();
    }
    if (piece.bytes.isEmpty())
        return;
    if (piece.route == SendRoute::Raw)
        DoSendHexAscRaw(piece.bytes, piece.echo.value_or(QString()));
    else if (piece.echo)
        DoSendHexAsc(piece.bytes, *piece.echo);
    else
        SendData(piece.bytes);
}
