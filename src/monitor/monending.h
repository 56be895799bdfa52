#pragma once
// A message shown on row 0 as the board's end of a command (BoardMessages),
// while the bytes after it may still show that it was a program's own, which
// the program printed above the screen, where the board shows nothing. The
// board echoes what it is typed only at its prompt, so an echo settles the
// message as the board's; the board's output after its message is only the
// program line it lists after an error in one; anything else the board
// sends is a program's, still running, and the message is taken back.

#include "monitor/monvram.h"

#include <QByteArray>

#include <optional>

class MonEnding {
public:
    // The message was shown over before, the grid as it stood; listing is the
    // start of the line the board lists after it ("10 "), empty when none.
    void Shown(const MonVram& before, const QByteArray& listing);
    bool Pending() const { return mBefore.has_value(); }
    // The next byte the board sent, or its echo: whether it shows that the
    // message was a program's. A CR tells nothing.
    bool TakesBack(quint8 code, bool echo);
    // The grid before the message, and what came after it: all of it
    // printed above the screen, when the message is taken back.
    const MonVram& Before() const { return *mBefore; }
    const QByteArray& After() const { return mAfter; }
    // The message stays, taken back or not.
    void Settle();

private:
    // What is still awaited of the message: nothing more, the start of the
    // line the board lists after it, or the rest of that line.
    enum class Listing { None, Start, Rest };

    std::optional<MonVram> mBefore;
    QByteArray mAfter;
    QByteArray mListingStart;
    Listing mListing = Listing::None;
};
