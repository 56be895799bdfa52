#pragma once
// The fixed web pages the Help and Option menus open, and the default link
// list starts with. The Help link items' captions follow the preferences;
// the pages they open do not.

#include <QUrl>

namespace HelpLinks {

QUrl IchigoJamFan();       // the fan group page, path "/groups/ichigojam/"
QUrl IchigoJamOfficial();  // the board's official site
QUrl HalvickOfficial();    // the maker's page of this program
QUrl IchigoJamRecipe();    // the recipe site
QUrl Asm15();              // the online assembler, path "/asm15/"
QUrl WebEmulator();        // the web emulator page, path "/app/IchigoJam/"
QUrl Bin2Poke();           // the bin2poke converter's project page
QUrl MakeCodeMicroBit();   // the micro:bit MakeCode editor's start page

} // namespace HelpLinks
