#include "boardtext/typedcodes.h"

#include <array>

namespace TypedCodes {
namespace {

struct Row {
    unsigned char code;
    Effect effect;
};

// The codes the line editor does not store, and what it does with `20 'A`,
// the code and `B` typed after it; it stores every other code as typed.
constexpr Row kActedOn[] = {
    {0, Effect::Acts},        // the line ends in the screen: the rest is lost
    {8, Effect::Acts},        // deletes the character before the caret
    {9, Effect::TwoBlanks},   // 20 'A  B
    {10, Effect::EndsLine},
    {12, Effect::Acts},       // clears the screen after the caret
    {13, Effect::EndsLine},   // the send line end
    {14, Effect::Acts},       // a blank after the caret
    {15, Effect::Acts},       // switches kana input
    {16, Effect::Acts},       // splits the line: the rest runs as a command
    {17, Effect::Acts},       // switches insert and overwrite
    {18, Effect::Acts},       // caret to the start of the line
    {19, Effect::Acts},       // caret to the top of the screen
    {20, Effect::Acts},       // caret to the bottom of the screen
    {21, Effect::Acts},       // the next two codes are a caret position
    {23, Effect::Acts},       // caret to the end of the line
    {24, Effect::Acts},       // deletes the line
    {27, Effect::Acts},       // ESC: dropped, and a running program stops
    {28, Effect::Acts},       // caret left
    {29, Effect::Acts},       // caret right
    {30, Effect::Acts},       // caret up, into the line above
    {31, Effect::Acts},       // caret down
    {127, Effect::Acts},      // deletes the character at the caret
};

constexpr std::array<Effect, 256> kEffects = [] {
    std::array<Effect, 256> effects{};
    effects.fill(Effect::Stored);
    for (const Row& row : kActedOn)
        effects[row.code] = row.effect;
    return effects;
}();

} // namespace

Effect EffectOf(unsigned char code)
{
    return kEffects[code];
}

int FirstUntypable(QByteArrayView bytes)
{
    for (const char b : bytes) {
        if (!Typeable(static_cast<unsigned char>(b)))
            return static_cast<unsigned char>(b);
    }
    return -1;
}

} // namespace TypedCodes
