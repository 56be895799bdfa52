/*
 * Gives the fixed web addresses as functions, so each QUrl is built when it is asked for and no
 * global object has to be constructed before main.
 */
#include "app/helplinks.h"

namespace HelpLinks {

QUrl IchigoJamFan() { return QUrl(QStringLiteral("https://www.facebook.com/groups/ichigojam/")); }
QUrl IchigoJamOfficial() { return QUrl(QStringLiteral("https://ichigojam.net/")); }
QUrl HalvickOfficial() { return QUrl(QStringLiteral("https://sendrel.net/halvick/")); }
QUrl IchigoJamRecipe() { return QUrl(QStringLiteral("https://15jamrecipe.jimdofree.com/")); }
QUrl Asm15() { return QUrl(QStringLiteral("https://ichigojam.github.io/asm15/")); }
QUrl WebEmulator() { return QUrl(QStringLiteral("https://ichigojam.github.io/app/IchigoJam/")); }

} // namespace HelpLinks
