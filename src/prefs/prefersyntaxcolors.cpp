// The syntax colour pairs: only the white-background colour of a kind is a
// setting; its black-background colour is always derived from it.

#include "prefs/preferclass.h"

#include "syntax/regmodule.h"

#include <algorithm>

void PreferClass::SetForeSyntaxColor()
{
    for (int kind = 0; kind < RegModule::kSyntaxColorPairCount; ++kind)
        RegModule::SyntaxColorPairOf(kind)[RegModule::kLightBackground] = RegModule::GetForeSyntaxColor(kind);
}

void PreferClass::SetBlackSyntaxColor()
{
    for (int kind = 0; kind < RegModule::kSyntaxColorPairCount; ++kind) {
        RegModule::SyntaxColorPair& pair = RegModule::SyntaxColorPairOf(kind);
        pair[RegModule::kBlackBackground] = ConvBWColor(pair[RegModule::kLightBackground], 1);
    }
    RegModule::MakeSyntaxColor();
}

QColor PreferClass::ConvBWColor(const QColor& colour, int mode)
{
    if (mode != 1)
        return colour;
    float hue = 0;
    float saturation = 0;
    float value = 0;
    colour.getHsvF(&hue, &saturation, &value);
    // Half the scale brighter, held at full brightness (QColor gives black
    // for a value above 1).
    return QColor::fromHsvF(hue, saturation, std::min(value + 0.5f, 1.0f)).toRgb();
}
