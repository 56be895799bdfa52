#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "terminal/appwin.h"
#include "aqm/aqmwin.h"
#include "machinecode/b2pwin.h"
#include "pancake/paneditwin.h"
#include "pancake/panmonwin.h"
#include "terminal/monwin.h"
#include "terminal/termwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    TermWin::Register();
    AppWin::Register();
    MonWin::Register();
    B2PWin::Register();
    AqmWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
}

} // namespace WindowSet
