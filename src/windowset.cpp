#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "firmware/espwin.h"
#include "firmware/ispwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    EspWin::Register();
    IspWin::Register();
}

} // namespace WindowSet
