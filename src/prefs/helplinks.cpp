#include "prefs/helplinks.h"

#include "boardtext/webemulator.h"

namespace HelpLinks {

QUrl IchigoJamFan() { return QUrl(QStringLiteral("https://www.facebook.com/groups/ichigojam/")); }
QUrl IchigoJamOfficial() { return QUrl(QStringLiteral("https://ichigojam.net/")); }
QUrl HalvickOfficial() { return QUrl(QStringLiteral("https://sendrel.net/halvick/")); }
QUrl IchigoJamRecipe() { return QUrl(QStringLiteral("https://15jamrecipe.jimdofree.com/")); }
QUrl Bin2Poke() { return QUrl(QStringLiteral("https://github.com/IchigoJam/IchigoJam_bin2poke")); }
QUrl Asm15() { return QUrl(QStringLiteral("https://ichigojam.github.io/asm15/")); }
QUrl MakeCodeMicroBit() { return QUrl(QStringLiteral("https://makecode.microbit.org/")); }
// The first web emulator's page, kept with the addresses the programs are
// sent to, so both follow one setting.
QUrl WebEmulator() { return QUrl(IJPKModule::RAVarBaseURL(0) + QLatin1Char('/')); }

} // namespace HelpLinks
