#pragma once
// The user's syntax colours: one pair per token kind 0 to 11 (the type ids of
// syntaxtypes.h). Element 0 is the colour on a white editor background, the
// one the preferences store and the user edits; element 1 is the colour on a
// black background, always derived from element 0 by the preferences.
// Both elements are black until the preferences set them. The colouring
// rules copy the pairs when they are built, so a changed pair takes effect
// at the next MakeSyntaxColor().

#include <QColor>

#include <array>

namespace RegModule {

using SyntaxColorPair = std::array<QColor, 2>;

inline constexpr int kLightBackground = 0;
inline constexpr int kBlackBackground = 1;

extern SyntaxColorPair gLinecolor;
extern SyntaxColorPair gNumcolor;
extern SyntaxColorPair gBincolor;
extern SyntaxColorPair gHexcolor;
extern SyntaxColorPair gStringcolor;
extern SyntaxColorPair gRemcolor;
extern SyntaxColorPair gVarcolor;
extern SyntaxColorPair gArraycolor;
extern SyntaxColorPair gLoopcolor;
extern SyntaxColorPair gCompcolor;
extern SyntaxColorPair gJumpcolor;
extern SyntaxColorPair gOpcolor;

// How many kinds have a colour pair: kinds 0 to kSyntaxColorPairCount - 1.
inline constexpr int kSyntaxColorPairCount = 12;

// The pair of kind `kind` (0 gLinecolor, 1 gNumcolor, ... 11 gOpcolor), for
// callers that walk all kinds. `kind` must lie in 0 to 11.
SyntaxColorPair& SyntaxColorPairOf(int kind);

} // namespace RegModule
