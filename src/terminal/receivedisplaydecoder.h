#pragma once
// The display text of what the board sends, read by read. The board's
// clear-screen pair (codes 19 12) is left out, also when a read ends between
// the two; the rest goes through the board-text conversions
// (IJPKModule::ASCIItoIJPK, then U16toU8), which show a control code as its
// glyph inside a string or comment and as itself in code. A line whose string
// or comment runs on into the next read keeps its place: the decoder carries
// the line so far from one read to the next.

#include <QByteArray>
#include <QString>

class ReceiveDisplayDecoder {
public:
    // The display text of the next read, whose line ends are already LF.
    QString decode(const QByteArray& normalised);

private:
    // mLine cut to a few bytes that leave the conversion in the same place.
    void shortenLine();

    QByteArray mHeldClearStart;  // a 19 that ended the last read
    QByteArray mLine;            // the line so far, or a short stand-in for it
};
