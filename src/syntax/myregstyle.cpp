/*
 * Stores a rule's parts as given and looks up the type's colour afresh at each call.
 */
#include "syntax/myregstyle.h"

#include "syntax/syntaxtypes.h"

MyRegStyle::MyRegStyle(const QRegularExpression& pattern, const QColor& color, int type, int match)
    : mColor(color), mPattern(pattern), mMatch(match), mType(type)
{
}

QColor MyRegStyle::FindColor() const
{
    return RegModule::GetForeSyntaxColor(mType);
}
