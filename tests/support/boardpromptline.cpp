/*
 * Edits one line of text through a cursor that stays between 0 and the text's length, which
 * insertions, removals and moves keep to. Codes arrive one at a time, and entering hands the text
 * over and starts anew.
 */
#include "boardpromptline.h"

#include <utility>

namespace {

constexpr qsizetype kRowCells = 32;

enum Code : char {
    kBackspace = 8,
    kTab = 9,
    kClearToEnd = 12,
    kHome = 18,
    kPageDown = 20,
    kEnd = 23,
    kLineDelete = 24,
    kLeft = 28,
    kRight = 29,
    kBlank = ' ',
    kDelete = 127,
};

} // namespace

void BoardPromptLine::type(char code)
{
    switch (code) {
    case kBackspace:
        if (mCursor > 0)
            mText.remove(--mCursor, 1);
        return;
    case kDelete:
        mText.remove(mCursor, 1);
        return;
    case kTab:
        insert(kBlank);
        insert(kBlank);
        return;
    case kClearToEnd:
        mText.truncate(mCursor);
        return;
    case kHome:
        mCursor = 0;
        return;
    case kEnd:
        mCursor = mText.size();
        return;
    case kLeft:
        mCursor = qMax<qsizetype>(0, mCursor - 1);
        return;
    case kRight:
        mCursor = qMin(mText.size(), mCursor + 1);
        return;
    case kPageDown:
        // Rounds down to a whole row: at 70 characters the cursor goes to 64.
        mCursor = mText.size() / kRowCells * kRowCells;
        return;
    case kLineDelete:
        mText.clear();
        mCursor = 0;
        return;
    default:
        // Compared as unsigned, codes from 128 on are typed even where char is signed.
        if (quint8(code) >= quint8(kBlank))
            insert(code);
        return;
    }
}

QByteArray BoardPromptLine::enter()
{
    mCursor = 0;
    return std::exchange(mText, {});
}

void BoardPromptLine::insert(char ch)
{
    // A tab with room for one more character types a single blank.
    if (mText.size() >= mLongest)
        return;
    mText.insert(mCursor++, ch);
}
