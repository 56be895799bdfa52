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
    if (MayRunOn(line))
        return true;
    QList<LineToken> tokens;
    ReadLineTokens(line, tokens);
    for (const LineToken& token : std::as_const(tokens)) {
        if (token.kind != LineToken::Word)
            continue;
        for (const QStringView word : kScreenWords) {
            if (TokenSpells(line, token, word))
                return true;
        }
    }
    return false;
}

} // namespace IJPKModule
