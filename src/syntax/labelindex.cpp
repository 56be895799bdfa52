#include "syntax/labelindex.h"

#include "syntax/asciicase.h"
#include "syntax/boardtokens.h"

namespace RegModule {

void LabelIndex::add(const QString& label, qsizetype line)
{
    const QString folded = AsciiFolded(label);
    if (!mFirstLine.contains(folded))
        mFirstLine.insert(folded, line);
}

LabelIndex::Landing LabelIndex::find(QStringView label) const
{
    const QString folded = AsciiFolded(label);
    if (const auto exact = mFirstLine.constFind(folded); exact != mFirstLine.cend())
        return {*exact, folded.size()};
    Landing landing;
    for (qsizetype length = 2; length < folded.size(); ++length) {
        if (!IsAsciiLetter(folded[length].unicode()))
            continue;
        const auto found = mFirstLine.constFind(QStringView(folded).first(length).toString());
        if (found != mFirstLine.cend() && (landing.line < 0 || *found < landing.line))
            landing = {*found, length};
    }
    return landing;
}

} // namespace RegModule
