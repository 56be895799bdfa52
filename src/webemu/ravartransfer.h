#pragma once
// The paced send of the page's program to the board (its chunks are those of
// RbtModule::NextSendChunk): the terminal's echo and the progress shown.

#include <QByteArray>
#include <QString>

namespace RAVarTransfer {

// The terminal's echo of a chunk: an LF as lineEnd, a space as itself, every
// other byte as its display glyph (code + 256).
QString ChunkDisplay(const QByteArray& chunk, const QString& lineEnd);

// "57%": the part sent, rounded down, of total (0% of nothing).
QString Percent(qint64 sent, qint64 total);

} // namespace RAVarTransfer
