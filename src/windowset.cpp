#include "windowset.h"

#include "app/folderviewer.h"
#include "app/paletteplaceholder.h"
#include "app/windowdirectory.h"
#include "aqm/aqmwin.h"
#include "firmware/espwin.h"
#include "firmware/ispwin.h"
#include "machinecode/b2pwin.h"
#include "pancake/paneditwin.h"
#include "pancake/panmonwin.h"
#include "terminal/monwin.h"
#include "viewers/datawin.h"
#include "viewers/htmlwin.h"
#include "viewers/pinwin.h"
#include "viewers/refwin.h"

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
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::DataWin, &DataWin::instance);
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::RefWin, &RefWin::instance);
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::HtmlWin, &HtmlWin::instance);
    WindowDirectory::RegisterAs<FolderViewer>(WindowName::PinWin, &PinWin::instance);
}

} // namespace WindowSet
