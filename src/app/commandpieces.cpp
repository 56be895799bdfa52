#include "app/commandpieces.h"

#include "boardtext/boardnumber.h"
#include "boardtext/rbtmodule.h"

namespace CommandPieces {
namespace {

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

// Whether the board, given the line (board bytes) at its prompt, runs it.
bool RunsAsCommand(QByteArrayView line)
{
    return !line.isEmpty() && !IJPKModule::ReadTypedLineNumber(QString::fromLatin1(line));
}

// The lines of text (every line end one LF) typed by typeLine, with
// emptyLine where LineStartsToEmpty puts it; boardLine gives a line's bytes.
template<typename Lines, typename TypeLine, typename BoardLine>
QList<SendPiece> OnEmptyLines(const Lines& text, const SendPiece& emptyLine, TypeLine typeLine, BoardLine boardLine)
{
    QList<SendPiece> pieces;
    const auto lines = text.split('\n');
    bool empty = true;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool last = i + 1 == lines.size();
        if (last && lines[i].isEmpty())
            break;
        if (empty)
            pieces.append(emptyLine);
        pieces += typeLine(last ? lines[i] : lines[i] + '\n');
        empty = RunsAsCommand(boardLine(lines[i]));
    }
    return pieces;
}

} // namespace

QList<SendPiece> Typed(const QString& text, int pauseMs)
{
    QList<SendPiece> pieces;
    const auto type = [&pieces, pauseMs](QChar ch) {
        const QString one(ch);
        const QByteArray bytes = RbtModule::MakeSendData(one);
        if (!bytes.isEmpty())
            pieces.append({bytes, RbtModule::HexToZenKana(one), pauseMs, {}});
    };
    const QString lines = OneLineEnd(text);
    const QList<QStringView> parts = QStringView(lines).split(u'\n');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (RbtModule::LineEndCodeIn(RbtModule::MakeSendData(parts[i].toString())) != 0)
            continue;
        for (const QChar ch : parts[i])
            type(ch);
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

QList<SendPiece> TypedOnEmptyLines(const QString& text, int pauseMs, const SendPiece& emptyLine)
{
    return OnEmptyLines(
        OneLineEnd(text), emptyLine, [pauseMs](const QString& line) { return Typed(line, pauseMs); },
        [](const QString& line) { return RbtModule::MakeSendData(line); });
}

QList<SendPiece> TypedBytesOnEmptyLines(const QByteArray& bytes, int pauseMs, const SendPiece& emptyLine)
{
    return OnEmptyLines(
        OneLineEnd(bytes), emptyLine, [pauseMs](const QByteArray& line) { return TypedBytes(line, pauseMs); },
        [](const QByteArray& line) { return line; });
}

QList<qsizetype> LineStartsToEmpty(const QByteArray& lines)
{
    QList<qsizetype> starts{0};
    for (qsizetype at = 0; at < lines.size();) {
        qsizetype end = lines.indexOf('\n', at);
        end = end < 0 ? lines.size() : end + 1;
        if (end < lines.size() && RunsAsCommand(QByteArrayView(lines).sliced(at, end - at).chopped(1)))
            starts.append(end);
        at = end;
    }
    return starts;
}

SendPiece Step(std::function<void()> action, int pauseMs)
{
    return {QByteArray(), std::nullopt, pauseMs, std::move(action)};
}

void RunActions(const QList<SendPiece>& pieces)
{
    for (const SendPiece& piece : pieces) {
        if (piece.action)
            piece.action();
    }
}

} // namespace CommandPieces
