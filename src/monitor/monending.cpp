/*
 * Shown stores a screen and the listing to expect; TakesBack then steps through Start, Rest and
 * None, gathering the listing's codes in mAfter, and returns true for a code that does not fit.
 */
#include "monitor/monending.h"

namespace {
constexpr quint8 kLineFeed = 10;
constexpr quint8 kReturn = 13;
} // namespace

void MonEnding::Shown(const MonVram& before, const QByteArray& listing)
{
    mBefore = before;
    mAfter.clear();
    mListingStart = listing;
    mListing = listing.isEmpty() ? Listing::None : Listing::Start;
}

bool MonEnding::TakesBack(quint8 code, bool echo)
{
    // A CR passes in every state and is not gathered.
    if (code == kReturn)
        return false;
    if (echo) {
        Settle();
        return false;
    }
    switch (mListing) {
    case Listing::Start:
        if (code != quint8(mListingStart.front()))
            return true;
        mAfter.append(char(code));
        mListingStart.remove(0, 1);
        // Leaving Start with the last matched code keeps front() from meeting an empty array.
        if (mListingStart.isEmpty())
            mListing = Listing::Rest;
        return false;
    case Listing::Rest:
        mAfter.append(char(code));
        if (code == kLineFeed)
            mListing = Listing::None;
        return false;
    case Listing::None:
        break;
    }
    return true;
}

void MonEnding::Settle()
{
    mBefore.reset();
    mAfter.clear();
    mListingStart.clear();
    mListing = Listing::None;
}
