#pragma once
// One board as the program that types to it follows it: what it holds, what
// it runs, its screen, and how a line typed to it next starts (BoardReading),
// read two ways at once: taking the board to echo the keys it takes, as it
// does in its echo mode, and taking it to echo none, as in the firmware's
// default mode. What the board does with the keys it takes tells which it
// does (BoardEchoes::Evidence): an echo expected that does not come before
// its own output, or one that comes where none was expected. The reading the
// board bore out last is believed; the other starts again from it, so that
// it is ready should the board change its mode. A board not yet seen either
// way is taken to be in its default mode, where nothing waits for an echo.

#include "terminal/boardreading.h"

#include <QByteArray>

class BoardSide {
public:
    using LineStart = BoardReading::LineStart;

    // See BoardReading for each of these.
    void take(const QByteArray& entered);
    void boardSaid(const QByteArray& bytes);
    void forget();
    void lineEmptied();
    void stopped();
    void notRunning();
    // The board has said nothing for long: an echo it had still to send is
    // not coming, so it echoes nothing.
    void boardQuiet();

    BoardPrompt::State promptState() const { return believed().promptState(); }
    bool runsAProgram() const { return believed().runsAProgram(); }
    QByteArray shownLine() const { return believed().shownLine(); }
    LineStart lineStart(int boardType) const { return believed().lineStart(boardType); }
    QByteArray emptyRow() const { return believed().emptyRow(); }
    QByteArray cutLineClosing(int boardType) const { return believed().cutLineClosing(boardType); }
    const BoardScreen& screen() const { return believed().screen(); }

    // Whether the board is taken to echo what it takes.
    bool echoes() const { return mBelievesEcho; }

private:
    const BoardReading& believed() const { return mBelievesEcho ? mEchoing : mSilent; }
    // Believes the reading the board bore out, if it showed anything.
    void weighEvidence();

    BoardReading mSilent{false};
    BoardReading mEchoing{true};
    bool mBelievesEcho = false;
};
