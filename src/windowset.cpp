#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "aqm/aqmwin.h"
#include "chars/chrwin.h"
#include "chars/fontcharwin.h"
#include "chars/pcgwin.h"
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
    PCGWin::Register();
    FontCharWin::Register();
    ChrWin::Register();
    PanMonWin::Register();
    PanEditWin::Register();
}

} // namespace WindowSet
