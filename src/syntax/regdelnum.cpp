// Line-number removal: numbers go, numeric jump targets become labels.

#include "syntax/asciicase.h"
#include "syntax/renumsupport.h"

#include <QHash>
#include <QSet>

namespace RegModule {
namespace {

struct Entry {
    ProgramLine line;
    LineLabel label;
    QString newLabelLine;  // a label line to write in front of the line
};

// The label that names a line that is already a label: a label statement,
// or a comment label with nothing after it.
QString OwnLabel(const LineLabel& label)
{
    return label.kind == LineLabel::Statement || (label.kind == LineLabel::Comment && label.pure) ? label.label
                                                                                                  : QString();
}

QString RemovalLabel(qint64 number)
{
    return QStringLiteral("@LV%1").arg(number, 4, 10, QChar(u'0'));
}

} // namespace

RenumResult RegDelnum(const QString& text, bool /*labelMode*/)
{
    const QList<ProgramLine> programLines = ReadProgramLines(text);
    if (const QString problem = BoardOrderProblem(programLines); !problem.isEmpty())
        return Refused(text, problem);
    QList<Entry> entries;
    QSet<QString> takenLabels;  // folded
    QHash<qint64, qsizetype> firstOfNumber;
    for (const ProgramLine& line : programLines) {
        if (line.units.isEmpty())
            continue;
        Entry entry{line, LabelOf(line.content())};
        if (entry.label.kind != LineLabel::None)
            takenLabels.insert(AsciiFolded(entry.label.label));
        if (line.numbered() && !firstOfNumber.contains(line.number))
            firstOfNumber.insert(line.number, entries.size());
        entries.append(entry);
    }

    // The label each named line is jumped to by, in order of first use.
    QHash<qint64, QString> labelOfNumber;
    for (const Entry& entry : entries) {
        for (const JumpTarget& target : JumpTargets(entry.line.content())) {
            const auto found = firstOfNumber.constFind(target.number);
            if (!target.label.isEmpty() || found == firstOfNumber.cend() || labelOfNumber.contains(target.number))
                continue;
            Entry& named = entries[*found];
            QString label = OwnLabel(named.label);
            const QString removal = RemovalLabel(target.number);
            if (label.isEmpty() && *found > 0 && entries[*found - 1].label.pure
                && SameLabel(entries[*found - 1].label.label, removal)) {
                label = removal;  // left in front of it by an earlier removal
            }
            if (label.isEmpty()) {
                label = removal;
                for (int suffix = 2; takenLabels.contains(AsciiFolded(label)); ++suffix)
                    label = removal + QStringLiteral("_%1").arg(suffix);
                takenLabels.insert(AsciiFolded(label));
                named.newLabelLine = label;
            }
            labelOfNumber.insert(target.number, label);
        }
    }

    RenumResult result;
    QStringList lines;
    for (const Entry& entry : entries) {
        if (!entry.newLabelLine.isEmpty())
            lines << entry.newLabelLine;
        const QStringView content = entry.line.content();
        const QString rewritten = ReplaceTargets(content, JumpTargets(content), [&](const JumpTarget& target) {
            if (!target.label.isEmpty())
                return QString();
            const auto found = labelOfNumber.constFind(target.number);
            if (found == labelOfNumber.cend()) {
                NoteDangling(result, target, entry.line.number);
                return QString();
            }
            return *found;
        });
        // A comment label alone becomes a label line.
        const bool commentLabel = entry.label.kind == LineLabel::Comment && entry.label.pure;
        lines << (commentLabel ? rewritten.sliced(1) : rewritten);
    }
    return Finished(result, lines);
}

} // namespace RegModule
