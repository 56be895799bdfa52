#pragma once
// Where a statement begins in a line typed into the board, read code by
// code. The board runs a typed line statement by statement, and a number
// where a statement begins makes the rest of the line a program line, stored
// under that number (ReadTypedLineNumber reads it from there on): "?1:10 ?2"
// prints 1 and stores line 10 as "?2". A statement begins at the line's
// start and, in code (not in a string or a comment), after a colon and after
// THEN or ELSE ("IF 1 THEN10 ?2" and "IF 0 ?1 ELSE 10 ?2" store line 10);
// blanks and colons before it change nothing, and the board reads THEN,
// ELSE and REM with blanks between their letters too ("IF 1 T HEN10 ?2"
// stores line 10, "R E M:10 ?2" is a comment). Whether the board runs on to
// it (an error, END or a false condition ends the line first) shows only as
// it runs the line, so each such place may begin one. An IF's condition can
// also end without THEN (with A not 0, "IF A 10 ?2" stores line 10); where
// it ends takes reading the expression, which this does not.

#include <QtGlobal>

namespace IJPKModule {

class StatementStarts {
public:
    // Whether a statement may begin at the next code of the line.
    bool atStart() const { return mAtStart; }
    // Reads the next code of the line (the line end excluded): a tab types
    // two blanks.
    void read(uchar code);
    // The line has ended: the next code starts a new one.
    void reset();

private:
    bool mAtStart = true;
    bool mInString = false;
    bool mInComment = false;
    char16_t mLast[4] = {}; // the last four codes read, blanks in code left out, the latest last
};

} // namespace IJPKModule
