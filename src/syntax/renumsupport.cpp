/*
 * Words the refusals and reports of a renumbering and writes the lines it produces. A RenumResult
 * gathers entries as the Note functions each append one translated sentence to one of its lists,
 * in the order of the calls. Finished then sets the new text and turns the lists into the message,
 * so a note added after it would stand in its list but not in the message. A refusal takes the
 * other way out: Refused builds a fresh result from the given text.
 */
#include "syntax/renumsupport.h"

#include "syntax/boardlimitwarnings.h"

#include <QCoreApplication>
#include <QSet>

namespace RegModule {

// Starts from a new RenumResult, so entries noted before the refusal do not travel with it.
RenumResult Refused(const QString& text, const QString& message)
{
    RenumResult result;
    result.text = text;
    result.refused = true;
    result.message = message;
    return result;
}

// Walks the lines once and returns at the first problem, so the message names the earliest line at
// fault. The checks for a number too large and a number given twice come before the `sortedFrom`
// test and so cover the lines below it too; only the order check leaves those out. With
// `sortedFrom` 100 the numbers 200, 10, 300 pass, while 200, 10, 150 stop at 150.
QString BoardOrderProblem(const QList<ProgramLine>& lines, qint64 sortedFrom)
{
    QSet<qint64> seen;
    const ProgramLine* previous = nullptr;  // the last line that must be in order
    for (const ProgramLine& line : lines) {
        if (!line.numbered())
            continue;
        if (line.number > kLargestLineNumber) {
            return QCoreApplication::translate("RegModule",
                                               "Line %1 is above %2, the largest line number the board takes: "
                                               "the board does not hold it. The program is unchanged.")
                .arg(line.numberText())
                .arg(kLargestLineNumber);
        }
        if (seen.contains(line.number)) {
            return QCoreApplication::translate("RegModule",
                                               "Line %1 is written more than once, and the board keeps only the "
                                               "last of them. The program is unchanged: give each line a number "
                                               "of its own.")
                .arg(line.number);
        }
        seen.insert(line.number);
        if (line.number < sortedFrom)
            continue;
        // Equal numbers have returned above, so a strict comparison is enough. `previous` holds
        // the highest number so far among the lines checked for order, because a lower one ends
        // the walk.
        if (previous && line.number < previous->number) {
            return QCoreApplication::translate("RegModule",
                                               "Line %1 stands after line %2, but the board runs it before. The "
                                               "program is unchanged: put the lines in the order of their numbers.")
                .arg(line.number)
                .arg(previous->number);
        }
        // Points into `lines`, which must therefore be walked by reference: the address of a copy
        // would dangle in the next round.
        previous = &line;
    }
    return {};
}

RenumResult RefusedAsTooLarge(const QString& text)
{
    return Refused(text, QCoreApplication::translate(
                             "RegModule",
                             "Renumbering would need line numbers above %1, the largest the board "
                             "accepts. The program is unchanged: choose a smaller start or step.")
                             .arg(kLargestLineNumber));
}

namespace {

// A jump as written with the line it stands in.
QString JumpInLine(const JumpTarget& target, qint64 lineNumber)
{
    return lineNumber < 0
               ? QCoreApplication::translate("RegModule", "%1 in a line without number").arg(target.written())
               : QCoreApplication::translate("RegModule", "%1 in line %2").arg(target.written()).arg(lineNumber);
}

} // namespace

// Only words the reason, with the jump and its place put as in the notes; refusing is left to the
// caller.
QString TextToOtherRunsProblem(const JumpTarget& target, qint64 lineNumber)
{
    return QCoreApplication::translate("RegModule",
                                       "%1 is a jump where the line runs from its start, and the text of a string "
                                       "or a comment where a false IF runs on after ELSE: written anew, it would "
                                       "change that text. The program is unchanged.")
        .arg(JumpInLine(target, lineNumber));
}

void NoteDangling(RenumResult& result, const JumpTarget& target, qint64 lineNumber)
{
    result.danglingJumps << JumpInLine(target, lineNumber);
}

// The replacement takes the place of the first `target.length` characters of the expression, and
// the rest is kept. With the word GOTO, the expression "20+A", length 2 and the replacement "110",
// the entry ends in "now GOTO 110+A".
void NoteComputed(RenumResult& result, const JumpTarget& target, qint64 lineNumber, const QString& replacement)
{
    // Tests for null, not for empty: an empty but non-null replacement would be told as a change.
    const QString done =
        replacement.isNull()
            ? QCoreApplication::translate("RegModule", "left as it is")
            : QCoreApplication::translate("RegModule", "now %1")
                  .arg(target.word + QChar(kBlank) + replacement + target.expression.sliced(target.length));
    result.computedJumps << QCoreApplication::translate("RegModule", "%1: %2").arg(JumpInLine(target, lineNumber), done);
}

void NoteOwnLabel(RenumResult& result, const JumpTarget& target, qint64 lineNumber)
{
    result.ownLabelJumps << JumpInLine(target, lineNumber);
}

void NoteElseSearch(RenumResult& result, const JumpTarget& target, qint64 lineNumber)
{
    result.elseSearchJumps << JumpInLine(target, lineNumber);
}

void NoteLabelValue(RenumResult& result, const LabelValue& value, qint64 lineNumber, qint64 was, qint64 now)
{
    const QString where =
        lineNumber < 0 ? QCoreApplication::translate("RegModule", "%1 in a line without number").arg(value.written)
                       : QCoreApplication::translate("RegModule", "%1 in line %2").arg(value.written).arg(lineNumber);
    const QString before = was < 0 ? QCoreApplication::translate("RegModule", "a line without number")
                                   : QCoreApplication::translate("RegModule", "line %1").arg(was);
    const QString after = now < 0 ? QCoreApplication::translate("RegModule", "has no number now")
                                  : QCoreApplication::translate("RegModule", "is now line %1").arg(now);
    // One arg() call with all three parts fills the places in a single pass, so a "%2" inside a
    // part is not taken for a place.
    result.labelValues << QCoreApplication::translate("RegModule", "%1: %2 %3").arg(where, before, after);
}

void NoteLineRead(RenumResult& result, qint64 was, qint64 now)
{
    const qint64 line = now < 0 ? was : now;
    const QString where = line < 0 ? QCoreApplication::translate("RegModule", "LINE() in a line without number")
                                   : QCoreApplication::translate("RegModule", "LINE() in line %1").arg(line);
    const QString before = was < 0 ? QCoreApplication::translate("RegModule", "a line without number")
                                   : QCoreApplication::translate("RegModule", "line %1").arg(was);
    const QString after = now < 0 ? QCoreApplication::translate("RegModule", "has no number now")
                                  : QCoreApplication::translate("RegModule", "is now line %1").arg(now);
    result.lineReads << QCoreApplication::translate("RegModule", "%1: %2 %3").arg(where, before, after);
}

QString NumberedLine(qint64 number, QStringView content)
{
    // The blanks are skipped only to find the first character that counts; the content is written
    // with its blanks kept. The size test below covers empty or all-blank content, which has no
    // such character.
    const qsizetype first = SkipBlanks(content, 0);
    const bool digitAfter = first < content.size() && content[first] >= u'0' && content[first] <= u'9';
    const QString written = digitAfter ? u'`' + QString::number(number, 2) : QString::number(number);
    if (content.startsWith(u'\t'))
        return written + content.toString();
    return written + QChar(kBlank) + content.toString();
}

// `result` is taken by value and filled in further, so the lists noted so far must already be in
// it.
RenumResult Finished(RenumResult result, const QStringList& lines, const QString& before, int programArea)
{
    // Set before the message is built, because BoardLimitWarnings compares this text with
    // `before`.
    result.text = WriteProgramLines(lines);
    // The entries refer to the lists inside `result` rather than copying them, so those lists must
    // stay unchanged until the loop is done. The order here is the order of the parts in the
    // message.
    const struct {
        const QStringList& told;
        QString heading;
    } parts[] = {
        {result.danglingJumps,
         QCoreApplication::translate("RegModule", "These jumps name no line and were left as they are:")},
        {result.computedJumps,
         QCoreApplication::translate("RegModule", "These jumps work out the line they go to as the program runs, so "
                                                  "they may not find their lines now:")},
        {result.labelValues,
         QCoreApplication::translate("RegModule", "These labels are read as values, which are the numbers of their "
                                                  "lines, and those numbers changed:")},
        {result.lineReads,
         QCoreApplication::translate("RegModule", "These read the number of the line they stand in, which changed:")},
        {result.ownLabelJumps,
         QCoreApplication::translate("RegModule", "The board takes these jumps to an earlier label that begins their "
                                                  "label; they now go to the line of their own label:")},
        {result.elseSearchJumps,
         QCoreApplication::translate("RegModule", "In these lines a false IF looks for ELSE through the letters of "
                                                  "the label, which is now a number, so the line runs otherwise on "
                                                  "the board:")},
    };
    QStringList message;
    // A list without entries adds no heading, and the parts are set apart by an empty line when
    // joined.
    for (const auto& part : parts) {
        if (!part.told.isEmpty())
            message << part.heading + u'\n' + part.told.join(u'\n');
    }
    message << BoardLimitWarnings(before, result.text, programArea);
    result.message = message.join(QStringLiteral("\n\n"));
    return result;
}

} // namespace RegModule
