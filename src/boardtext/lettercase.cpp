#include "boardtext/lettercase.h"

#include "boardtext/boardlabels.h"
#include "boardtext/linestretches.h"
#include "boardtext/unitvectors.h"

#include <QList>
#include <QSet>
#include <QtMath>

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

// Writes the comment text after REM, which the board reads not at all, from
// `from` to `to` in the case asked for but for what stands between quotes
// or after an apostrophe, as the case items always wrote it.
void WriteCommentText(const char16_t* codes, qsizetype from, qsizetype to, char16_t* out, bool upper)
{
    bool quoted = false;
    for (qsizetype at = from; at < to; ++at) {
        // Eight at a time outside quotes while no quote or apostrophe comes.
        for (Eight eight; !quoted && at + kEightLanes <= to
                          && !AnyLane(LanesFrom128(eight = EightFrom(codes + at)) | (eight == u'"') | (eight == u'\''));
             at += kEightLanes)
            WriteEight(out + at, TurnEight(eight, upper ? u'a' : u'A'));
        if (at == to)
            return;
        const char16_t unit = codes[at];
        if (unit == u'\'' && !quoted) {
            std::copy(codes + at, codes + to, out + at);
            return;
        }
        if (unit == u'"')
            quoted = !quoted;
        out[at] = quoted || unit == u'"' ? unit : Cased(unit, upper);
    }
}

// Writes a line with its code in the case asked for, and its labels unless
// they keep theirs: the stretch reader writes it as it reads it, and the
// text of a comment after REM then goes as WriteCommentText writes it.
// Strings, comments from "'" and what a label statement passes over stay
// as written.
// Returns the line's board codes: the line, or `plain` made of it where it
// holds glyphs of codes.
QStringView WriteLine(QStringView line, LineStretches& read, char16_t* out, bool upper, bool keepLabels,
                      QString& plain)
{
    ReadLineStretches(line, read, {out, upper, !keepLabels});
    if (read.glyphs) {
        plain.resize(line.size());
        std::transform(line.begin(), line.end(), plain.begin(),
                       [](QChar unit) { return QChar(Plain(unit.unicode())); });
        line = plain;
    }
    if (!read.afterRem)
        return line;
    const auto* codes = reinterpret_cast<const char16_t*>(line.data());
    for (const LineStretch& stretch : read.stretches) {
        if (stretch.kind == LineStretch::Comment && codes[stretch.start] != u'\'')
            WriteCommentText(codes, stretch.start, stretch.end, out, upper);
    }
    return line;
}

// A label as the program has it and as the case items write it: for the
// label a label line begins with, the label; for a reference, the text from
// its "@" to the line end.
struct LabelText {
    QStringView codes;
    QStringView written;
};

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

// A program's labels by their letters in one case: a reference's text, read
// unit by unit, meets every label that may begin it in either case.
class LabelsInOneCase {
public:
    // The label of the next label line in the program's order.
    void add(const LabelText& label)
    {
        const qsizetype line = mLines++;
        Group& group = groupOf(label.codes, line);
        for (qsizetype variant = group.firstVariant; variant >= 0; variant = mVariants[size_t(variant)].next) {
            if (mVariants[size_t(variant)].label.codes == label.codes)
                return;
        }
        mVariants.push_back({label, line, group.firstVariant});
        group.firstVariant = qsizetype(mVariants.size()) - 1;
        mLengths |= LengthBit(label.codes.size());
        // A label of a name alone meets a reference within its name, and
        // each is written in the case asked for whole.
        mNamesOnly = mNamesOnly && LabelNameEnd(label.codes, 0) == label.codes.size() && WrittenInOneCase(label);
    }

