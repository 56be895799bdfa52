#include "boardtext/statementstart.h"

#include "boardtext/boardnumber.h"
#include "boardtext/lineplace.h"

#include <algorithm>

namespace IJPKModule {
namespace {

constexpr char16_t kTab = u'\t';

bool Spells(const char16_t (&last)[4], const char* word)
{
    for (int i = 0; i < 4; ++i) {
        if (!IsLetterAnyCase(last[i], word[i]))
            return false;
    }
    return true;
}

} // namespace

void StatementStarts::read(uchar code)
{
    const char16_t ch = code;
    const LinePlace before = mInComment ? LinePlace::Comment : mInString ? LinePlace::String : LinePlace::Code;
    // Blanks in code change nothing: the board reads a keyword across blanks
    // between its letters ("T HEN", "R E M").
    if (before == LinePlace::Code && (ch == kBlank || ch == kTab))
        return;
    const LinePlace place = LinePlaceOf(ch, before, mLast[3], mLast[2]);
    std::copy(mLast + 1, mLast + 4, mLast);
    mLast[3] = ch;
    mInString = place == LinePlace::String;
    mInComment = place == LinePlace::Comment;
    // A closing quote ends a string, and no statement begins after it.
    mAtStart = before == LinePlace::Code && place == LinePlace::Code
               && (ch == u':' || Spells(mLast, "then") || Spells(mLast, "else"));
}

void StatementStarts::reset()
{
    *this = StatementStarts();
}

} // namespace IJPKModule
