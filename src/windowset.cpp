#include "windowset.h"

#include "app/paletteplaceholder.h"
#include "machinecode/b2pwin.h"
#include "aqm/aqmwin.h"
#include "chars/chrwin.h"
#include "chars/fontcharwin.h"
#include "chars/pcgwin.h"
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
}

} // namespace WindowSet
