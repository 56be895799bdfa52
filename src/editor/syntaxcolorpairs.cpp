/*
 * Holds the text colours of twelve syntax kinds as shared globals, one for a light and one for a
 * dark background, and finds a pair by the number of its kind. All start black; the rule sets copy
 * the colours when they are built, so a later change reaches them only when MakeSyntaxColor() runs
 * again.
 */
#include "editor/syntaxcolorpairs.h"

namespace RegModule {

SyntaxColorPair gLinecolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gNumcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gBincolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gHexcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gStringcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gRemcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gVarcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gArraycolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gLoopcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gCompcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gJumpcolor{QColor(Qt::black), QColor(Qt::black)};
SyntaxColorPair gOpcolor{QColor(Qt::black), QColor(Qt::black)};

SyntaxColorPair& SyntaxColorPairOf(int kind)
{
    // The position in this list is the kind's number, so the order must follow the numbering of
    // the kinds.
    static const std::array<SyntaxColorPair*, kSyntaxColorPairCount> pairs{
        &gLinecolor, &gNumcolor, &gBincolor, &gHexcolor, &gStringcolor, &gRemcolor,
        &gVarcolor, &gArraycolor, &gLoopcolor, &gCompcolor, &gJumpcolor, &gOpcolor};
    Q_ASSERT(kind >= 0 && kind < kSyntaxColorPairCount);
    return *pairs[kind];
}

} // namespace RegModule
