#include "boardtext/heldprogram.h"

#include "boardtext/ijpkmodule.h"
#include "boardtext/rbtmodule.h"

#include <QHash>
#include <QRegularExpression>

#include <tuple>

namespace IJPKModule {
namespace {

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

// The display lines that show a held line as an editor shows the program:
// its text and the line end after it read together, so that a CR ending
// the text makes one line end with it, as it does in the whole program.
QStringList ShownLines(const LineRecord& record)
{
    const BoardText line(HeldLineText(record).units() + QChar(BoardText::kLineEnd));
    return DisplayLines(U16toU8(line, true));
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
        Line line{record, ShownLines(record), false};
        line.typable = line.shown.size() == 1 && TypedRecord(RbtModule::MakeTypedData(line.shown[0])) == record;
        held.mByFirstShown.insert(line.shown[0], held.mLines.size());
        held.mLines.append(line);
    }
    return held;
}

QList<HeldProgram::Match> HeldProgram::Matches(const QStringList& lines) const
{
    QList<Match> matches;
    QList<bool> used(mLines.size(), false);
    for (qsizetype at = 0; at < lines.size();) {
        Match match;
        // Of held lines shown alike from here, the one that shows the most
        // lines; of lines shown alike (a number POKEd twice, say), the first
        // held that no line before has shown, so that each stands for one.
        const auto rank = [&used](qsizetype index, qsizetype shownLines) {
            return std::tuple(-shownLines, used[index], index);
        };
        for (const qsizetype index : mByFirstShown.values(lines[at])) {
            const QStringList& shown = mLines[index].shown;
            if (at + shown.size() > lines.size() || lines.mid(at, shown.size()) != shown)
                continue;
            if (match.held < 0 || rank(index, shown.size()) < rank(match.held, match.lines))
                match = {index, shown.size()};
        }
        if (match.held >= 0)
            used[match.held] = true;
        matches.append(match);
        at += match.lines;
    }
    return matches;
}

QList<HeldProgram::PlacedLine> HeldProgram::PlacedLines(const QString& text) const
{
    const QStringList lines = DisplayLines(text);
    QList<PlacedLine> placed;
    qsizetype place = 1;
    for (const Match& match : Matches(lines)) {
        if (match.held >= 0)
            placed.append({{{}, mLines[match.held].record, place}, match.held});
        else
            placed.append({{RbtModule::MakeTypedData(lines[place - 1]), std::nullopt, place}, -1});
        place += match.lines;
    }
    return placed;
}

QList<ImageLine> HeldProgram::ImageLines(const QString& text) const
{
    QList<ImageLine> imageLines;
    for (const PlacedLine& placed : PlacedLines(text))
        imageLines.append(placed.line);
    return imageLines;
}

QList<bool> HeldProgram::Standing(const QList<PlacedLine>& placed) const
{
    QList<bool> standing(mLines.size(), false);
    for (const PlacedLine& line : placed) {
        if (line.held >= 0)
            standing[line.held] = true;
    }
    return standing;
}

std::optional<QList<qsizetype>> HeldProgram::HeldInImage(const QList<PlacedLine>& placed) const
{
    QList<ImageLine> lines;
    QHash<qsizetype, qsizetype> heldAt;  // a line's place to the held line it shows
    for (const PlacedLine& line : placed) {
        lines.append(line.line);
        if (line.held >= 0)
            heldAt.insert(line.line.place, line.held);
    }
    const ProgramImage image = ConvertLinesToMem(lines);
    if (!image.isValid())
        return std::nullopt;
    QList<qsizetype> held;
    for (const qsizetype place : image.places) {
        if (const auto found = heldAt.constFind(place); found != heldAt.constEnd())
            held.append(*found);
    }
    return held;
}

HeldProgram HeldProgram::KeptIn(const QString& text) const
{
    HeldProgram kept;
    for (const qsizetype index : HeldInImage(PlacedLines(text)).value_or(QList<qsizetype>())) {
        const Line& line = mLines[index];
        kept.mByFirstShown.insert(line.shown[0], kept.mLines.size());
        kept.mLines.append(line);
    }
    return kept;
}

int HeldProgram::FirstLineLost(const QString& text) const
{
    const QList<PlacedLine> placed = PlacedLines(text);
    if (!HeldInImage(placed))
        return 0;
    const QList<bool> standing = Standing(placed);
    for (qsizetype i = 0; i < mLines.size(); ++i) {
        if (!mLines[i].typable && !standing[i])
            return mLines[i].record.number;
    }
    return 0;
}

HeldProgram::PlaceChange HeldProgram::FirstLineOutOfPlace(const QString& text) const
{
    const QList<PlacedLine> placed = PlacedLines(text);
    const std::optional<QList<qsizetype>> inImage = HeldInImage(placed);
    if (!inImage)
        return {};
    QList<qsizetype> position(mLines.size(), -1);
    for (qsizetype at = 0; at < inImage->size(); ++at)
        position[inImage->at(at)] = at;
    const QList<bool> standing = Standing(placed);
    qsizetype lastPosition = -1;
    int lastLine = 0;
    for (qsizetype i = 0; i < mLines.size(); ++i) {
        if (!standing[i])
            continue;
        const int line = mLines[i].record.number;
        if (position[i] < 0)
            return {PlaceChange::Replaced, line, 0};
        if (position[i] < lastPosition)
            return {PlaceChange::Moved, line, lastLine};
        lastPosition = position[i];
        lastLine = line;
    }
    return {};
}

int HeldProgram::FirstLineShownCut(const QString& text) const
{
    const QList<bool> standing = Standing(PlacedLines(text));
    for (qsizetype i = 0; i < mLines.size(); ++i) {
        if (standing[i] && mLines[i].shown.size() > 1)
            return mLines[i].record.number;
    }
    return 0;
}

} // namespace IJPKModule
