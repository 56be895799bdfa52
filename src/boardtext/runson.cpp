#include "boardtext/runson.h"

#include "boardtext/linetokens.h"

#include <array>

namespace IJPKModule {
namespace {

// As the board spells its keywords: a function's with its parenthesis.
constexpr std::array<QStringView, 9> kRunningOn{u"RUN",  u"LRUN",  u"CONT",   u"GOTO", u"GOSUB",
                                                u"GSB",  u"INPUT", u"INKEY(", u"USR("};
constexpr std::array<QStringView, 3> kReadingKeys{u"INPUT", u"INKEY(", u"USR("};

} // namespace

bool MayRunOn(QStringView line)
{
    return SpellsAnyOf(line, kRunningOn);
}

bool MayReadKeys(QStringView line)
{
    return SpellsAnyOf(line, kReadingKeys);
}

} // namespace IJPKModule
