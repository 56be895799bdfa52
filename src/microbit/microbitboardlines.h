#pragma once
// A program's lines as the board reads them, where the tokeniser reads them
// otherwise:
// - a line's number needs no blank after it ("30@A:?1" is line 30, a label
//   line), which the tokeniser takes for a number in code;
// - where a statement begins with "@" the board passes over everything up
//   to the next colon, one inside a comment or a string too, and runs the
//   code after that colon ("@A REM X:?1" and "@L\"A:?1" print 1), which the
//   tokeniser takes for part of the comment or the string.

#include "syntax/syntaxforfind.h"

#include <QList>

namespace MicroBitModule {

// The tokens of a program with each line's number as a line number, and
// each colon that ends a label statement inside a comment or a string as a
// ":" token of its own, the rest of its line tokenised as the code the board
// runs.
QList<RegModule::SyntaxToken> AsTheBoardReadsThem(const QList<RegModule::SyntaxToken>& tokens);

} // namespace MicroBitModule
