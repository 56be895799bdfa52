// Line-number removal: numbers go, numeric jump targets become labels.

#include "boardtext/elsesearch.h"
#include "syntax/asciicase.h"
#include "syntax/removallabels.h"
#include "syntax/renumsupport.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace RegModule {
namespace {

struct Entry {
    ProgramLine line;
    LineLabel label;
    QList<JumpTarget> targets; // the jumps in its content
    QList<LabelValue> values;  // the labels its content reads as values
    QList<qsizetype> lineReads; // where its content reads its own line's number
    QString newLabelLine;      // a label line to write in front of the line
};

// Whether the line's label makes it a label line once numbers go: a label
// statement, or a comment label with nothing after it.
bool IsLabelLine(const LineLabel& label)
{
    return label.kind == LineLabel::Statement || (label.kind == LineLabel::Comment && label.pure);
}

// The label that names the line of index `line`, which is already a label
// line, where the board lands a jump to that label there: the first label
// line whose label begins the jump's text is where it goes, so an earlier
// "@L" takes GOTO @LOOP (`labelLines` holds the program's label lines). A
// false IF looks for ELSE through the letters of a label written after it
// (elsesearch.h), so where such a jump names the line, only a label whose
// letters it passes over will do ("@LIFE" holds an IF).
QString OwnLabel(const LineLabel& label, qsizetype line, const LabelIndex& labelLines, bool namedAfterIf)
{
    if (!IsLabelLine(label) || labelLines.find(label.label).boardLine != line)
        return {};
    if (namedAfterIf && !IJPKModule::ElseSearchPassesOver(label.label))
        return {};
    return label.label;
}

// A label line that an earlier removal wrote for the line, in either letter
// case: the jumps then name it as it is written.
bool LeftByEarlierRemoval(const LineLabel& label, qint64 number)
{
    return label.pure && EqualIgnoringAsciiCase(label.label, RemovalLabels::first(number));
}

// Why a line cannot lose its number: without it, its content would read as
// a line number of its own ("10 #5 PRINT" would become line 5).
QString ContentReadsAsNumbered(const ProgramLine& line)
{
    if (!line.numbered())
        return {};
    const ProgramLine content = ReadProgramLine(line.content().toString());
    if (!content.numbered())
        return {};
    return QCoreApplication::translate("RegModule",
                                       "Line %1 goes on with %2, which the board would take for the line's number "
                                       "once the line has none. The program is unchanged.")
        .arg(line.number)
        .arg(content.units.sliced(content.numberStart, content.numberEnd - content.numberStart));
}

// A label written where a number stood, with a blank after it when the
// code goes on with what a label's name could take in ("GOTO 20ELSE").
QString LabelInPlace(const QString& label, QStringView content, const JumpTarget& target)
{
    const qsizetype after = target.start + target.length;
    const bool glued = after < content.size() && IsLabelNameUnit(content[after].unicode());
    return glued ? label + QChar(kBlank) : label;
}

} // namespace

