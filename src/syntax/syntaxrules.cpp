/*
 * Keeps the rules in one growing row per board type and serves them by place. A rebuild empties
 * the rows, then runs the three builders, each of which sets gSyncTarget and appends its
 * statements as light and dark pairs. That shared target must be set before any append.
 */
#include "syntax/syntaxrules.h"

#include <array>
#include <vector>

namespace RegModule {

int gSyncTarget = 0;

namespace {

constexpr int kFirstRuleBoardType = 1;
constexpr int kLastRuleBoardType = 3;

// Indexed by board type; row 0 stays empty.
constinit std::array<std::vector<MyRegStyle>, kLastRuleBoardType + 1> gRows;

bool HasRules(int type)
{
    return type >= kFirstRuleBoardType && type <= kLastRuleBoardType;
}

} // namespace

void MakeSyntaxColor()
{
    // The builders only append, so without this a second rebuild would double each row.
    for (std::vector<MyRegStyle>& row : gRows)
        row.clear();
    MakeSyntaxColorJam();
    MakeSyntaxColorLatte();
    MakeSyntaxColorQuest();
}

void MakeSyntaxColor(const QRegularExpression& pattern, const QColor& lightColour,
                     const QColor& darkColour, int type, int match)
{
    Q_ASSERT(HasRules(gSyncTarget));
    if (!HasRules(gSyncTarget))
        return;
    std::vector<MyRegStyle>& row = gRows[gSyncTarget];
    row.emplace_back(pattern, lightColour, type, match);
    row.emplace_back(pattern, darkColour, type, match);
}

int gSyncCount(int type)
{
    return HasRules(type) ? int(gRows[type].size()) - 1 : -1;
}

const MyRegStyle& gSyc(int type, int place)
{
    Q_ASSERT(place >= 0 && place <= gSyncCount(type));
    return gRows[type][place];
}

} // namespace RegModule
