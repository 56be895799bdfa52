#include "boardtext/labelsinonecase.h"

#include "boardtext/boardlabels.h"

#include <QVarLengthArray>
#include <QtMath>

namespace IJPKModule {
namespace {

// An ASCII letter in the case whose letters begin at `a` ("a" or "A"); other
// units stay. Without a branch: the hash steps through every unit.
constexpr char16_t InCaseOf(char16_t unit, char16_t a)
{
    return unit ^ (char16_t(unit - (a ^ 0x20)) < 26 ? 0x20 : 0);
}

constexpr char16_t Folded(char16_t unit)
{
    return InCaseOf(unit, u'a');
}

constexpr quint64 kSeed = 14695981039346656037ULL;

quint64 Step(quint64 hash, char16_t unit)
{
    return (hash ^ Folded(unit)) * 1099511628211ULL;
}

// Lengths from 63 on share the last bit: they are all looked up.
quint64 LengthBit(qsizetype length)
{
    return quint64(1) << qMin<qsizetype>(length, 63);
}

// The bits of lengths from 2 on are kept by the label's second unit, which
// most references of other names do not share.
size_t SecondUnitPlace(char16_t unit)
{
    return Folded(unit) & 63;
}

bool SameInOneCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (Folded(a[i].unicode()) != Folded(b[i].unicode()))
            return false;
    }
    return true;
}

} // namespace

LabelsInOneCase::LabelsInOneCase(bool upper)
    : mUpper(upper)
{
}

void LabelsInOneCase::add(const LabelText& label)
{
    const qsizetype line = mLines++;
    // A label again, as written and as the case items write it, lands
    // nothing: the board takes the first.
    Group& group = mGroups[size_t(groupOf(label.codes, line))];
    for (qsizetype variant = group.lastVariant; variant >= 0; variant = mVariants[size_t(variant)].next) {
        const LabelText& known = mVariants[size_t(variant)].label;
        if (known.codes == label.codes && known.written == label.written)
            return;
    }
    mVariants.push_back({label, line, group.lastVariant});
    group.lastVariant = qsizetype(mVariants.size()) - 1;
    if (group.firstVariant < 0)
        group.firstVariant = group.lastVariant;
    // A label of a name alone meets a reference within its name, and each
    // is written in the case asked for whole.
    mNamesOnly = mNamesOnly && LabelNameEnd(label.codes, 0) == label.codes.size() && writtenInOneCase(label);
}

bool LabelsInOneCase::landsElsewhere(const LabelText& reference) const
{
    if (!mNamesOnly)
        return landsElsewhereAsWritten(reference);
    // Where the name is written in the case asked for whole, the labels
    // that begin it in either case begin it as written, and the first of
    // them lands it: the earliest of the longest that begins it.
    const QStringView codes = reference.codes;
    const char16_t a = mUpper ? u'A' : u'a';
    QVarLengthArray<quint64, 32> hashes{kSeed}; // of the name's beginnings, by length
    // The "@", then the name.
    for (qsizetype at = 0; at < codes.size() && (at == 0 || IsLabelNameUnit(codes[at].unicode())); ++at) {
        if (reference.written[at].unicode() != InCaseOf(codes[at].unicode(), a))
            return landsElsewhereAsWritten(reference);
        hashes.append(Step(hashes.back(), codes[at].unicode()));
    }
    const quint64 lengths = lengthsThatMayBegin(codes);
    for (qsizetype length = hashes.size() - 1; length > 0; --length) {
        if (!(lengths & LengthBit(length)))
            continue;
        // Where no two labels share a hash, the hash alone finds the group,
        // whose letters are then checked once.
        const QStringView beginning = codes.first(length);
        const Group* longest = find(hashes[length], mSharedHash ? &beginning : nullptr);
        if (!longest)
            continue;
        if (!SameInOneCase(mVariants[size_t(longest->firstVariant)].label.codes, beginning))
            return landsElsewhereAsWritten(reference);
        const QStringView first =
            mVariants[size_t(mGroups[size_t(longest->earliest)].firstVariant)].label.codes;
        return first != codes.first(first.size());
    }
    return false;
}