RenumResult RegDelnum(const QString& text, bool /*labelMode*/, int programArea)
{
    const QList<ProgramLine> programLines = ReadProgramLines(text);
    if (const QString problem = BoardOrderProblem(programLines); !problem.isEmpty())
        return Refused(text, problem);
    QList<Entry> entries;
    RemovalLabels labels;
    LabelIndex programLabels;
    LabelIndex labelLines; // the label lines once numbers go (new ones begin none of them)
    QHash<qint64, qsizetype> firstOfNumber;
    for (const ProgramLine& line : programLines) {
        if (line.units.isEmpty())
            continue;
        if (const QString problem = ContentReadsAsNumbered(line); !problem.isEmpty())
            return Refused(text, problem);
        Entry entry{line, LabelOf(line.content())};
        if (entry.label.kind != LineLabel::None) {
            labels.take(entry.label.label);
            programLabels.add(entry.label.label, entries.size());
        }
        if (IsLabelLine(entry.label))
            labelLines.add(entry.label.label, entries.size());
        if (line.numbered() && !firstOfNumber.contains(line.number))
            firstOfNumber.insert(line.number, entries.size());
        entries.append(entry);
    }
    // The lines that jumps after an IF name, and every label the program
    // refers to: a new label begins none of them, so that no reference
    // lands on it.
    QSet<qint64> namedAfterIf;
    for (Entry& entry : entries) {
        entry.targets = JumpTargets(entry.line.content(), programLabels, &entry.values, &entry.lineReads);
        for (const JumpTarget& target : entry.targets) {
            if (target.afterIf && target.label.isEmpty())
                namedAfterIf.insert(target.number);
            if (!target.label.isEmpty())
                labels.take(target.label);
        }
        for (const LabelValue& value : entry.values)
            labels.take(value.written);
    }

    // The label each named line is jumped to by, in order of first use.
    QHash<qint64, QString> labelOfNumber;
    for (const Entry& entry : entries) {
        for (const JumpTarget& target : entry.targets) {
            const auto found = firstOfNumber.constFind(target.number);
            if (!target.label.isEmpty() || found == firstOfNumber.cend() || labelOfNumber.contains(target.number))
                continue;
            Entry& named = entries[*found];
            const bool afterIf = namedAfterIf.contains(target.number);
            QString label = OwnLabel(named.label, *found, labelLines, afterIf);
            if (label.isEmpty() && *found > 0 && LeftByEarlierRemoval(entries[*found - 1].label, target.number))
                label = OwnLabel(entries[*found - 1].label, *found - 1, labelLines, afterIf);
            if (label.isEmpty()) {
                label = labels.choose(target.number);
                if (label.isEmpty()) {
                    return Refused(text, QCoreApplication::translate(
                                             "RegModule",
                                             "The program's labels leave no label free for line %1. The "
                                             "program is unchanged.")
                                             .arg(target.number));
                }
                named.newLabelLine = label;
            }
            labelOfNumber.insert(target.number, label);
        }
    }

    RenumResult result;
    QString problem;
    // Once numbers go, a jump that computes its line finds none.
    const bool numbersGo = !firstOfNumber.isEmpty();
    QStringList lines;
    for (const Entry& entry : entries) {
        if (!entry.newLabelLine.isEmpty())
            lines << entry.newLabelLine;
        const QStringView content = entry.line.content();
        // A line of its number alone is no line on the board.
        if (content.isEmpty())
            continue;
        const QString rewritten = ReplaceTargets(content, entry.targets, [&](const JumpTarget& target) {
            const auto found = target.label.isEmpty() && !target.computedOnly() ? labelOfNumber.constFind(target.number)
                                                                               : labelOfNumber.cend();
            const QString replacement = found == labelOfNumber.cend() ? QString() : LabelInPlace(*found, content, target);
            if (target.textToOtherRuns && !replacement.isNull() && problem.isEmpty())
                problem = TextToOtherRunsProblem(target, entry.line.number);
            if (target.computed() && numbersGo)
                NoteComputed(result, target, entry.line.number, replacement);
            if (found == labelOfNumber.cend() && target.label.isEmpty() && !target.computed())
                NoteDangling(result, target, entry.line.number);
            return replacement;
        });
        for (const LabelValue& value : entry.values) {
            const qsizetype landing = programLabels.find(content.sliced(value.start)).boardLine;
            if (landing >= 0 && entries[landing].line.numbered())
                NoteLabelValue(result, value, entry.line.number, entries[landing].line.number, -1);
        }
        if (!entry.lineReads.isEmpty() && entry.line.numbered())
            NoteLineRead(result, entry.line.number, -1);
        // A comment label alone becomes a label line.
        const bool commentLabel = entry.label.kind == LineLabel::Comment && entry.label.pure;
        lines << (commentLabel ? rewritten.sliced(1) : rewritten);
    }
    if (!problem.isEmpty())
        return Refused(text, problem);
    return Finished(result, lines, text, programArea);
}

} // namespace RegModule
