#pragma once
// A BASIC program as lines of board text, as renumbering and line-number
// removal read it: each line's number, its label, and the jump targets in
// its code.

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace RegModule {

// The largest line number the board accepts.
inline constexpr qint64 kLargestLineNumber = 32767;

struct ProgramLine {
    QString units;             // board text units of the line, without its line end
    qint64 number = -1;        // the line's number; -1 when it has none
    qsizetype numberStart = 0; // where the number's digits are
    qsizetype numberEnd = 0;
    qsizetype restStart = 0;   // where the line's content starts: after the
                               // number and its blank, or 0 without a number

    bool numbered() const { return number >= 0; }
    QStringView content() const { return QStringView(units).sliced(restStart); }
    // The number as written, leading zeros left out ("0" for zeros alone).
    QString numberText() const;
};

// The lines of display text in board text: line ends of every kind end a
// line, and a text that ends with a line end has no empty line after it.
// A line is numbered as the board reads it: when it begins with decimal
// digits, after any blanks; its number is their value (leading zeros
// allowed), and the statement may follow the digits at once ("10PRINT") or
// after one blank, which is the number's. A number beyond the board's
// largest is held as a value above kLargestLineNumber, not exactly.
QList<ProgramLine> ReadProgramLines(const QString& displayText);


// Display text of lines of board text units, each followed by a line end.
QString WriteProgramLines(const QStringList& lines);

// A label that a line's content defines: a label statement ("@LOOP",
// "@LOOP:PRINT A") or a comment label ("'@LOOP"). A statement's label is
// its first; labels that follow it at once ("@LOOP@AGAIN", "@A:@B") do
// nothing on the board and count as part of the label.
struct LineLabel {
    enum Kind { None, Statement, Comment };
    Kind kind = None;
    QString label;     // "@" and its word characters
    QString code;      // a statement's code after its labels and their separators
    bool pure = false; // the content is the label (or the labels) alone
};

LineLabel LabelOf(QStringView content);

// A jump target in code: the number or label right after GOTO, GOSUB or GSB
// (in any letter case, blanks inside the word as the board allows them,
// "GO TO"; blanks or tabs between word and target, never a line end). A
// number is read as the board reads it: decimal with any leading zeros
// ("010" is 10), hexadecimal after "#" or binary after "`", blanks between
// its digits ("3 0" is 30), a hexadecimal number giving back its last digit
// to an L or N after it ("#1EELSE" is #1E); a number of value 0 is no
// target. Jump words inside string literals, comments and labels ("@GSB1"
// is a name) are no jumps; a comment begins at "'" or at REM, but not at
// the letters REM inside a label ("@REMOTE").
struct JumpTarget {
    qsizetype start = 0;  // of the target, in the text searched
    qsizetype length = 0;
    QString word;         // the jump word as written
    QString text;         // the target as written
    qint64 number = -1;   // a numeric target's value (above
                          // kLargestLineNumber for any larger one); -1 for a label
    QString label;        // a label target with its "@"; empty for a number

    QString written() const;  // "GOTO 999" as the user wrote it
};

QList<JumpTarget> JumpTargets(QStringView units);

// The units with each target in `targets` (found in them, in text order)
// replaced by the text that `replacement` gives it; a null text keeps it.
template <typename Replacement>
QString ReplaceTargets(QStringView units, const QList<JumpTarget>& targets, Replacement replacement)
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
    }
    result += units.sliced(done);
    return result;
}

// Whether two labels are the same label (A-Z and a-z alike).
bool SameLabel(QStringView a, QStringView b);

} // namespace RegModule
