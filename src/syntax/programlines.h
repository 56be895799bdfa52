#pragma once
// A BASIC program as lines of board text, as renumbering and line-number
// removal read it: each line's number, its label, and the jump targets in
// its code.

#include "syntax/boardtokens.h"
#include "syntax/labelindex.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace RegModule {

// How the board reads a program, and so how renumbering and line-number
// removal read it (each rule as typing lines into the board, listing them,
// renumbering them with its RENUM and running them shows):
// - a line's number stands first, after any blanks and colons; it is read as
//   a number in code is read;
// - a number is decimal digits, "#" and hexadecimal digits or "`" and binary
//   digits, in any letter case, with blanks before and between its digits
//   ("11 9" is 119, "# 1 E" is #1E);
// - a hexadecimal number gives its last digit back when an L or N follows,
//   so that "#1EELSE" is #1E and ELSE;
// - the board keeps a number in 16 bits: 65556 is 20, #1001E is 30; one
//   that comes to 0 or less that way (32768, 65536) names no line;
// - after a line's number the board drops one blank and keeps the rest; a
//   line that is its number alone is no line (typed, it deletes its line);
// - code is read token by token (linetokens.h): a keyword matches in any
//   letter case and with blanks between its letters ("G O T O", "r e m"),
//   and letters that run together are keywords and one-letter variables
//   ("OREM" is OR, E, M);
// - a comment runs from "'" or REM to the line end, a string literal from '"'
//   to the next '"' or the line end;
// - a jump target is the number or label right after GOTO, GOSUB or GSB and
//   blanks; anything else there, or an operator after it, makes an
//   expression that computes the line (GOTO A+20, GOTO 20+A, GOTO (20));
// - labels are read as boardlabels.h says: a label line's label runs to ":",
//   "'" or a blank ("@A+:" is @A+), labels match in exact letter case, a
//   reference lands on the first label line whose label begins it
//   (labelindex.h says where renumbering lands it) and the board reads on
//   after that label as code (GOTO @XELSEGOTO @Y landed on @X reads on from
//   ELSE);
// - a label where a statement starts (at the line's start, after ":",
//   THEN or ELSE, and where an IF's condition ends, linetokens.h) makes the
//   board skip everything up to the next ":", so "@SKIP PRINT 1" prints
//   nothing and "@L'NOTE:PRINT 1" prints 1;
// - a false IF looks for ELSE through the rest of its line token by token,
//   reading the letters of a label as keywords too (elsesearch.h), and
//   runs on after the ELSE it finds, also where that ELSE stands in what a
//   label statement skips: "IF 0 THEN @A ELSE GOTO 30" jumps to 30
//   (linereadings.h);
// - a tab is read as the two blanks the board types for it (IsBlank).
// Deliberately not as the board: line 0 stays a line, as the editor has it.

struct ProgramLine {
    QString units;             // board text units of the line, without its line end
    qint64 number = -1;        // the line's number; -1 when it has none
    qsizetype numberStart = 0; // where the number is written, blanks after it left out
    qsizetype numberEnd = 0;
    qsizetype restStart = 0;   // where the line's content starts: after the
                               // number and the blank the board drops, or 0
                               // without a number

    bool numbered() const { return number >= 0; }
    QStringView content() const { return QStringView(units).sliced(restStart); }
    // The number as written, leading zeros left out ("0" for zeros alone).
    QString numberText() const;
};

// A line of board text units as the board reads it. A number that names no
// line the board can have is held as kNoBoardLine; one written as zero is 0.
ProgramLine ReadProgramLine(const QString& units);

// The lines of display text in board text: line ends of every kind end a
// line, and a text that ends with a line end has no empty line after it.
QList<ProgramLine> ReadProgramLines(const QString& displayText);

// Display text of lines of board text units, each followed by a line end.
QString WriteProgramLines(const QStringList& lines);

