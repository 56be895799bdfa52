// Renumbering from the editor's renumber bar, with labels.

#include "boardtext/boardtext.h"
#include "syntax/labelindex.h"
#include "syntax/renumsupport.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace RegModule {
namespace {

constexpr int kInitiationNeedingNumbers = 2;
const char kUnnumberedLineMessage[] =
    "When all line numbers are not attached, you cannot set up an initiation line number...";

struct Entry {
    ProgramLine line;
    LineLabel label;
    QList<JumpTarget> targets; // the jumps in its content
    QList<LabelValue> values;  // the labels its content reads as values
    QList<qsizetype> lineReads; // where its content reads its own line's number
    bool below = false;        // keeps its number
    bool dropped = false;      // a label line that goes
    bool valued = false;       // a label statement that a label value lands on
    qint64 newNumber = -1;     // for a dropped line: that of the line after it
};

// Where jumps land: the first line of each number, and the line of a label
// as the board finds it (a label target is already as much of the jump's
// label as names its line).
class JumpMap {
public:
    explicit JumpMap(const QList<Entry>& entries) : mEntries(entries)
    {
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (entries[i].line.numbered())
                mByNumber.insert(entries[i].line.number, i);
        }
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].label.kind != LineLabel::None)
                mLabels.add(entries[i].label.label, i);
            if (entries[i].label.kind == LineLabel::Statement)
                mStatements.add(entries[i].label.label, i);
        }
    }

    // The line a jump lands on in number mode; none when it lands nowhere.
    const Entry* landing(const JumpTarget& target) const
    {
        if (target.label.isEmpty()) {
            const auto found = mByNumber.constFind(target.number);
            return found == mByNumber.cend() ? nullptr : &mEntries[*found];
        }
        const LabelIndex::Landing found = mLabels.find(target.label);
        return found.line < 0 ? nullptr : &mEntries[found.line];
    }
    // Whether a label statement (not only a comment) is where the label lands.
    bool hasStatement(const QString& label) const { return mStatements.find(label).line >= 0; }
    // The index of the label statement where the board lands a label read
    // as a value, the text from its "@" on; -1 when it lands nowhere.
    qsizetype valueLanding(QStringView text) const { return mStatements.find(text).boardLine; }
    // The labels that jumps land on: in label mode the label statements,
    // which the board finds; in number mode comment labels name lines too.
    const LabelIndex& landingLabels(bool labelMode) const { return labelMode ? mStatements : mLabels; }

private:
    const QList<Entry>& mEntries;
    QHash<qint64, qsizetype> mByNumber;
    LabelIndex mLabels;
    LabelIndex mStatements;
};

// The lines that jumps land on, found once so that asking about each line
// of a long program stays cheap. A label given twice lands on its first
// line only.
QSet<const Entry*> LandingLines(const QList<Entry>& entries, const JumpMap& jumps)
{
    QSet<const Entry*> landings;
    for (const Entry& entry : entries) {
        for (const JumpTarget& target : entry.targets)
            landings.insert(jumps.landing(target));
    }
    return landings;
}

// Whether renumbering with labels removed drops the line: a comment label,
// or a label statement with no code the board runs after it ("@L",
// "@SKIP PRINT 1") or no more than a comment label ("@L:'@L"), which would
// otherwise be left as a line that the next renumbering drops.
bool GoesWithLabels(const LineLabel& label)
{
    return label.kind == LineLabel::Comment
           || (label.kind == LineLabel::Statement
               && (label.code.isEmpty() || LabelOf(label.code).kind == LineLabel::Comment));
}

// A label statement alone as a comment label. Blanks and tabs after it
// go, and a control code between its labels takes the form it has in a
// comment, its glyph, so a second renumbering reads the line as written.
QString CommentLabel(const QString& statement)
{
    QString comment = QStringLiteral("'");
    for (QChar unit : QStringView(statement).trimmed())
        comment += unit.unicode() < u' ' ? QChar(char16_t(unit.unicode() + BoardText::kGlyphOffset)) : unit;
    return comment;
}

// The line's content after renumbering in number mode, jumps rewritten.
// Code after a label is never lost, and what the board skips after it never
// becomes code: with labels removed it goes with the label, or, on a label
// line kept for its jumps, stays in the comment the line becomes. A label
// statement that a label value lands on stays as it is.
QString NumberModeContent(const QString& rewritten, bool removeLabels, bool valued)
{
    const LineLabel label = LabelOf(rewritten);
    if (label.kind != LineLabel::Statement || valued)
        return rewritten;
    if (label.pure || (removeLabels && label.code.isEmpty()))
        return CommentLabel(rewritten);
    return removeLabels ? label.code : rewritten;
}

// Whether a numbered line takes another number or goes, so that a jump that
// computes its line may no longer find it.
bool LinesMove(const QList<Entry>& entries)
{
    return std::any_of(entries.cbegin(), entries.cend(), [](const Entry& entry) {
        return entry.line.numbered() && (entry.dropped || entry.newNumber != entry.line.number);
    });
}

