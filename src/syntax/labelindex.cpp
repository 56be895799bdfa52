/*
 * Finds a reference's label by looking up its beginnings in a hash, one for each label length on
 * record, instead of comparing it with every label.
 */
#include "syntax/labelindex.h"

#include "syntax/boardtokens.h"

#include <algorithm>

namespace RegModule {

void LabelIndex::add(const QString& label, qsizetype line)
{
    if (mFirstLine.contains(label))
        return;
    mFirstLine.insert(label, line);
    const auto place = std::lower_bound(mLengths.begin(), mLengths.end(), label.size());
    if (place == mLengths.end() || *place != label.size())
        mLengths.insert(place, label.size());
}

LabelIndex::Landing LabelIndex::find(QStringView text) const
{
    Landing board;
    for (const qsizetype length : mLengths) {
        if (length > text.size())
            break;
        const auto found = mFirstLine.constFind(text.first(length).toString());
        // The earliest line wins, not the longest label.
        if (found != mFirstLine.cend() && (board.line < 0 || *found < board.line))
            board = {*found, length, *found};
    }
    const qsizetype nameEnd = LabelNameEnd(text, 0);
    if (const auto own = mFirstLine.constFind(text.first(nameEnd).toString()); own != mFirstLine.cend())
        return {*own, nameEnd, board.line};
    // With @A alone, @A1 has a digit at index 2, so only boardLine is kept.
    const bool digitAfter = board.length < text.size() && text[board.length].isDigit()
                            && text[board.length].unicode() < 0x80;
    return digitAfter ? Landing{-1, 0, board.line} : board;
}

} // namespace RegModule
