#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "editor/autosendwin.h"
#include "editor/editwin.h"
#include "editor/romwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    EditWin::Register();
    RomWin::Register();
    AutoSendWin::Register();
}

} // namespace WindowSet