// The landing worked out from every label that begins the reference in
// either case, as written and as the case items write it.
bool LabelsInOneCase::landsElsewhereAsWritten(const LabelText& reference) const
{
    qsizetype before = -1;
    qsizetype after = -1;
    const auto earlier = [](qsizetype& landing, qsizetype line) {
        if (landing < 0 || line < landing)
            landing = line;
    };
    const QStringView codes = reference.codes;
    const quint64 lengths = lengthsThatMayBegin(codes);
    quint64 hash = kSeed;
    for (qsizetype length = 1; length <= qMin(codes.size(), mLongest); ++length) {
        hash = Step(hash, codes[length - 1].unicode());
        if (!(lengths & LengthBit(length)))
            continue;
        const QStringView beginning = codes.first(length);
        const Group* group = find(hash, &beginning);
        if (!group)
            continue;
        for (qsizetype index = group->lastVariant; index >= 0; index = mVariants[size_t(index)].next) {
            const Variant& variant = mVariants[size_t(index)];
            if (variant.label.codes == codes.first(length))
                earlier(before, variant.line);
            if (variant.label.written == reference.written.first(length))
                earlier(after, variant.line);
        }
    }
    return before != after;
}

bool LabelsInOneCase::writtenInOneCase(const LabelText& label) const
{
    const char16_t a = mUpper ? u'A' : u'a';
    for (qsizetype i = 0; i < label.codes.size(); ++i) {
        if (label.written[i].unicode() != InCaseOf(label.codes[i].unicode(), a))
            return false;
    }
    return true;
}

// The lengths of the labels that may begin the text, by its second unit.
quint64 LabelsInOneCase::lengthsThatMayBegin(QStringView codes) const
{
    const quint64 lengthOne = mLengths & LengthBit(1);
    return codes.size() < 2 ? lengthOne : lengthOne | mLengthsAfter[SecondUnitPlace(codes[1].unicode())];
}

// The first group of the hash; with a label, the group of its letters in
// one case.
const LabelsInOneCase::Group* LabelsInOneCase::find(quint64 hash, const QStringView* label) const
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
            && (!label || SameInOneCase(mVariants[size_t(group.firstVariant)].label.codes, *label)))
            return &group;
    }
}

// The group of the label's letters in one case, made where there is none.
qsizetype LabelsInOneCase::groupOf(QStringView label, qsizetype line)
{
    QVarLengthArray<quint64, 32> hashes{kSeed}; // of the label's beginnings, by length
    for (const QChar unit : label)
        hashes.append(Step(hashes.back(), unit.unicode()));
    const quint64 hash = hashes.back();
    if (const Group* group = find(hash, &label))
        return group - mGroups.data();
    mSharedHash = mSharedHash || find(hash, nullptr);
    const qsizetype index = qsizetype(mGroups.size());
    // The groups that begin this one's text and come later in the program
    // come after its first line too: the earliest of those before it is the
    // earliest of the longest of them.
    qsizetype earliest = index;
    const quint64 lengths = lengthsThatMayBegin(label);
    for (qsizetype length = label.size() - 1; length > 0; --length) {
        if (!(lengths & LengthBit(length)))
            continue;
        const QStringView beginning = label.first(length);
        if (const Group* longest = find(hashes[length], &beginning)) {
            earliest = longest->earliest;
            break;
        }
    }
    // The slots stay at most half full.
    if (2 * (mGroups.size() + 1) > mSlots.size()) {
        mSlots.assign(qNextPowerOfTwo(quint64(4 * (mGroups.size() + 1))), Slot());
        for (size_t group = 0; group < mGroups.size(); ++group)
            place(mGroups[group].hash, qsizetype(group));
    }
    mGroups.push_back({hash, line, -1, -1, earliest});
    place(hash, index);
    mLengths |= LengthBit(label.size());
    mLongest = qMax(mLongest, label.size());
    if (label.size() >= 2)
        mLengthsAfter[SecondUnitPlace(label[1].unicode())] |= LengthBit(label.size());
    return index;
}

void LabelsInOneCase::place(quint64 hash, qsizetype index)
{
    const size_t mask = mSlots.size() - 1;
    size_t slot = size_t(hash >> 7) & mask;
    while (mSlots[slot].group >= 0)
        slot = (slot + 1) & mask;
    mSlots[slot] = {quint32(hash >> 32), qint32(index)};
}

} // namespace IJPKModule
