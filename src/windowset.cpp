#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "editor/autosendwin.h"
#include "editor/editwin.h"
#include "editor/romwin.h"
#include "machinecode/b2pwin.h"
#include "aqm/aqmwin.h"
#include "machinecode/b2pwin.h"
#include "pancake/paneditwin.h"
#include "pancake/panmonwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    EditWin::Register();
    RomWin::Register();
    AutoSendWin::Register();
    B2PWin::Register();
    AqmWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
}

} // namespace WindowSet
