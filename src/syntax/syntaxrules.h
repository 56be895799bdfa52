#pragma once
// The colouring rules of the three firmwares: one ordered row of rules per
// board type (1 IchigoJam BASIC, 2 IchigoLatte, 3 IchigonQuest; row 0 and
// any other type have none). Every rule statement takes two neighbouring
// places of its row: place 2k holds statement k with its light-background
// colour, place 2k + 1 the same statement with its black-background colour.
// Display colouring walks the even or the odd places, token analysis the
// even ones; a later rule paints over an earlier one.

#include "syntax/myregstyle.h"

#include <QColor>
#include <QRegularExpression>

namespace RegModule {

// Rebuilds the rows of board types 1, 2 and 3, in this order, from the
// current colour pairs (syntaxcolorpairs.h).
void MakeSyntaxColor();

// Each builder makes its board type the target and appends its rule set.
void MakeSyntaxColorJam();
void MakeSyntaxColorLatte();
void MakeSyntaxColorQuest();

// The board type whose row MakeSyntaxColor(pattern, ...) appends to.
extern int gSyncTarget;

// Appends one rule statement to the row of gSyncTarget: the rule with
// lightColour at the next place, the same rule with darkColour after it.
// A target other than 1 to 3 takes no rules.
void MakeSyntaxColor(const QRegularExpression& pattern, const QColor& lightColour,
                     const QColor& darkColour, int type, int match);

// The last place used in the row of board type `type`: -1 when the row is
// empty, as it is for every type but 1 to 3 and for all before the first
// MakeSyntaxColor().
int gSyncCount(int type);

// The rule at `place` (0 to gSyncCount(type)) of the row of board type
// `type`; the reference holds until the next MakeSyntaxColor().
const MyRegStyle& gSyc(int type, int place);

} // namespace RegModule
