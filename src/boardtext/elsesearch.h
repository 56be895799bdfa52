#pragma once
// How the board runs on in a line whose IF is false: it looks for ELSE
// through the rest of the line token by token, and a label there is read as
// the letters it is written with, not as a label: IF 0 GOTO @LIFE ELSE ?1
// stops at the IF of LIFE and runs nothing more, IF 0 GOTO @LABELSE ELSE ?1
// runs on after the ELSE of LABELSE (and then skips the second ELSE's
// statement). A string is passed over, and an IF, a REM or "'" ends the
// search with the line.

#include <QStringView>

namespace IJPKModule {

struct ElseSearch {
    enum Outcome {
        LineEnd, // no ELSE up to the line end
        Ended,   // an IF, a REM or "'" first: nothing more of the line runs
        Else,    // an ELSE: the board runs on after it
    };
    Outcome outcome = LineEnd;
    qsizetype resume = -1; // for Else: where the board runs on

    // Whether nothing more of the line runs.
    bool runsNothing() const { return outcome != Else; }
};

// What a false IF finds looking for ELSE in the line from `from` on (the
// end of its condition).
ElseSearch SearchForElse(QStringView line, qsizetype from);

// Whether the search for ELSE passes over the text, as it does over a
// number: nothing in it ends the search or turns it (an IF, a REM, an ELSE,
// a quote that opens a string), so an ELSE after it is found after it.
bool ElseSearchPassesOver(QStringView text);

} // namespace IJPKModule