    // Whether the board, which takes the first label line whose label
    // begins the text from the reference's "@" on in exact case, lands the
    // reference elsewhere in what the case items write.
    bool landsElsewhere(const LabelText& reference) const
    {
        const QStringView codes = reference.codes;
        if (mNamesOnly) {
            // Where the name is written in the case asked for whole, the
            // labels that begin it in either case begin it as written, and
            // the first of them lands it.
            qsizetype first = -1;
            const Group* firstGroup = nullptr;
            quint64 hash = kSeed;
            qsizetype length = 1;
            // The "@", then the name.
            for (; length <= codes.size() && (length == 1 || IsLabelNameUnit(codes[length - 1].unicode())); ++length) {
                if (reference.written[length - 1] != QChar(Cased(codes[length - 1].unicode(), mUpper)))
                    return landsElsewhereAsWritten(reference);
                hash = Step(hash, codes[length - 1].unicode());
                if (!(mLengths & LengthBit(length)))
                    continue;
                // Where no two labels share a hash, the hash alone finds
                // the group; the one that lands the reference is checked
                // below.
                const Group* group = mSharedHash ? find(hash, codes.first(length)) : find(hash);
                if (group && (first < 0 || group->firstLine < first)) {
                    first = group->firstLine;
                    firstGroup = group;
                }
            }
            if (!firstGroup)
                return false;
            const QStringView label = mVariants[size_t(FirstVariant(*firstGroup))].label.codes;
            if (!SameInOneCase(label, codes.first(qMin(label.size(), codes.size()))))
                return landsElsewhereAsWritten(reference);
            return label != codes.first(label.size());
        }
        return landsElsewhereAsWritten(reference);
    }

    void setCase(bool upper) { mUpper = upper; }

private:
    static constexpr quint64 kSeed = 14695981039346656037ULL;
    static quint64 Step(quint64 hash, char16_t unit) { return (hash ^ Cased(unit, false)) * 1099511628211ULL; }
    // Lengths from 63 on share the last bit: they are all looked up.
    static quint64 LengthBit(qsizetype length) { return quint64(1) << qMin<qsizetype>(length, 63); }

    struct Variant {
        LabelText label;
        qsizetype line = 0;
        qsizetype next = -1; // the group's variant added before, -1 for none
    };
    struct Group {
        quint64 hash = 0;
        qsizetype firstLine = 0;
        qsizetype firstVariant = -1; // the last added, whose chain ends with the first
    };
    // A place of the table of groups by hash, small so that the table
    // stays in the cache: most lookups end here, on the hash's high half.
    struct Slot {
        quint32 high = 0;
        qint32 group = -1; // none
    };

    bool WrittenInOneCase(const LabelText& label) const
    {
        for (qsizetype i = 0; i < label.codes.size(); ++i) {
            if (label.written[i] != QChar(Cased(label.codes[i].unicode(), mUpper)))
                return false;
        }
        return true;
    }

    // The variant of the group's first line.
    qsizetype FirstVariant(const Group& group) const
    {
        qsizetype variant = group.firstVariant;
        while (mVariants[size_t(variant)].next >= 0)
            variant = mVariants[size_t(variant)].next;
        return variant;
    }

    // The landing worked out from every label that begins the reference in
    // either case, as written and as the case items write it.
    bool landsElsewhereAsWritten(const LabelText& reference) const
    {
        qsizetype before = -1;
        qsizetype after = -1;
        const auto earlier = [](qsizetype& landing, qsizetype line) {
            if (landing < 0 || line < landing)
                landing = line;
        };
        const QStringView codes = reference.codes;
        quint64 hash = kSeed;
        for (qsizetype length = 1; length <= codes.size(); ++length) {
            hash = Step(hash, codes[length - 1].unicode());
            if (!(mLengths & LengthBit(length)))
                continue;
            const Group* group = find(hash, codes.first(length));
            if (!group)
                continue;
            for (qsizetype index = group->firstVariant; index >= 0; index = mVariants[size_t(index)].next) {
                const Variant& variant = mVariants[size_t(index)];
                if (variant.label.codes == codes.first(length))
                    earlier(before, variant.line);
                if (variant.label.written == reference.written.first(length))
                    earlier(after, variant.line);
            }
        }
        return before != after;
    }

