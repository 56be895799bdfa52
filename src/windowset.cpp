#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "machinecode/b2pwin.h"
#include "aqm/aqmwin.h"
#include "firmware/espwin.h"
#include "firmware/ispwin.h"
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
}

} // namespace WindowSet
