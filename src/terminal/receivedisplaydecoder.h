#pragma once
// The display text of what the board sends, read by read. The board's
// clear-screen pair (codes 19 12) is left out, also when a read ends between
// the two: a 19 that ends a read is held until the next read shows whether a
// 12 follows, or until it is released (nothing more came in time); the rest
// goes through the board-text conversions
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
    // A 19 that ended the last read waits for the next.
    bool holdsClearStart() const { return !mHeldClearStart.isEmpty(); }
    // The display text of the waiting 19, which no 12 will pair now; empty
    // when none waits.
    QString releaseClearStart();

private:
    // The display text of bytes that continue the carried line.
    QString continueLine(const QByteArray& bytes);
    // mLine cut to a few bytes that leave the conversion in the same place.
    void shortenLine();

    QByteArray mHeldClearStart;  // a 19 that ended the last read
    QByteArray mLine;            // the line so far, or a short stand-in for it
};
