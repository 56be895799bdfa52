#include "app/pacedpieces.h"

#include "boardtext/ijpktables.h"
#include "boardtext/rbtmodule.h"

namespace PacedPieces {
namespace {

// The chunks of the bytes from `from` to `to`, counting the bytes gone from `from`.
QList<SendPiece> ChunksOf(const QByteArray& bytes, qsizetype from, qsizetype to, int periodMs, int chunkLength,
                          const Progress& progress)
{
    const int length = chunkLength < 1 ? kFallbackChunkLength : chunkLength;
    QList<SendPiece> pieces;
    for (qsizetype at = from; at < to;) {
        // The chunk lies within the next chunk length of bytes: only those are looked at.
        const QByteArray chunk = RbtModule::NextSendChunk(bytes.mid(at, qMin<qsizetype>(length, to - at)), length);
        at += chunk.size();
        SendPiece piece{chunk, EchoOf(chunk), periodMs};
        if (progress)
            piece.action = [progress, at] { progress(at); };
        pieces.append(piece);
    }
    return pieces;
}

} // namespace

Program ProgramOf(const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    Program program;
    qsizetype number = 0;
    for (const QStringView line : QStringView(lines).split(u'\n')) {
        ++number;
        // Blank lines are judged after the conversion: a line of characters
        // the board has no code for becomes empty and is left out as well.
        const QByteArray converted = RbtModule::MakeSendData(line.toString());
        if (!converted.isEmpty() && RbtModule::LineEndCodeIn(converted) == 0) {
            program.bytes.append(converted).append('\n');
            program.lineNumbers.append(number);
        }
    }
    return program;
}

QByteArray ProgramBytes(const QString& text)
{
    return ProgramOf(text).bytes;
}

QString EchoOf(const QByteArray& chunk)
{
    QString echo;
    echo.reserve(chunk.size());
    for (const char b : chunk) {
        const auto code = uchar(b);
        echo.append(code == ' ' || code == '\n' ? QChar(code) : QChar(IJPKModule::kDisplayGlyphBase + code));
    }
    return echo;
}

QList<SendPiece> Chunks(const QByteArray& bytes, int periodMs, int chunkLength, const Progress& progress)
{
    return ChunksOf(bytes, 0, bytes.size(), periodMs, chunkLength, progress);
}

QList<SendPiece> OnEmptyLines(const Program& program, int periodMs, int chunkLength, int boardType,
                              const Progress& progress, const CommandPieces::WaitNotice& waits)
{
    const QByteArray& bytes = program.bytes;
    QList<QByteArray> lines;
    QList<qsizetype> starts;
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.indexOf('\n', at);
        const bool ended = end >= 0;
        end = ended ? end : bytes.size();
        starts.append(at);
        lines.append(bytes.sliced(at, end - at));
        at = ended ? end + 1 : end;
    }
    starts.append(bytes.size());
    return CommandPieces::OnEmptyLines(
        lines, boardType,
        [&](qsizetype i) { return ChunksOf(bytes, starts[i], starts[i + 1], periodMs, chunkLength, progress); },
        program.lineNumbers, waits);
}

} // namespace PacedPieces
