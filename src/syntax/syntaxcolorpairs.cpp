/*
 * Defines the global colour pairs and the lookup that reaches them by kind number.
 * SyntaxColorPairOf returns a reference to the global itself, so writing through it changes what
 * users of the named pair see.
 */
#include "syntax/syntaxcolorpairs.h"

namespace RegModule {

// Constant-initialised, so they hold black before any start-up code runs.
constinit SyntaxColorPair gLinecolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gNumcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gBincolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gHexcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gStringcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gRemcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gVarcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gArraycolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gLoopcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gCompcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gJumpcolor{QColorConstants::Black, QColorConstants::Black};
constinit SyntaxColorPair gOpcolor{QColorConstants::Black, QColorConstants::Black};

SyntaxColorPair& SyntaxColorPairOf(int kind)
{
    // The position in this table is the kind number, so kind 4 gives gStringcolor. A new kind
    // needs its entry here and a larger kSyntaxColorPairCount; a missing entry would be a null
    // pointer.
    static const std::array<SyntaxColorPair*, kSyntaxColorPairCount> pairs{
        &gLinecolor, &gNumcolor, &gBincolor, &gHexcolor, &gStringcolor, &gRemcolor,
        &gVarcolor, &gArraycolor, &gLoopcolor, &gCompcolor, &gJumpcolor, &gOpcolor};
    // Checked only in builds with asserts on, so callers must keep `kind` in range themselves.
    Q_ASSERT(kind >= 0 && kind < kSyntaxColorPairCount);
    return *pairs[kind];
}

} // namespace RegModule
