#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "aqm/aqmwin.h"
#include "machinecode/b2pwin.h"
#include "online/dwnwin.h"
#include "online/upwin.h"
#include "pancake/paneditwin.h"
#include "pancake/panmonwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    B2PWin::Register();
    AqmWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
    DwnWin::Register();
    UpWin::Register();
}

} // namespace WindowSet