// A label that a line's content defines: a label statement ("@LOOP",
// "@LOOP:PRINT A") or a comment label ("'@LOOP"), read as the board reads a
// label line's label. A statement's label is its first; what the board
// skips after it up to the next ":" (more labels, as in "@LOOP @AGAIN", or
// text, as in "@SKIP PRINT 1"), and labels right after that ":" ("@A:@B")
// with what they skip, do nothing on the board.
struct LineLabel {
    enum Kind { None, Statement, Comment };
    Kind kind = None;
    QString label;     // "@" and its name
    QString code;      // the code the board runs after a statement's labels
    bool pure = false; // the content is the label (or the labels) alone
};

LineLabel LabelOf(QStringView content);

// A jump target in code, read by the rules above: the number, label or
// expression right after GOTO, GOSUB or GSB and the blanks or tabs after it
// (never a line end). A label target is as much of the label as `labels`
// lands the jump on, the name as written when it lands nowhere; the rest is
// code. A number written as zero is no target. Jump words inside string
// literals, comments and labels ("@GSB1" is a name), and in the text the
// board skips after a label statement where no false IF runs on after an
// ELSE in it, are no jumps. The targets are those of every run the board
// may make of the line, each once, in line order.
struct JumpTarget {
    qsizetype start = 0;  // of the target, in the text searched
    qsizetype length = 0;
    QString word;         // the jump word as written
    QString text;         // the target as written: the number, the label or
                          // the expression that begins with neither
    qint64 number = -1;   // a numeric target's line (kNoBoardLine when it names
                          // none the board can have); -1 for a label or an expression
    QString label;        // a label target with its "@"; empty for a number
    QString expression;   // the whole target when it computes the line ("A+20",
                          // "20+A", "@L+1"); empty for a number or label alone
    bool boardLandsElsewhere = false; // a label target the board lands on
                                      // another label line (labelindex.h)
    bool afterIf = false; // an IF stands before it in its line
    // Another run the board may make of the line reads the target in a
    // string or a comment ("IF A THEN @L ELSE ?\"1:GOTO 20\"" jumps to
    // 20 where A holds, and prints GOTO 20 where it does not): written anew,
    // it would change that text.
    bool textToOtherRuns = false;

    bool computed() const { return !expression.isEmpty(); }
    // An expression that begins with no number or label: nothing to rewrite.
    bool computedOnly() const { return number < 0 && label.isEmpty(); }
    QString written() const;  // "GOTO 999", "GOTO A+20" as the user wrote it
};

// A label read as a value (A=@S, GOTO A+@S): where its "@" stands.
struct LabelValue {
    qsizetype start = 0;
    QString written; // its name as written
};

// The jump targets of the units; `values`, when given, takes the labels in
// code that no jump target holds, and `lineReads` where the code reads the
// number of its own line (LINE()), which renumbering changes.
QList<JumpTarget> JumpTargets(QStringView units, const LabelIndex& labels, QList<LabelValue>* values = nullptr,
                              QList<qsizetype>* lineReads = nullptr);

// A target written anew in a line: where it stood, and its new length.
struct TargetRewrite {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype newLength = 0;
};

// The units with each target in `targets` (found in them, in text order)
// replaced by the text that `replacement` gives it; a null text keeps it.
// `rewrites`, when given, takes each replacement made.
template <typename Replacement>
QString ReplaceTargets(QStringView units, const QList<JumpTarget>& targets, Replacement replacement,
                       QList<TargetRewrite>* rewrites = nullptr)
{
    QString result;
    qsizetype done = 0;
    for (const JumpTarget& target : targets) {
        const QString text = replacement(target);
        if (text.isNull())
            continue;
        result += units.sliced(done, target.start - done);
        result += text;
        done = target.start + target.length;
        if (rewrites)
            rewrites->append({target.start, target.length, text.size()});
    }
    result += units.sliced(done);
    return result;
}

// Whether every false IF of the line `before` runs on where it did in
// `after`, the line with `rewrites` (in line order) made: a label written
// out as a number no longer gives the board's search for ELSE its letters.
bool ElseSearchesAlike(QStringView before, QStringView after, const QList<TargetRewrite>& rewrites);

} // namespace RegModule