// What a jump's target becomes: the number of the line it lands on, or a
// null text where it stays (a target that computes its line from no number
// or label, one that lands nowhere, a label in label mode, a number whose
// line keeps it).
QString Replacement(const JumpTarget& target, const JumpMap& jumps, bool labelMode)
{
    if (target.computedOnly() || (labelMode && !target.label.isEmpty()))
        return {};
    const Entry* named = jumps.landing(target);
    if (!named || (target.label.isEmpty() && named->newNumber == target.number))
        return {};
    return QString::number(named->newNumber);
}

} // namespace

RenumResult RegRenum2(const QString& text, bool labelMode, int step, int start, int initiation,
                      bool removeLabels, int programArea)
{
    if (step < 1 || start < 1 || initiation < 0 || (initiation >= 1 && start < initiation))
        return Refused(text);
    removeLabels = removeLabels && !labelMode;

    const QList<ProgramLine> programLines = ReadProgramLines(text);
    QList<Entry> entries;
    for (const ProgramLine& line : programLines) {
        if (line.units.isEmpty())
            continue;
        if (!line.numbered() && initiation >= kInitiationNeedingNumbers)
            return Refused(text, QString::fromLatin1(kUnnumberedLineMessage));
        Entry entry{line, LabelOf(line.content())};
        entry.below = line.numbered() && line.number < initiation;
        entries.append(entry);
    }
    // Lines kept below the initiation keep their places on the board
    // wherever they stand; the others take their new numbers in text order.
    if (const QString problem = BoardOrderProblem(programLines, initiation); !problem.isEmpty())
        return Refused(text, problem);
    const JumpMap jumps(entries);
    for (Entry& entry : entries)
        entry.targets =
            JumpTargets(entry.line.content(), jumps.landingLabels(labelMode), &entry.values, &entry.lineReads);
    // A label the program reads as a value keeps its label statement.
    for (const Entry& entry : entries) {
        for (const LabelValue& value : entry.values) {
            if (const qsizetype landing = jumps.valueLanding(entry.line.content().sliced(value.start)); landing >= 0)
                entries[landing].valued = true;
        }
    }
    for (Entry& entry : entries)
        entry.dropped = removeLabels && !entry.valued && GoesWithLabels(entry.label);
    // A label line that goes must leave a line after it for its jumps.
    const QSet<const Entry*> landings = LandingLines(entries, jumps);
    for (qsizetype i = entries.size() - 1; i >= 0 && entries[i].dropped; --i) {
        if (landings.contains(&entries[i])) {
            entries[i].dropped = false;
            break;
        }
    }

    qint64 next = start;
    for (Entry& entry : entries) {
        if (entry.dropped)
            continue;
        if (entry.below) {
            entry.newNumber = entry.line.number;
            continue;
        }
        if (next > kLargestLineNumber)
            return RefusedAsTooLarge(text);
        entry.newNumber = next;
        next += step;
    }
    qint64 following = -1;
    for (qsizetype i = entries.size() - 1; i >= 0; --i) {
        if (entries[i].dropped)
            entries[i].newNumber = following;
        else
            following = entries[i].newNumber;
    }

    RenumResult result;
    QString problem;
    const bool linesMove = LinesMove(entries);
    QStringList lines;
    for (const Entry& entry : entries) {
        if (entry.dropped)
            continue;
        const QStringView content = entry.line.content();
        QList<TargetRewrite> rewrites;
        QList<JumpTarget> labelsWrittenOut; // after an IF
        const QString rewritten = ReplaceTargets(
            content, entry.targets,
            [&](const JumpTarget& target) {
                const QString replacement = Replacement(target, jumps, labelMode);
                if (target.textToOtherRuns && !replacement.isNull() && replacement != target.text
                    && problem.isEmpty())
                    problem = TextToOtherRunsProblem(target, entry.line.number);
                if (target.computed() && linesMove)
                    NoteComputed(result, target, entry.newNumber, replacement);
                if (target.computedOnly())
                    return QString();
                const bool lands = labelMode && !target.label.isEmpty() ? jumps.hasStatement(target.label)
                                                                        : jumps.landing(target) != nullptr;
                if (!lands && !target.computed())
                    NoteDangling(result, target, entry.newNumber);
                if (!replacement.isNull() && !target.label.isEmpty()) {
                    if (target.boardLandsElsewhere)
                        NoteOwnLabel(result, target, entry.newNumber);
                    if (target.afterIf)
                        labelsWrittenOut << target;
                }
                return replacement;
            },
            &rewrites);
        if (!labelsWrittenOut.isEmpty() && !ElseSearchesAlike(content, rewritten, rewrites)) {
            for (const JumpTarget& target : labelsWrittenOut)
                NoteElseSearch(result, target, entry.newNumber);
        }
        for (const LabelValue& value : entry.values) {
            const qsizetype landing = jumps.valueLanding(content.sliced(value.start));
            if (landing >= 0 && entries[landing].newNumber != entries[landing].line.number)
                NoteLabelValue(result, value, entry.newNumber, entries[landing].line.number,
                               entries[landing].newNumber);
        }
        if (!entry.lineReads.isEmpty() && entry.newNumber != entry.line.number)
            NoteLineRead(result, entry.line.number, entry.newNumber);
        lines << NumberedLine(entry.newNumber,
                              labelMode ? rewritten : NumberModeContent(rewritten, removeLabels, entry.valued));
    }
    if (!problem.isEmpty())
        return Refused(text, problem);
    return Finished(result, lines, text, programArea);
}

} // namespace RegModule
