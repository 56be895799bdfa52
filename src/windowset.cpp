#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "pancake/paneditwin.h"
#include "pancake/panmonwin.h"
#include "terminal/monwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    MonWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
}

} // namespace WindowSet
