#pragma once
// The labels of a program converted to micro:bit JavaScript: the labels that
// name a micro:bit event (their handler's opening line), and the JavaScript
// name a label's function takes.

#include "syntax/syntaxforfind.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace MicroBitModule {

// The opening line of the event handler that the label ("@ButtonA", "@Tch1",
// any letter case) names, without a line end; empty for any other label.
QString EventHandlerOpening(const QString& label);

// A valid JavaScript function name for a label's name (the label without its
// "@"): the name itself when it is one and clashes with nothing; characters
// that cannot stand in a name become "_", and a name that is empty, begins
// with a digit, is a JavaScript word, a MakeCode namespace or one of `taken`
// gets the prefix "L_".
QString FunctionName(const QString& labelName, const QStringList& taken);

// The labels of a program: those that begin a line, each with the name of
// its function, those that GOSUB or GSB calls and those that GOTO names; all
// by the label in lower case, since labels match in any letter case.
struct ProgramLabels {
    QHash<QString, QString> functionNames;
    QSet<QString> called;
    QSet<QString> jumpedTo;
};
// `taken`: names the functions must not take (the program's variables).
ProgramLabels FindProgramLabels(const QList<RegModule::SyntaxToken>& tokens, const QStringList& taken);

} // namespace MicroBitModule
