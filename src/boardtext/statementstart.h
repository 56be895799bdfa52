#pragma once
// Where a statement begins in a line typed into the board, read code by
// code. The board runs a typed line statement by statement, and a number
// where a statement begins makes the rest of the line a program line, stored
// under that number (ReadTypedLineNumber reads it from there on): "?1:10 ?2"
// prints 1 and stores line 10 as "?2". A statement begins at the line's
// start and, in code, after a colon and after THEN or ELSE ("IF 1 THEN10 ?2"
// and "IF 0 ?1 ELSE 10 ?2" store line 10); blanks and colons before it
// change nothing. The line is read as the board reads it, token by token
// (linetokens.h): a keyword with blanks between its letters is that keyword
// ("IF 1 T HEN10 ?2" stores line 10, "R E M:10 ?2" is a comment), letters
// that run together are keywords and variables ("IF 1OREM=5:10 ?2" holds no
// comment and stores line 10), a string or a comment holds no statement,
// and a label statement is skipped up to the next colon whatever it holds
// ("@L'A:10 ?2" and "@L\"A:10 ?2" store line 10). Whether the board runs on
// to it (an error, END or a false condition ends the line first) shows only
// as it runs the line, so each such place may begin one. An IF's condition
// can also end without THEN (with A not 0, "IF A 10 ?2" stores line 10);
// where it ends takes reading the expression, which this does not.

#include <QString>

namespace IJPKModule {

class StatementStarts {
public:
    // Whether a statement may begin at the next code of the line.
    bool atStart() const { return mPlace == Place::Code && mPending.isEmpty() && mStatementStart; }
    // Reads the next code of the line (the line end excluded): a tab types
    // two blanks.
    void read(uchar code);
    // The line has ended: the next code starts a new one.
    void reset();

private:
    enum class Place { Code, String, Comment, LabelStatement, LabelName };

    // Reads a unit of code.
    void readCode(char16_t unit);
    // Reads on in the token under way, which mPending holds, as far as the
    // units so far decide it.
    void settlePending();
    // The token under way has ended before the given units: they are read
    // anew.
    void readAgain(const QString& units);

    Place mPlace = Place::Code;
    bool mStatementStart = true; // the next token of code begins a statement
    // The units of a token that what comes next may still change: a
    // keyword's letters so far, or a number that may read on, runs of
    // blanks in it kept as one (the board reads both across blanks).
    QString mPending;
};

} // namespace IJPKModule
