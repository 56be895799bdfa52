#include "syntax/renumsupport.h"

#include <QCoreApplication>
#include <QSet>

namespace RegModule {

RenumResult Refused(const QString& text, const QString& message)
{
    RenumResult result;
    result.text = text;
    result.refused = true;
    result.message = message;
    return result;
}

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
        if (previous && line.number < previous->number) {
            return QCoreApplication::translate("RegModule",
                                               "Line %1 stands after line %2, but the board runs it before. The "
                                               "program is unchanged: put the lines in the order of their numbers.")
                .arg(line.number)
                .arg(previous->number);
        }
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

void NoteDangling(RenumResult& result, const JumpTarget& target, qint64 lineNumber)
{
    result.danglingJumps << JumpInLine(target, lineNumber);
}

void NoteComputed(RenumResult& result, const JumpTarget& target, qint64 lineNumber)
{
    result.computedJumps << JumpInLine(target, lineNumber);
}

RenumResult Finished(RenumResult result, const QStringList& lines)
{
    result.text = WriteProgramLines(lines);
    QStringList parts;
    if (!result.danglingJumps.isEmpty()) {
        parts << QCoreApplication::translate("RegModule", "These jumps name no line and were left as they are:\n%1")
                     .arg(result.danglingJumps.join(u'\n'));
    }
    if (!result.computedJumps.isEmpty()) {
        parts << QCoreApplication::translate("RegModule",
                                             "These jumps work out the line they go to as the program runs, so "
                                             "they could not follow their lines and were left as they are:\n%1")
                     .arg(result.computedJumps.join(u'\n'));
    }
    result.message = parts.join(QStringLiteral("\n\n"));
    return result;
}

} // namespace RegModule
