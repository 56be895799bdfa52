// Renumbering from the command panels' RENUM button: numbers only.

#include "syntax/renumsupport.h"

#include <QHash>

namespace RegModule {

// Works in two passes: the first gives numbered lines step, 2*step and so on in text order, the
// second rewrites the jumps. The split is needed because a jump may name a line further down,
// whose new number must be known by then.
RenumResult RegRenum(const QString& text, int step, int programArea)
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
        // The index stored is the count of entries so far in lineNumbers. It matches the line's
        // index in `lines` because each pass of the loop appends exactly one entry, -1 for a line
        // without a number.
        if (const LineLabel label = LabelOf(line.content()); label.kind == LineLabel::Statement)
            labels.add(label.label, lineNumbers.size());
        if (!line.numbered()) {
            lineNumbers << -1;
            continue;
        }
        // Tested only when a line is about to take the number, so `next` may pass the limit after
        // the last numbered line without a refusal.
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
    QString problem;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView content = lines[i].content();
        QList<LabelValue> values;
        QList<qsizetype> lineReads;
        const QList<JumpTarget> targets = JumpTargets(content, labels, &values, &lineReads);
        const QString rewritten = ReplaceTargets(content, targets, [&](const JumpTarget& target) {
            // Labels stay as they are here, and a line that keeps its
            // number keeps the target as written.
            const auto found = target.label.isEmpty() && !target.computedOnly() ? newNumbers.constFind(target.number)
                                                                               : newNumbers.cend();
            const QString replacement =
                found == newNumbers.cend() || *found == target.number ? QString() : QString::number(*found);
            // Only the first problem is kept; the refusal waits until the loop is over, since the
            // lambda can only return a replacement.
            if (target.textToOtherRuns && !replacement.isNull() && problem.isEmpty())
                problem = TextToOtherRunsProblem(target, lines[i].number);
            if (target.computed() && linesMove)
                NoteComputed(result, target, lineNumbers[i], replacement);
            if (found == newNumbers.cend() && target.label.isEmpty() && !target.computed())
                NoteDangling(result, target, lineNumbers[i]);
            return replacement;
        });
        for (const LabelValue& value : values) {
            const qsizetype landing = labels.find(content.sliced(value.start)).boardLine;
            if (landing >= 0 && lineNumbers[landing] != lines[landing].number)
                NoteLabelValue(result, value, lineNumbers[i], lines[landing].number, lineNumbers[landing]);
        }
        if (!lineReads.isEmpty() && lines[i].numbered() && lineNumbers[i] != lines[i].number)
            NoteLineRead(result, lines[i].number, lineNumbers[i]);
        written << (lines[i].numbered() ? NumberedLine(lineNumbers[i], rewritten) : rewritten);
    }
    if (!problem.isEmpty())
        return Refused(text, problem);
    return Finished(result, written, text, programArea);
}

} // namespace RegModule
