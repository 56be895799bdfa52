/*
 * Has CharModule load a slot into the preferences and, only when that succeeds, tells MonWin that
 * the set changed.
 */
#include "terminal/charsetloader.h"

#include "prefs/charsetfile.h"
#include "prefs/preferclass.h"
#include "terminal/monwin.h"

namespace CharSetLoader {

bool LoadCharData(int slot)
{
    if (!AppModule::gPref || !CharModule::LoadCharData(slot, *AppModule::gPref))
        return false;
    CharSetChanged();
    return true;
}

void CharSetChanged()
{
    MonWin::CharSetChanged();
}

} // namespace CharSetLoader
