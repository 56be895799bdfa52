#include "boardtext/lettercase.h"

#include "boardtext/boardlabels.h"
#include "boardtext/labelsbeyondnames.h"
#include "boardtext/labelsinonecase.h"
#include "boardtext/linestretches.h"
#include "boardtext/unitvectors.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <vector>

namespace IJPKModule {
namespace {

// A glyph of codes 32..127 is the plain character: the same board code.
char16_t Plain(char16_t unit)
{
    return unit >= 0x120 && unit < 0x180 ? char16_t(unit - 0x100) : unit;
}

// A plain unit in the case asked for.
char16_t Cased(char16_t plain, bool upper)
{
    if (upper && plain >= u'a' && plain <= u'z')
        return char16_t(plain - 0x20);
    if (!upper && plain >= u'A' && plain <= u'Z')
        return char16_t(plain + 0x20);
    return plain;
}

// Writes a line with its code in the case asked for, and its labels unless
// they keep theirs, as the stretch reader reads it; the text of a comment
// after REM, which the board reads not at all, as the case items always
// wrote it: as code but for what stands between quotes or after an
// apostrophe. Strings, comments from "'" and what a label statement passes
// over stay as written.
// Returns the line's board codes: the line, or `plain` made of it where it
// holds glyphs of codes.
QStringView WriteLine(QStringView line, LineStretches& read, char16_t* out, bool upper, bool keepLabels,
                      QString& plain)
{
    ReadLineStretches(line, read, {out, upper, !keepLabels, true});
    if (!read.glyphs)
        return line;
    plain.resize(line.size());
    std::transform(line.begin(), line.end(), plain.begin(), [](QChar unit) { return QChar(Plain(unit.unicode())); });
    return plain;
}

// Where the line from `start` ends: its line feed, or the text's end. Eight
// units at a step, in line: most lines are a few dozen units, too short for
// a call to a general search to pay.
qsizetype LineEnd(const QString& text, qsizetype start)
{
    const auto* units = reinterpret_cast<const char16_t*>(text.data());
    const qsizetype size = text.size();
    qsizetype at = start;
    for (; at + kEightLanes <= size; at += kEightLanes) {
        const int feed = FirstLane(EightFrom(units + at) == u'\n');
        if (feed < kEightLanes)
            return at + feed;
    }
    while (at < size && units[at] != u'\n')
        ++at;
    return at;
}

// A line that defines a label or refers to one.
struct LabelLine {
    QStringView codes;       // its board codes
    qsizetype start = 0;     // where it starts in the text, and in the result
    qsizetype defined = -1;  // where the label it begins with stands, if any
    qsizetype definedEnd = -1;
    qsizetype firstReference = 0, references = 0; // of ProgramLabels::references
};

// The lines of a program that define labels or refer to them, in order.
struct ProgramLabels {
    std::vector<LabelLine> lines;
    std::vector<qsizetype> references; // where each reference's "@" stands in its line, line by line
    QList<QString> codesOfLines;       // lines with glyphs, as board codes
};

// Whether what the case items wrote lands some reference on another label
// line than the program as it was.
bool CaseMovesALanding(const ProgramLabels& labels, const QString& result, bool upper)
{
    LabelsInOneCase labelsInOneCase(upper);
    for (const LabelLine& line : labels.lines) {
        if (line.defined < 0)
            continue;
        const qsizetype length = line.definedEnd - line.defined;
        labelsInOneCase.add(
            {line.codes.sliced(line.defined, length), QStringView(result).sliced(line.start + line.defined, length)});
    }
    for (const LabelLine& line : labels.lines) {
        const QStringView written = QStringView(result).sliced(line.start, line.codes.size());
        for (qsizetype r = line.firstReference; r < line.firstReference + line.references; ++r) {
            const qsizetype at = labels.references[size_t(r)];
            if (labelsInOneCase.landsElsewhere({line.codes.sliced(at), written.sliced(at)}))
                return true;
        }
    }
    return false;
}

// The units with their ASCII letters in lower case.
QString AsciiFolded(QStringView units)
{
    QString folded(units.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < units.size(); ++i)
        folded[i] = QChar(Cased(units[i].unicode(), false));
    return folded;
}

// Writes the lines with labels anew, every label as written, and each
// reference as written as far as any label could match it in some letter
// case: then every label meets the same text as before.
void WriteKeepingLabels(const ProgramLabels& labels, char16_t* out, bool upper)
{
    QSet<QString> folded;
    QList<qsizetype> lengths;
    for (const LabelLine& line : labels.lines) {
        if (line.defined < 0)
            continue;
        folded.insert(AsciiFolded(line.codes.sliced(line.defined, line.definedEnd - line.defined)));
        if (!lengths.contains(line.definedEnd - line.defined))
            lengths.append(line.definedEnd - line.defined);
    }
    LineStretches read;
    for (const LabelLine& line : labels.lines) {
        const QStringView codes = line.codes;
        char16_t* const lineOut = out + line.start;
        QString plain;
        WriteLine(codes, read, lineOut, upper, true, plain);
        for (const qsizetype at : read.references) {
            qsizetype span = 0;
            for (const qsizetype length : lengths) {
                if (length > span && at + length <= codes.size()
                    && folded.contains(AsciiFolded(codes.sliced(at, length))))
                    span = length;
            }
            std::copy_n(codes.utf16() + at, span, lineOut + at);
        }
    }
}

// Where the rest of a line stays as written, from where to where in the
// text: after a reference that may land on a label running on past its
// name, the board reads on after that label, which the line as written does
// not show ("?@A\"q:?\"x\"" with the label line "@A\"q" prints x).
std::vector<std::pair<qsizetype, qsizetype>> TailsAfterLabelsBeyondNames(const ProgramLabels& labels)
{
    std::vector<std::pair<qsizetype, qsizetype>> tails;
    LabelsBeyondNames labelsBeyondNames;
    for (const LabelLine& line : labels.lines) {
        if (line.defined >= 0)
            labelsBeyondNames.add(line.codes.sliced(line.defined + 1, line.definedEnd - line.defined - 1));
    }
    labelsBeyondNames.finish();
    if (labelsBeyondNames.isEmpty())
        return tails;
    for (const LabelLine& line : labels.lines) {
        for (qsizetype r = line.firstReference; r < line.firstReference + line.references; ++r) {
            const qsizetype at = labels.references[size_t(r)];
            if (labelsBeyondNames.someLandsBeyond(line.codes.sliced(at + 1), LabelNameEnd(line.codes, at) - at - 1)) {
                tails.emplace_back(line.start + at, line.start + line.codes.size());
                break;
            }
        }
    }
    return tails;
}

} // namespace

QString IJUppercase(const QString& text, bool upper)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(result.data());
    ProgramLabels labels;
    LineStretches read;
    bool referencesRunOn = false;
    for (qsizetype start = 0;;) {
        const qsizetype end = LineEnd(text, start);
        QString plain;
        const QStringView codes =
            WriteLine(QStringView(text).sliced(start, end - start), read, out + start, upper, false, plain);
        // Glyphs of codes 32..127 are written as the codes, and read so.
        if (read.glyphs && (read.defined >= 0 || !read.references.empty()))
            labels.codesOfLines.append(plain);
        referencesRunOn = referencesRunOn || read.referenceRunsOn;
        if (read.defined >= 0 || !read.references.empty()) {
            labels.lines.push_back({codes, start, read.defined, read.definedEnd, qsizetype(labels.references.size()),
                                    qsizetype(read.references.size())});
            labels.references.insert(labels.references.end(), read.references.begin(), read.references.end());
        }
        if (end == text.size())
            break;
        out[end] = u'\n';
        start = end + 1;
    }
    const auto tails = referencesRunOn ? TailsAfterLabelsBeyondNames(labels)
                                       : std::vector<std::pair<qsizetype, qsizetype>>();
    // The board matches labels in exact case: where a reference would land
    // on another label line, or where what follows a reference is read
    // only once it lands, every label keeps its letters.
    if (!labels.references.empty() && (!tails.empty() || CaseMovesALanding(labels, result, upper)))
        WriteKeepingLabels(labels, out, upper);
    for (const auto& [from, to] : tails)
        std::copy(text.utf16() + from, text.utf16() + to, out + from);
    return result;
}

} // namespace IJPKModule
