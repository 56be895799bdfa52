/*
 * Collects the label lines' labels that hold a unit no name holds, and answers whether one of them
 * could take in more of a reference than its name. Labels are added first, then finish() sorts
 * them and sets the longest length; until then both questions answer false.
 */
#include "boardtext/labelsbeyondnames.h"

#include "boardtext/boardnumber.h"

#include <algorithm>

namespace IJPKModule {

LabelsBeyondNames LabelsBeyondNames::Of(QStringView text)
{
    LabelsBeyondNames labels;
    // Each pass handles one whole line, found from its first "@", and then goes on after it, so a
    // further "@" in the line is not looked at.
    for (qsizetype at = text.indexOf(u'@'); at >= 0;) {
        const qsizetype lineStart = text.lastIndexOf(u'\n', at) + 1;
        qsizetype lineEnd = text.indexOf(u'\n', at);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = text.sliced(lineStart, lineEnd - lineStart);
        const std::optional<TypedLineNumber> typed = ReadTypedLineNumber(line);
        const qsizetype textStart = typed ? typed->textStart : 0;
        if (textStart < line.size() && line[textStart] == u'@')
            labels.add(line.sliced(textStart + 1, LabelDefinitionEnd(line, textStart) - textStart - 1));
        at = lineEnd < text.size() ? text.indexOf(u'@', lineEnd) : -1;
    }
    labels.finish();
    return labels;
}

void LabelsBeyondNames::finish()
{
    // Both lookups search by halves and need this order, which compares code units in exact case.
    mLabels.sort();
    for (const QString& label : std::as_const(mLabels))
        mLongest = qMax(mLongest, label.size());
}

bool LabelsBeyondNames::someRunsOnFrom(QStringView text) const
{
    if (text.size() >= mLongest)
        return false;
    // Labels that begin with the text stand together in the order, so the first one not below it
    // is enough to look at.
    auto found = std::lower_bound(mLabels.cbegin(), mLabels.cend(), text,
                                  [](const QString& label, QStringView part) { return QStringView(label) < part; });
    if (found != mLabels.cend() && QStringView(*found) == text)
        ++found;
    return found != mLabels.cend() && found->startsWith(text);
}

bool LabelsBeyondNames::someLandsBeyond(QStringView text, qsizetype nameLength) const
{
    // A label holds no colon, and none is longer than the longest.
    const QStringView within = text.first(qMin(text.size(), mLongest));
    const qsizetype colon = within.indexOf(u':');
    const qsizetype end = colon < 0 ? within.size() : colon;
    // With the label A"q, the text A"q:?"x" and a name length of 1, lengths 2 and 3 are tried, and
    // 3 matches.
    for (qsizetype length = nameLength + 1; length <= end; ++length) {
        if (std::binary_search(mLabels.cbegin(), mLabels.cend(), text.first(length),
                               [](const auto& a, const auto& b) { return QStringView(a) < QStringView(b); }))
            return true;
    }
    return false;
}

} // namespace IJPKModule
