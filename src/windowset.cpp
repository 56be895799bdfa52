#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
}

} // namespace WindowSet
