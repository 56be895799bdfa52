#pragma once
// A program line read token by token as the board reads it: where
// renumbering finds jumps, where a string or a comment holds a control code,
// and for the changes that must leave the board's reading of a line as it
// was.

#include "boardtext/boardkeywords.h"
#include "boardtext/boardnumber.h"

#include <QList>
#include <QStringView>

#include <optional>

namespace IJPKModule {

// How the board reads a line (each rule as typing the line into the board
// and running it shows):
// - blanks stand between tokens, and a number reads on across them
//   (ReadBoardNumber: "1 0" is 10, "#14ELSE" is #14 and ELSE);
// - a string runs from '"' to the next '"' or the line end, a comment from
//   "'" or the keyword REM to the line end ("OREM" is OR, E and M: no
//   comment);
// - where a statement begins (the line's start, after its number, after a
//   colon, THEN or ELSE) "@" begins a label statement, which the board passes
//   over up to the next colon (boardlabels.h): "@L1 10:?1" holds no number;
// - elsewhere "@" refers to a label, read as far as its name as written
//   goes (boardlabels.h): the 1 of "GOSUB @L1" is part of the name;
// - keywords match as ReadBoardKeyword matches them ("I2CR(" is one word);
//   any other ASCII letter is a variable, and every other unit a sign.
struct LineToken {
    // A Label refers to a label; a LabelStatement is the text the board
    // skips where a statement begins with "@".
    enum Kind { Number, Word, Variable, String, Comment, Label, LabelStatement, Sign };
    Kind kind = Sign;
    BoardKeyword::Kind word = BoardKeyword::Other; // for a Word
    qsizetype start = 0;
    qsizetype end = 0; // a number's blanks after it left out
    std::optional<BoardNumber> number; // for a Number
};

// A line read token by token. A caller that reads on elsewhere than after
// the token it had (after a jump's target, as the board does) moves the
// reader there.
class LineTokenReader {
public:
    // Reads from `at`, where a statement begins or not.
    LineTokenReader(QStringView line, qsizetype at, bool statementStart) :
        mLine(line), mAt(at), mStatementStart(statementStart)
    {
    }

    // Reads the next token into `token`, blanks before it skipped; false at
    // the line end.
    bool next(LineToken& token);
    void moveTo(qsizetype at) { mAt = at; }

private:
    QStringView mLine;
    qsizetype mAt;
    bool mStatementStart;
};

// The tokens of the line in `tokens`, which is cleared first: a caller that
// reads many lines keeps one list, and its room, for all of them.
void ReadLineTokens(QStringView line, QList<LineToken>& tokens);

} // namespace IJPKModule
