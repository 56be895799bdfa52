#pragma once
// The labels of a program converted to micro:bit JavaScript: the labels that
// name a micro:bit event (their handler's opening line), the JavaScript name
// a label's function takes, and the label line each jump reaches.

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

// Where the board lands a jump written with a label: the first label line,
// in the program's order, whose label begins the text from the jump's "@"
// on, letter case included (GOSUB @Loop lands on an earlier @L, never on
// @LOOP; GOSUB @A+1 lands on @A+1, whose label runs on past the name @A).
struct LabelLanding {
    int line = -1;        // the label line's place, from 0; -1 when there is none
    QString label;        // that line's label
    QString lineName;     // that line's number, or its place counted from 1
    bool whole = false;   // its label holds the whole name the jump is written with
};

// The labels of a program: the lines that begin with a label, each with its
// label as the board reads a label line's label (up to ":", "'" or a blank:
// "@A+1", "@L.1") and the name of its function (a name of its own for every
// such line), the label lines that GOSUB or GSB calls and those that GOTO
// reaches, and where each jump's label lands, by the index of its token.
struct ProgramLabels {
    QHash<int, QString> lineLabels;
    QHash<int, QString> functionNames;
    QSet<int> called;
    QSet<int> jumpedTo;
    QHash<qsizetype, LabelLanding> landings;
};
// `taken`: names the functions must not take (the program's variables).
ProgramLabels FindProgramLabels(const QList<RegModule::SyntaxToken>& tokens, const QStringList& taken);

} // namespace MicroBitModule
