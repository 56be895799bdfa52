#pragma once
// Paced sending of a program or any longer text, as the pieces of one turn:
// one line, or at most the send chunk length of bytes when the line is
// longer, a piece, each echoed and followed by the period, so that the board
// can keep up.

#include "app/commandpieces.h"
#include "app/sendpiece.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

namespace PacedPieces {

// The chunk length used when the one given is below 1.
inline constexpr int kFallbackChunkLength = 9;

// Told, as each piece goes, how many of the text's bytes have gone with it.
using Progress = std::function<void(qsizetype sentBytes)>;

// A text as it is sent: its serial bytes, and for each of their lines the
// number of that line in the text (counted from 1, blank lines included).
struct Program {
    QByteArray bytes;
    QList<qsizetype> lineNumbers;
};

// The serial bytes of a text for paced sending: every line end made LF,
// blank lines left out, exactly one LF at the end (none for a text with no
// line), each character through RbtModule::MakeSendData. A line holding a
// character of code 10 or 13 (RbtModule::FirstLineEndInLine) is left out
// whole, never cut where that code stands; senders refuse such text with
// RbtModule::UntypableLineRefusal before they start.
Program ProgramOf(const QString& text);
QByteArray ProgramBytes(const QString& text);
// The echo of one chunk: space and LF as themselves, every other code as
// its display glyph.
QString EchoOf(const QByteArray& chunk);

// The bytes (lines ended by LF) in chunks (RbtModule::NextSendChunk),
// periodMs after each.
QList<SendPiece> Chunks(const QByteArray& bytes, int periodMs, int chunkLength, const Progress& progress = {});
// The same with each line typed on an empty line of the board of boardType
// (CommandPieces::OnEmptyLines), each wait for the board told to waits.
QList<SendPiece> OnEmptyLines(const Program& program, int periodMs, int chunkLength, int boardType,
                              const Progress& progress = {}, const CommandPieces::WaitNotice& waits = {});

} // namespace PacedPieces
