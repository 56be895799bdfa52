#pragma once
// An IchigonQuest program from its BASIC text to the board: the statements
// of the text as command records (one a line; a numbered line without a
// statement keeps its place as the zero record), what the records cannot
// hold as written, and the 512-byte image of at most 63 commands and the
// end record that is sent to the board.

#include "syntax/syntaxforfind.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace QuestProgram {

// Something a record cannot hold as the text says it.
struct Problem {
    int line = 0;  // the text's line, counted from 1
    QString text;
    friend bool operator==(const Problem&, const Problem&) = default;
};

struct Conversion {
    QStringList records;       // 16 hex digits each, in program order
    QList<Problem> problems;   // empty when the records say what the text says
};

// The records of a BASIC text (board type 3's tokens).
Conversion FromBasic(const QString& basicText);
// The same from the tokens of the text (RegModule::SyntaxTokens(3, text)).
Conversion FromTokens(const QList<RegModule::SyntaxToken>& tokens);

// The hex pane's text of records: the records, "FF", then "0" digits up to
// 1024 digits; a longer text stays whole.
QString HexText(const QStringList& records);
// The bytes of a hex text, a byte for each pair of digits.
QByteArray HexBytes(const QString& hex);
// The 512 bytes that go to the board: the image of the records.
QByteArray ImageBytes(const QStringList& records);

// Whether the records fit the board's image with the end record (63 at most).
bool Fits(qsizetype recordCount);
// The same, telling the user when they do not.
bool CheckFits(qsizetype recordCount);
// The problems as lines of text, "Line 3: ..." each.
QString ProblemText(const QList<Problem>& problems);
// Before the records go to the board or into a file: false (the user told)
// when they do not fit, and, when the text says more than they hold, the
// user's answer to whether to go on with the records as they are.
bool AcceptRecords(const Conversion& conversion);

} // namespace QuestProgram
