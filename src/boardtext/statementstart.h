#pragma once
// Where a statement begins in a line typed into the board, read code by
// code. The board runs a typed line statement by statement, and a number
// where a statement begins makes the rest of the line a program line, stored
// under that number (ReadTypedLineNumber reads it from there on): "?1:10 ?2"
// prints 1 and stores line 10 as "?2". The line is read as the board reads
// it, by the one token reader, in every reading the board may make of it
// (linereadings.h): a statement begins at the line's start, after a colon,
// THEN or ELSE and where an IF's condition ends ("IF 1 THEN10 ?2",
// "IF 0 ?1 ELSE 10 ?2" and, with A not 0, "IF A 10 ?2" store line 10), a
// keyword with blanks between its letters is that keyword ("IF 1 T HEN10 ?2"
// stores line 10, "R E M:10 ?2" is a comment), a string or a comment holds
// no statement, a label statement is passed over up to the next colon
// whatever it holds ("@L'A:10 ?2" and "@L\"A:10 ?2" store line 10), and a
// false IF's search for ELSE reads on through a label statement ("IF 0 THEN
// @A ELSE 10 ?2" stores line 10). Whether the board runs on to a place (an
// error, END or a condition ends the line first) shows only as it runs the
// line, so each such place may begin one.

#include "boardtext/linereadings.h"

#include <QString>

namespace IJPKModule {

class StatementStarts {
public:
    // Whether a statement may begin at the next code of the line.
    bool atStart() const;
    // Reads the next code of the line (the line end excluded): a tab types
    // two blanks.
    void read(uchar code);
    // The line has ended: the next code starts a new one.
    void reset();

private:
    // The units typed so far; atStart tries a digit after them.
    mutable QString mLine;
    LineReadings mReadings;
};

// Whether a number may begin a statement of the typed line in some run the
// board makes of it: the board then stores the rest of the line as a
// program line, and ends the line without an "OK" ("?1:10 ?2" prints 1 and
// stores line 10; "CLS:20" deletes line 20).
bool MayStoreALine(QStringView line);

} // namespace IJPKModule
