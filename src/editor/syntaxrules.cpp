/*
 * Stores the colouring rules in one row per board type and rebuilds them from the rule sets. A
 * rule set first names its row in gSyncTarget and then adds its rules there; readers fetch them by
 * place through gSyc.
 */
#include "editor/syntaxrules.h"

#include <array>
#include <vector>

namespace RegModule {

int gSyncTarget = 0;

namespace {

constexpr int kLastRuleBoardType = 3;

std::array<std::vector<MyRegStyle>, kLastRuleBoardType + 1> gRows;

bool HasRow(int type)
{
    return type >= 0 && type <= kLastRuleBoardType;
}

} // namespace

void MakeSyntaxColor()
{
    // The rule sets only append, so without the clearing a rebuild would leave the old colours in
    // the row beside the new ones.
    gRows[1].clear();
    MakeSyntaxColorJam();
    gRows[2].clear();
    MakeSyntaxColorLatte();
    gRows[3].clear();
    MakeSyntaxColorQuest();
}

void MakeSyntaxColor(const QRegularExpression& pattern, const QColor& lightColour,
                     const QColor& darkColour, int type, int match)
{
    Q_ASSERT(HasRow(gSyncTarget));
    std::vector<MyRegStyle>& row = gRows[gSyncTarget];
    // Light first, dark second: rule n, counted from 0, sits at places 2n and 2n + 1.
    row.emplace_back(pattern, lightColour, type, match);
    row.emplace_back(pattern, darkColour, type, match);
}

int gSyncCount(int type)
{
    // This is the last valid place, not a size: three rules make six entries and give 5, an empty
    // row gives -1.
    return HasRow(type) ? int(gRows[type].size()) - 1 : -1;
}

const MyRegStyle& gSyc(int type, int place)
{
    Q_ASSERT(place >= 0 && place <= gSyncCount(type));
    return gRows[type][place];
}

} // namespace RegModule
