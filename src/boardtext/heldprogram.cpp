#include "boardtext/heldprogram.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/rbtmodule.h"

#include <QRegularExpression>

namespace IJPKModule {
namespace {

constexpr char16_t kLF = u'\n';

// The lines of display text, whose line ends are CR LF, CR or LF; the empty
// piece after a last line end is no line.
QStringList DisplayLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

BoardText HeldLineText(const LineRecord& record)
{
    return ASCIItoIJPK(QByteArray::number(record.number) + ' ' + record.text, false);
}

HeldProgram HeldProgram::FromSlot(const QByteArray& data, qint64 slot)
{
    HeldProgram held;
    // A damaged slot opens as the records read of it, which a save keeps.
    const ImageShape shape = CheckMemImage(data, slot).shape;
    if (shape != ImageShape::Whole && shape != ImageShape::Damaged)
        return held;
    for (const LineRecord& record : ImageRecords(data, slot)) {
        Line line{record, U16toU8(HeldLineText(record), true).split(kLF), false};
        line.typable = line.shown.size() == 1 && TypedRecord(RbtModule::MakeTypedData(line.shown[0])) == record;
        held.mByFirstShown.insert(line.shown[0], held.mLines.size());
        held.mLines.append(line);
    }
    return held;
}

QList<HeldProgram::Match> HeldProgram::Matches(const QStringList& lines) const
{
    QList<Match> matches;
    for (qsizetype at = 0; at < lines.size();) {
        Match match;
        // Of held lines shown alike from here, the one that shows the most
        // lines.
        for (const qsizetype index : mByFirstShown.values(lines[at])) {
            const QStringList& shown = mLines[index].shown;
            if (shown.size() > (match.held < 0 ? 0 : match.lines) && at + shown.size() <= lines.size()
                && lines.mid(at, shown.size()) == shown)
                match = {index, shown.size()};
        }
        matches.append(match);
        at += match.lines;
    }
    return matches;
}

QList<ImageLine> HeldProgram::ImageLines(const QString& text) const
{
    const QStringList lines = DisplayLines(text);
    QList<ImageLine> imageLines;
    qsizetype place = 1;
    for (const Match& match : Matches(lines)) {
        if (match.held >= 0)
            imageLines.append({{}, mLines[match.held].record, place});
        else
            imageLines.append({RbtModule::MakeTypedData(lines[place - 1]), std::nullopt, place});
        place += match.lines;
    }
    return imageLines;
}

std::optional<QList<LineRecord>> HeldProgram::SavedRecords(const QString& text) const
{
    const ProgramImage image = ConvertLinesToMem(ImageLines(text));
    if (!image.isValid())
        return std::nullopt;
    return ImageRecords(image.image, 0);
}

HeldProgram HeldProgram::KeptIn(const QString& text) const
{
    HeldProgram kept;
    const QList<LineRecord> saved = SavedRecords(text).value_or(QList<LineRecord>());
    for (const Line& line : mLines) {
        if (!saved.contains(line.record))
            continue;
        kept.mByFirstShown.insert(line.shown[0], kept.mLines.size());
        kept.mLines.append(line);
    }
    return kept;
}

int HeldProgram::FirstLineLost(const QString& text) const
{
    const std::optional<QList<LineRecord>> saved = SavedRecords(text);
    if (!saved)
        return 0;
    for (const Line& line : mLines) {
        if (!line.typable && !saved->contains(line.record))
            return line.record.number;
    }
    return 0;
}

} // namespace IJPKModule
