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
#include <span>

namespace IJPKModule {

// How the board reads a line (each rule as typing the line into the board
// and running it shows):
// - blanks stand between tokens, and a number reads on across them
//   (ReadBoardNumber: "1 0" is 10, "#14ELSE" is #14 and ELSE); a tab, which
//   the board types as two blanks, is blank too (IsBlank);
// - a string runs from '"' to the next '"' or the line end, a comment from
//   "'" or the keyword REM to the line end ("OREM" is OR, E and M: no
//   comment);
// - a statement begins at the line's start, after its number, after a colon,
//   THEN or ELSE, and where an IF's condition ends without THEN: after a
//   value, at what only begins a statement (a number, a letter other than a
//   keyword that carries an expression on, a string, "@", "?", "[", a comment
//   or a colon), so "IF A=1 @L:?1" and "IF AB=1" run "@L" and "B=1" when A
//   holds;
// - where a statement begins "@" begins a label statement, which the board
//   passes over up to the next colon (boardlabels.h): "@L1 10:?1" holds no
//   number, nor "IF 1 THEN @A ELSE GOTO 30" a jump it runs while A holds;
// - elsewhere "@" refers to a label, read as far as its name as written
//   goes (boardlabels.h): the 1 of "GOSUB @L1" is part of the name;
// - keywords match as ReadBoardKeyword matches them ("I2CR(" is one word);
//   any other ASCII letter is a variable, and every other unit a sign.
// A false IF reads the rest of its line otherwise, looking for ELSE
// (elsesearch.h): there "@" is a sign like any other and the letters after
// it keywords and variables, and no label statement is passed over.
struct LineToken {
    // A Label refers to a label; a LabelStatement is the text the board
    // skips where a statement begins with "@".
    enum Kind { Number, Word, Variable, String, Comment, Label, LabelStatement, Sign };
    Kind kind = Sign;
    BoardKeyword::Kind word = BoardKeyword::Other; // for a Word
    qsizetype start = 0;
    qsizetype end = 0; // a number's blanks after it left out
    std::optional<BoardNumber> number; // for a Number
    bool beginsStatement = false; // the board runs a statement from it
};

// How far a line is read, and what the next token's reading depends on.
struct LineReadState {
    qsizetype at = 0;
    bool statementStart = true; // a statement begins at the next token
    bool condition = false;     // an IF's condition is under way
    bool afterValue = false;    // a value, such as a number or a variable, stands last

    bool operator==(const LineReadState&) const = default;
};

// Reads the token at or after state.at into `token`, blanks before it
// skipped, and moves the state on past it; false at the line end. With
// elseSearch, the line is read as a false IF looks for ELSE in it.
bool ReadLineToken(QStringView line, LineReadState& state, LineToken& token, bool elseSearch = false);

// A line read token by token. A caller that reads on elsewhere than after
// the token it had (after a jump's target, as the board does) moves the
// reader there.
class LineTokenReader {
public:
    // Reads from `at`, where a statement begins or not.
    LineTokenReader(QStringView line, qsizetype at, bool statementStart) :
        mLine(line), mState{at, statementStart, false, false}
    {
    }

    // Reads the next token into `token`, blanks before it skipped; false at
    // the line end.
    bool next(LineToken& token) { return ReadLineToken(mLine, mState, token); }
    // Reads on at `at`, in the statement under way, after a value (a
    // jump's target) or not.
    void moveTo(qsizetype at, bool afterValue)
    {
        mState.at = at;
        mState.statementStart = false;
        mState.afterValue = afterValue;
    }

private:
    QStringView mLine;
    LineReadState mState;
};

// The tokens of the line in `tokens`, which is cleared first: a caller that
// reads many lines keeps one list, and its room, for all of them.
void ReadLineTokens(QStringView line, QList<LineToken>& tokens);

// Whether a word token of the line spells `word` (in upper case) as the
// board matches it: in any letter case, blanks between its characters.
bool TokenSpells(QStringView line, const LineToken& token, QStringView word);

// Whether a word token of the line spells one of `words`, as TokenSpells.
bool SpellsAnyOf(QStringView line, std::span<const QStringView> words);

} // namespace IJPKModule
