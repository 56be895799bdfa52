#include "boardtext/runson.h"

#include "boardtext/linetokens.h"

#include <array>

namespace IJPKModule {
namespace {

// As the board spells its keywords: a function's with its parenthesis.
constexpr std::array<QStringView, 9> kRunningOn{u"RUN",  u"LRUN",  u"CONT",   u"GOTO", u"GOSUB",
                                                u"GSB",  u"INPUT", u"INKEY(", u"USR("};

} // namespace

bool MayRunOn(QStringView line)
{
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    for (const LineToken& token : std::as_const(tokens)) {
        for (const QStringView word : kRunningOn) {
            if (TokenSpells(line, token, word))
                return true;
        }
    }
    return false;
}

} // namespace IJPKModule
