/*
 * Holds the table of character pages and steps page numbers round a ring; the wheel function only
 * picks a direction and leaves the wrapping to the two step functions.
 */
#include "panels/navipages.h"

namespace NaviPages {

const std::array<CharPage, kCharPageCount>& CharPages()
{
    static const std::array<CharPage, kCharPageCount> pages = {{
        {QStringLiteral("ChrBtn00c"), 0, 1, true},
        {QStringLiteral("ChrBtn20c"), 32, 1, false},
        {QStringLiteral("ChrBtn40c"), 64, 2, true},
        {QStringLiteral("ChrBtn60c"), 96, 2, false},
        {QStringLiteral("ChrBtn80c"), 128, 3, true},
        {QStringLiteral("ChrBtnA0c"), 160, 4, true},
        {QStringLiteral("ChrBtnC0c"), 192, 4, false},
        {QStringLiteral("ChrBtnE0c"), 224, 3, false},
    }};
    return pages;
}

int NextPage(int page)
{
    return (page + 1) % kPageCount;
}

int PreviousPage(int page)
{
    // Adding kPageCount first keeps the dividend from going negative, as -1 % 5 is -1 in C++; page
    // 0 gives 4.
    return (page + kPageCount - 1) % kPageCount;
}

int PageAfterWheel(int page, int horizontal)
{
    if (horizontal > kWheelThreshold)
        return NextPage(page);
    if (horizontal < -kWheelThreshold)
        return PreviousPage(page);
    return page;
}

} // namespace NaviPages
