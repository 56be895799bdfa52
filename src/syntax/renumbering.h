#pragma once
// Renumbering and line-number removal of BASIC programs in display text.
// Each takes the editor's text and gives the new text; the caller puts it
// back. None ever loses a line or breaks a jump: every GOTO, GOSUB and GSB
// target follows its line (one whose line keeps its number stays as
// written, "#14" or "2 0" too), a target that names no line keeps what it says
// and is reported, a jump that computes its line (GOTO A+20, GOTO 20+A), a
// label read as a value (A=@S) and a read of the line's own number (LINE())
// are reported when line numbers change or go, numbers inside string literals and comments stay, and a renumbering
// that would need a line number above 32767 is refused. Where a conversion
// cannot keep how the board runs a line, it says so: a label jump the board
// lands on an earlier label that begins its label, and a label written out
// as a number where a false IF looked for ELSE through its letters. A line
// number written in front of content that begins with a digit is written
// in binary, the one notation whose digits end before 2 to 9. Lines and jumps are read as the board reads
// them (programlines.h): what the board skips after a label never becomes
// code, and code after it stays code. A program that the board would hold
// otherwise than it stands (lines out of order, a number given twice, a
// number that names no line the board can have) is refused with a message
// naming the line. A result that the board would answer "Too long" or
// "Out of memory" where the program given was not says so
// (BoardLimitWarnings), for a board of `programArea` bytes of program memory.

#include "boardtext/programimage.h"

#include <QString>
#include <QStringList>

namespace RegModule {

struct RenumResult {
    QString text;              // the new program; the program as given when refused
    bool refused = false;      // nothing was done: the caller beeps, and shows
                               // the message when there is one
    QString message;           // why it was refused, or the jumps and labels
                               // the lists below name, each list under a
                               // heading; empty when there is nothing to tell
    QStringList danglingJumps; // each jump that names no line, as written,
                               // with the line it stands in: "GOTO 999 in line 130"
    QStringList computedJumps; // each jump that computes its line, when line
                               // numbers change or go, and what was done to
                               // it: "GOTO A+20 in line 110: left as it is",
                               // "GOTO 20+A in line 100: now GOTO 110+A"
    QStringList labelValues;   // each label read as a value whose line takes
                               // another number or loses it: "@S in line
                               // 100: line 30 is now line 110"
    QStringList lineReads;     // each line that reads its own number with
                               // LINE() and takes another number or loses
                               // it: "LINE() in line 100: line 10 is now
                               // line 100"
    QStringList ownLabelJumps; // each label jump that the board lands on an
                               // earlier label beginning its label, now going
                               // to its own label's line: "GOSUB @AB in line 100"
    QStringList elseSearchJumps; // each label jump written out as a number in
                                 // a line whose false IF then runs on
                                 // otherwise: "GOTO @LIFE in line 100"
};

// Renumbering from the editor's renumber bar. Lines numbered below
// `initiation` keep their numbers; the others, and every line without a
// number, take `start`, then `start` + `step` and so on, in text order.
// Empty lines are dropped. In label mode label lines ("@LOOP") become label
// statements and label targets stay; in number mode label targets become
// the numbers of their lines and label lines become comments ("'@LOOP"), or,
// with `removeLabels`, go (their jumps then name the line after them; a
// label that a jump names and that no line follows stays as a comment); a
// label that the program reads as a value stays a label statement. A
// label statement keeps the code after the ":" that ends it; what the board
// skips before that ":" ("@SKIP PRINT 1") goes with the label, or stays in
// the comment of a label line kept for its jumps. One with no more than a
// comment label as code ("@L:'@L") goes whole. Refused, without a
// message, for a step or start below 1, an initiation below 0, or a start
// below an initiation of 1 or more; refused with a message for a line
// without a number when the initiation is 2 or more, and for lines the
// board would hold otherwise (those below the initiation may stand
// anywhere). Renumbering its own result again changes nothing.
RenumResult RegRenum2(const QString& text, bool labelMode, int step, int start, int initiation,
                      bool removeLabels, int programArea = IJPKModule::kProgramImageSize);

// Renumbering from the command panels' RENUM button: every numbered line,
// in text order, takes `step`, 2 * `step` and so on; lines without a number
// and empty lines stay as they are; labels and label targets stay as they
// are. Refused, without a message, for a step below 1.
RenumResult RegRenum(const QString& text, int step, int programArea = IJPKModule::kProgramImageSize);

// Line-number removal: every line loses its number, and each line that a
// numeric jump names gets a label line "@LV" + its number in four or more
// digits in front of it, which the jumps then name, with a blank between
// the label and a letter or digit after it (a line that is a label already
// keeps it, and where another label of the program begins that label or
// begins with it, another is chosen, since the board would land there). A
// comment label ("'@END") becomes a label line. Empty lines and lines of
// their number alone are dropped. Refused, with a message, when a line's
// content would read as a line number once its own is gone ("10 #5").
// Removing the numbers of its own result again changes nothing. The label
// mode does not change the result.
RenumResult RegDelnum(const QString& text, bool labelMode, int programArea = IJPKModule::kProgramImageSize);

} // namespace RegModule
