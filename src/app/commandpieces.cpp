/*
 * Turns text or bytes into lists of SendPiece and sends nothing itself. Line ends are first
 * reduced to single LFs, then each character or byte becomes a piece of its own with its pause
 * and, unless hidden, its echo. The line-wise builders share OnEmptyLines, which puts a board step
 * before the pieces of each line. The order of a list is the order of the command, so a caller
 * must keep it when joining lists.
 */
#include "app/commandpieces.h"

#include "boardtext/boardbreak.h"
#include "boardtext/rbtmodule.h"

namespace CommandPieces {
namespace {

// CR LF has to be replaced before the lone CR: "A\r\nB" becomes "A\nB", while the other order
// would give "A\n\nB", an extra line end.
QString OneLineEnd(const QString& text)
{
    QString lines = text;
    return lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QByteArray OneLineEnd(const QByteArray& bytes)
{
    QByteArray lines = bytes;
    return lines.replace("\r\n", "\n").replace('\r', '\n');
}

} // namespace

QList<SendPiece> Typed(const QString& text, int pauseMs)
{
    QList<SendPiece> pieces;
    const auto type = [&pieces, pauseMs](QChar ch) {
        const QString one(ch);
        const QByteArray bytes = RbtModule::MakeSendData(one);
        // Nothing is queued for a character without a board code, not even its pause.
        if (!bytes.isEmpty())
            pieces.append({bytes, RbtModule::HexToZenKana(one), pauseMs, {}});
    };
    const QString lines = OneLineEnd(text);
    const QList<QStringView> parts = QStringView(lines).split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // The line is converted whole to look for a line end code inside it; skipping here also
        // passes over the LF below.
        if (RbtModule::LineEndCodeIn(RbtModule::MakeSendData(parts[i].toString())) != 0)
            continue;
        for (const QChar ch : parts[i])
            type(ch);
        // The part after the last LF gets no line end: "A\nB" types A, LF, B, and "A\n" splits
        // into "A" and "", so it types A, LF.
        if (i + 1 < parts.size())
            type(u'\n');
    }
    return pieces;
}

QList<SendPiece> TypedBytes(const QByteArray& bytes, int pauseMs)
{
    QList<SendPiece> pieces;
    for (const char b : OneLineEnd(bytes))
        pieces.append({QByteArray(1, b), RbtModule::HexToZenKana(uchar(b)), pauseMs, {}});
    return pieces;
}

QList<SendPiece> Hidden(const QByteArray& bytes, int pauseMs)
{
    QList<SendPiece> pieces;
    for (const char b : OneLineEnd(bytes))
        pieces.append({QByteArray(1, b), std::nullopt, pauseMs, {}});
    return pieces;
}

SendPiece EmptyLine(int boardType, qsizetype line)
{
    SendPiece piece;
    piece.boardStep = BoardStep{BoardStep::Kind::EmptyLine, boardType, line, {}};
    return piece;
}

SendPiece Stopped()
{
    SendPiece piece;
    piece.boardStep = BoardStep{BoardStep::Kind::Stopped};
    return piece;
}

QList<SendPiece> BreakIn(int pauseMs)
{
    // Stopped must come last, since the wait only makes sense once the break bytes are out.
    return Hidden(BoardBreak::kBreak, pauseMs) << Stopped();
}

QList<SendPiece> OnEmptyLines(const QList<QByteArray>& lines, int boardType,
                              const std::function<QList<SendPiece>(qsizetype index)>& typeLine,
                              const QList<qsizetype>& lineNumbers, const WaitNotice& waits)
{
    QList<SendPiece> pieces;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SendPiece step = EmptyLine(boardType, i < lineNumbers.size() ? lineNumbers[i] : i + 1);
        step.boardStep->waits = waits;
        pieces.append(step);
        // typeLine runs here, while the list is built and not when it is sent, so callers may pass
        // lambdas that capture their locals by reference.
        pieces += typeLine(i);
    }
    return pieces;
}

QList<SendPiece> TypedOnEmptyLines(const QString& text, int pauseMs, int boardType)
{
    QStringList lines = OneLineEnd(text).split(u'\n');
    // split returns at least one part, so last() is valid even for empty text. That text gives one
    // empty part, which is removed, and the result is an empty list.
    const bool lastEnded = lines.last().isEmpty();
    if (lastEnded)
        lines.removeLast();
    QList<QByteArray> boardLines;
    for (const QString& line : std::as_const(lines))
        boardLines.append(RbtModule::MakeSendData(line));
    const qsizetype count = lines.size();
    return OnEmptyLines(
        boardLines, boardType,
        [&lines, pauseMs, lastEnded, count](qsizetype i) {
            return Typed(i + 1 < count || lastEnded ? lines[i] + u'\n' : lines[i], pauseMs);
        });
}

namespace {

// The lines of bytes (every line end one LF) each typed by type, given the
// line with its line end, on an empty line of the board of boardType.
QList<SendPiece> BytesOnEmptyLines(const QByteArray& bytes, int boardType,
                                   const std::function<QList<SendPiece>(const QByteArray& line)>& type)
{
    // Splitting after the line ends are unified keeps a CR out of the lines; the rest follows
    // TypedBytesOnEmptyLines' text counterpart, on bytes.
    QList<QByteArray> lines = OneLineEnd(bytes).split('\n');
    const bool lastEnded = lines.last().isEmpty();
    if (lastEnded)
        lines.removeLast();
    const qsizetype count = lines.size();
    return OnEmptyLines(
        lines, boardType,
        [&lines, &type, lastEnded, count](qsizetype i) {
            return type(i + 1 < count || lastEnded ? lines[i] + '\n' : lines[i]);
        });
}

} // namespace

QList<SendPiece> TypedBytesOnEmptyLines(const QByteArray& bytes, int pauseMs, int boardType)
{
    return BytesOnEmptyLines(bytes, boardType, [pauseMs](const QByteArray& line) { return TypedBytes(line, pauseMs); });
}

QList<SendPiece> HiddenOnEmptyLines(const QByteArray& bytes, int pauseMs, int boardType)
{
    return BytesOnEmptyLines(bytes, boardType, [pauseMs](const QByteArray& line) { return Hidden(line, pauseMs); });
}

SendPiece Step(std::function<void()> action, int pauseMs)
{
    return {QByteArray(), std::nullopt, pauseMs, std::move(action)};
}

void RunActions(const QList<SendPiece>& pieces)
{
    // Bytes, echoes, pauses and board steps are passed over, and the actions run at once, before
    // this returns.
    for (const SendPiece& piece : pieces) {
        if (piece.action)
            piece.action();
    }
}

} // namespace CommandPieces
