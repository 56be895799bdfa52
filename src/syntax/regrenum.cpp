// Renumbering from the command panels' RENUM button: numbers only.

#include "syntax/renumsupport.h"

#include <QHash>

namespace RegModule {

RenumResult RegRenum(const QString& text, int step)
{
    if (step < 1)
        return Refused(text);
    const QList<ProgramLine> lines = ReadProgramLines(text);
    if (const QString problem = BoardOrderProblem(lines); !problem.isEmpty())
        return Refused(text, problem);
    QHash<qint64, qint64> newNumbers;  // old number: the new number of its first line
    QList<qint64> lineNumbers;         // the new number of each line, -1 for none
    LabelIndex labels;                 // the label statements the board lands jumps on
    bool linesMove = false;            // a numbered line takes another number
    qint64 next = step;
    for (const ProgramLine& line : lines) {
        if (const LineLabel label = LabelOf(line.content()); label.kind == LineLabel::Statement)
            labels.add(label.label, lineNumbers.size());
        if (!line.numbered()) {
            lineNumbers << -1;
            continue;
        }
        if (next > kLargestLineNumber)
            return RefusedAsTooLarge(text);
        if (!newNumbers.contains(line.number))
            newNumbers.insert(line.number, next);
        linesMove = linesMove || next != line.number;
        lineNumbers << next;
        next += step;
    }

    RenumResult result;
    QStringList written;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView content = lines[i].content();
        const QString rewritten = ReplaceTargets(content, JumpTargets(content, labels), [&](const JumpTarget& target) {
            if (target.computed() && linesMove)
                NoteComputed(result, target, lineNumbers[i]);
            if (!target.label.isEmpty() || target.computedOnly())
                return QString();  // labels stay as they are here
            const auto found = newNumbers.constFind(target.number);
            if (found == newNumbers.cend()) {
                if (!target.computed())
                    NoteDangling(result, target, lineNumbers[i]);
                return QString();
            }
            // A line that keeps its number keeps the target as written.
            return *found == target.number ? QString() : QString::number(*found);
        });
        written << (lines[i].numbered() ? QString::number(lineNumbers[i]) + u' ' + rewritten : rewritten);
    }
    return Finished(result, written);
}

} // namespace RegModule
