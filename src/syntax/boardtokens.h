#pragma once
// The board's reading of a keyword where one of its tokens starts (and of a
// number, shared with the text engine), for renumbering and line-number removal.

#include "boardtext/boardnumber.h"

#include <QStringView>

#include <optional>

namespace RegModule {

// Numbers are read as the board reads them, by the one reader that every
// part of the program shares.
using IJPKModule::BoardNumber;
using IJPKModule::kBlank;
using IJPKModule::kLargestLineNumber;
using IJPKModule::kNoBoardLine;
using IJPKModule::ReadBoardNumber;
using IJPKModule::SkipBlanks;

// Whether a unit belongs to a label's name: an ASCII letter, digit or "_".
bool IsLabelNameUnit(char16_t unit);

bool IsAsciiLetter(char16_t unit);

// A keyword of the board's BASIC at `at`, matched as the board matches it:
// in any letter case, blanks skipped before each of its characters. No
// keyword begins another, so at most one matches.
struct BoardKeyword {
    enum Kind {
        Other,
        Comment,  // REM
        Jump,     // GOTO, GOSUB, GSB
        Branch,   // THEN, ELSE: a statement follows
        Operator, // AND, OR, MOD: an expression goes on
    };
    Kind kind = Other;
    qsizetype end = 0;
};

std::optional<BoardKeyword> ReadBoardKeyword(QStringView units, qsizetype at);

} // namespace RegModule
