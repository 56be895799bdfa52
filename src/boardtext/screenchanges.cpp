/*
 * Checks the line against MayRunOn first, so the keywords that start programs, wait for keys or
 * run machine code need no entry in kScreenWords.
 */
#include "boardtext/screenchanges.h"

#include "boardtext/linetokens.h"
#include "boardtext/runson.h"

#include <array>

namespace IJPKModule {
namespace {

constexpr std::array<QStringView, 12> kScreenWords{u"CLS",  u"LC",    u"LOCATE", u"SCROLL", u"POKE",  u"COPY",
                                                   u"VIDEO", u"DRAW", u"RESET",  u"SLEEP",  u"UART", u"LCD"};

} // namespace

bool MayChangeScreen(QStringView line)
{
    return MayRunOn(line) || SpellsAnyOf(line, kScreenWords);
}

} // namespace IJPKModule