    static bool SameInOneCase(QStringView a, QStringView b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (Cased(a[i].unicode(), false) != Cased(b[i].unicode(), false))
                return false;
        }
        return true;
    }

    // The first group of the hash.
    const Group* find(quint64 hash) const
    {
        if (mSlots.empty())
            return nullptr;
        const size_t mask = mSlots.size() - 1;
        for (size_t slot = size_t(hash >> 7) & mask;; slot = (slot + 1) & mask) {
            const Slot& taken = mSlots[slot];
            if (taken.group < 0)
                return nullptr;
            if (taken.high == quint32(hash >> 32) && mGroups[size_t(taken.group)].hash == hash)
                return &mGroups[size_t(taken.group)];
        }
    }

    const Group* find(quint64 hash, QStringView label) const
    {
        if (mSlots.empty())
            return nullptr;
        const size_t mask = mSlots.size() - 1;
        for (size_t slot = size_t(hash >> 7) & mask;; slot = (slot + 1) & mask) {
            const Slot& taken = mSlots[slot];
            if (taken.group < 0)
                return nullptr;
            const Group& group = mGroups[size_t(taken.group)];
            if (taken.high == quint32(hash >> 32) && group.hash == hash
                && SameInOneCase(mVariants[size_t(group.firstVariant)].label.codes, label))
                return &group;
        }
    }

    Group& groupOf(QStringView label, qsizetype line)
    {
        quint64 hash = kSeed;
        for (const QChar unit : label)
            hash = Step(hash, unit.unicode());
        if (const Group* group = find(hash, label))
            return const_cast<Group&>(*group);
        mSharedHash = mSharedHash || find(hash);
        // The slots stay at most half full.
        if (2 * (mGroups.size() + 1) > mSlots.size()) {
            mSlots.assign(qNextPowerOfTwo(quint64(4 * (mGroups.size() + 1))), Slot());
            for (size_t index = 0; index < mGroups.size(); ++index)
                place(mGroups[index].hash, qsizetype(index));
        }
        mGroups.push_back({hash, line, -1});
        place(hash, qsizetype(mGroups.size()) - 1);
        return mGroups.back();
    }

    void place(quint64 hash, qsizetype index)
    {
        const size_t mask = mSlots.size() - 1;
        size_t slot = size_t(hash >> 7) & mask;
        while (mSlots[slot].group >= 0)
            slot = (slot + 1) & mask;
        mSlots[slot] = {quint32(hash >> 32), qint32(index)};
    }

    std::vector<Group> mGroups;
    std::vector<Variant> mVariants;
    std::vector<Slot> mSlots;
    quint64 mLengths = 0; // a bit for each length some label is of
    qsizetype mLines = 0;
    bool mUpper = true;
    bool mNamesOnly = true; // every label is a name alone ("@A+" is not)
    bool mSharedHash = false; // two labels of other letters share a hash
};

// Whether what the case items wrote lands some reference on another label
// line than the program as it was.
bool CaseMovesALanding(const ProgramLabels& labels, const QString& result, bool upper)
{
    LabelsInOneCase labelsInOneCase;
    labelsInOneCase.setCase(upper);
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

} // namespace

QString IJUppercase(const QString& text, bool upper)
{
    QString result(text.size(), Qt::Uninitialized);
    char16_t* const out = reinterpret_cast<char16_t*>(result.data());
    ProgramLabels labels;
    LineStretches read;
    for (qsizetype start = 0;;) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QString plain;
        const QStringView codes =
            WriteLine(QStringView(text).sliced(start, end - start), read, out + start, upper, false, plain);
        // Glyphs of codes 32..127 are written as the codes, and read so.
        if (read.glyphs && (read.defined >= 0 || !read.references.empty()))
            labels.codesOfLines.append(plain);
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
    // The board matches labels in exact case: where a reference would land
    // on another label line, every label keeps its letters.
    if (!labels.references.empty() && CaseMovesALanding(labels, result, upper))
        WriteKeepingLabels(labels, out, upper);
    return result;
}

} // namespace IJPKModule
