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
// In code, the codes that move the board's cursor or edit its screen print
// nothing there, and show nothing here either: the arrows, Home, End, page
// up and down, the clear after the cursor, Backspace, the line delete and
// split, insert and kana, ESC, and LOCATE with the place that follows it,
// also where that comes with the next read. A board that echoes what it is
// typed echoes those that bring its cursor to an empty row before each line
// Halvick types.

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
    // The display text without the screen's codes that stand in code.
    void leaveOutScreenCodes(QString& display);

    QByteArray mHeldClearStart;  // a 19 that ended the last read
    QByteArray mLine;            // the line so far, or a short stand-in for it
    int mLocatePlaces = 0;       // the codes of a LOCATE's place still to come
};
