/*
 * Converts syntax colours between the white-background form that is kept and the form a sample
 * shows. Shown leaves the brightening to PreferClass::ConvBWColor, and FromPicked takes the same
 * amount off again, so the two must change together.
 */
#include "prefwin/prefsyntaxcolours.h"

#include "prefs/preferclass.h"
#include "syntax/syntaxtypes.h"

#include <algorithm>

namespace {

// The brightness the black background adds (PreferClass::ConvBWColor).
constexpr float kBrightening = 0.5f;

// The row of the background popup whose colours are brightened.
constexpr int kBlackRow = 1;

} // namespace

namespace PrefSyntaxColours {

QString Caption(int sample)
{
    static const char* const kCaptions[kCount] = {"LINE",   "NUM.", "BIN",   "HEX", "STRING", "REM",
                                                  "VAR.",   "Array", "FOR",  "IF",  "JUMP",   "Ope."};
    return sample >= 0 && sample < kCount ? QString::fromLatin1(kCaptions[sample]) : QString();
}

Colours Defaults()
{
    Colours colours;
    for (int kind = 0; kind < kCount; ++kind)
        colours[size_t(kind)] = RegModule::GetForeSyntaxColor(kind);
    return colours;
}

QColor Background(int backRow)
{
    return backRow == 0 ? QColor(Qt::white) : QColor(Qt::black);
}

QColor Shown(const QColor& working, int backRow)
{
    return PreferClass::ConvBWColor(working, backRow);
}

QColor FromPicked(const QColor& picked, int backRow)
{
    if (backRow != kBlackRow)
        return picked;
    float hue = 0;
    float saturation = 0;
    float value = 0;
    picked.getHsvF(&hue, &saturation, &value);
    // A picked brightness of 0.8 is kept as 0.3, and one of 0.4 as 0. A grey has hue -1, which
    // fromHsvF accepts. toRgb matters because QColor's comparison also compares the colour model.
    return QColor::fromHsvF(hue, saturation, std::max(value - kBrightening, 0.0f)).toRgb();
}

} // namespace PrefSyntaxColours
