#pragma once
// A label statement as the board runs it: where a statement begins with "@"
// the board passes over everything up to the next colon, one inside a
// comment or a string too, and runs the code after that colon ("@A REM X:?1"
// and "@L\"A:?1" print 1). The tokeniser takes such code for part of the
// comment or the string.

#include "syntax/syntaxforfind.h"

#include <QList>

namespace MicroBitModule {

// The tokens of a program with each colon that ends a label statement inside
// a comment or a string as a ":" token of its own, and the rest of its line
// tokenised as the code the board runs.
QList<RegModule::SyntaxToken> SplitAtLabelStatementEnds(const QList<RegModule::SyntaxToken>& tokens);

} // namespace MicroBitModule
