#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "terminal/appwin.h"
#include "terminal/monwin.h"
#include "terminal/termwin.h"

namespace WindowSet {

void RegisterAll()
{
    PalettePlaceholder::Register();
    TermWin::Register();
    AppWin::Register();
    MonWin::Register();
}

} // namespace WindowSet
