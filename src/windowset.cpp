#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "machinecode/b2pwin.h"
#include "prefwin/prefwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    B2PWin::Register();
    PrefWin::Register();
}

} // namespace WindowSet
