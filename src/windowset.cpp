#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "aqm/aqmwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    AqmWin::Register();
}

} // namespace WindowSet
