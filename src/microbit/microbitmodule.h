#pragma once
// A BASIC program as JavaScript for the micro:bit's MakeCode editor. The
// program is read as the tokeniser cuts it (RegModule::SyntaxForFind) and
// translated in one pass: statements become MakeCode calls, IF lines if
// blocks, FOR ... NEXT for loops, labels event handlers or functions, and
// every one-letter variable is declared first. What has no micro:bit
// counterpart is left out; what is left out for a reason the user would not
// guess (a jump, CONT outside a loop, a RETURN outside a subroutine, an
// array, a statement that does not read, a value standing as a statement,
// at which the board stops) is noted.

#include "syntax/syntaxforfind.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace MicroBitModule {

struct Conversion {
    // The declarations and the statements, each line ending with LF; empty
    // when the program gives no statement.
    QString javaScript;
    // What was left out and why, one sentence each, naming the BASIC line.
    QStringList notes;

    bool isEmpty() const { return javaScript.isEmpty(); }
    // The text to copy and show: the notes as comment lines, then the
    // JavaScript; empty when there is neither.
    QString text() const;
};

// The conversion of a program's token list and variable list, as the
// tokeniser fills them.
Conversion Convert(const QStringList& variables, const QList<RegModule::SyntaxToken>& tokens);

// The JavaScript text of Convert (notes included); empty when the program
// gives no statement.
QString ConvertMicroBitJS(const QStringList& variables, const QList<RegModule::SyntaxToken>& tokens);

// The conversion of a program in display text, as an editor holds it,
// tokenised under the rules of board type `boardType`.
Conversion ConvertProgram(const QString& program, int boardType = 1);

} // namespace MicroBitModule
