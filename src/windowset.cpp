#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "app/webemulatorlibrary.h"
#include "aqm/aqmwin.h"
#include "firmware/espwin.h"
#include "firmware/ispwin.h"
#include "machinecode/b2pwin.h"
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
    EspWin::Register();
    IspWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
    WebEmulatorLibrary::Register();
}

} // namespace WindowSet
