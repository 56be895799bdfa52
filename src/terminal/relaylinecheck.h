#pragma once
// What of one side's output the link between the board and the emulator
// application may type into the other side. The other side takes the output
// as typed, so a program line (one where a number as the board reads one,
// "10", "1 0", "#A", "`1010", begins a statement: at the line's start after
// blanks, tabs and colons, or after a colon, THEN or ELSE, StatementStarts)
// is held from that number until its line end and passed on whole only when
// the other side's line editor keeps every code of it, a tab as its two
// blanks (TypedCodes); else none of it goes, and it is told as refused. What
// went before the number ("?1:" of "?1:10 ?2") has gone as it came: then the
// line end still goes, which closes it on the other side.
// Output of any other kind (answers, keys) passes as it comes. A line held
// past kLongestHeld bytes is longer than any a board takes typed (it answers
// "Too long" and keeps nothing): it passes then as it comes, up to its first
// code the line editor acts on, from where the rest of it is refused but its
// line end, which closes it on the other side.

#include "boardtext/statementstart.h"

#include <QByteArray>
#include <QList>

class RelayLineCheck {
public:
    static constexpr int kLongestHeld = 256;

    struct Refused {
        QByteArray number;  // the line's number, as it is typed (a tab as two blanks)
        int code = 0;       // the first code of it the line editor acts on
    };

    // bytes: output with every line end made LF. Returns what goes on now.
    QByteArray pass(const QByteArray& bytes);
    // The lines refused since the last call, in order.
    QList<Refused> takeRefused();
    // A new link: no line under way.
    void reset();

private:
    enum class State {
        Open,      // no program line yet; blanks and colons where a statement begins held
        Holding,   // a line that may be a program line held from its number
        Long,      // a program line too long to hold, passing while kept
        Dropping,  // a refused program line, up to its line end
    };

    // A byte of a line too long to hold: what of it goes.
    QByteArray passLong(char byte);
    // The rest of the line under way is refused for code.
    void dropRest(int code, bool closeLine);
    // The line end has been read.
    void newLine();

    State mState = State::Open;
    IJPKModule::StatementStarts mStatements;
    QByteArray mHeld;
    QByteArray mNumber;       // Long: the number of the line under way
    bool mLineWent = false;   // some of the line under way has gone
    bool mCloseLine = false;  // Dropping: the line end goes, for what went of the line
    QList<Refused> mRefused;
};
