#pragma once
// Small services of the serial link: hex views of the traffic, the bytes of
// typed characters, the readable echo of board codes and the send chunk length.

#include <QByteArray>
#include <QString>

namespace RbtModule {

constexpr int kDefaultSendChunkLength = 9;

// The most bytes one tick of paced sending takes; the preferences keep it
// (at least 1) and set it at start-up.
extern int gSSize;

// Two upper-case hex digits for every byte, nothing between them ("010AFF").
QString StrToHex(const QByteArray& bytes);

// Upper-case hex digits of value, no leading zeros, padded with "0" at the
// front to at least 2 * count digits. With reverse the digits are cut into
// pairs from the left (a last single digit is a pair of its own) and the pairs
// written last first, so the lowest byte comes first. A negative value is
// written as its 64-bit two's complement.
QString ValToHex(qint64 value, int count, bool reverse);

// The serial bytes the board expects for typed or display text, one board code
// per character: ASCII as itself, full-width forms and kana folded to their
// board codes (a voiced kana gives two), display glyphs and half-width kana as
// their codes. A character the fold keeps but no board code stands for
// (U+00A0..U+00DF other than the yen sign) becomes "?"; one the fold drops
// (ideographs, emoji) gives nothing.
QByteArray MakeSendData(const QString& text);

// The readable echo of one board code: full-width yen, punctuation and kana
// for 160..223, the character for 32..127, LF for 10, the display glyph for
// any other code 0..255; empty for a value that is no board code.
QString HexToZenKana(int code);

// The readable echo of the bytes that MakeSendData(text) sends.
QString HexToZenKana(const QString& text);

// What the next tick of paced sending takes from the pending bytes: up to and
// including the first LF when it lies within the first chunkLength bytes,
// otherwise the first chunkLength bytes (at least one byte).
QByteArray NextSendChunk(const QByteArray& pending, int chunkLength = gSSize);

} // namespace RbtModule
