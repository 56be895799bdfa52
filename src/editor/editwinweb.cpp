// The web-emulator button: the program shown on one of the two emulator
// sites in a web emulator window that stays linked to this editor, so the
// page's program can come back with "to Editor". One window per editor,
// reused while it is open, whichever site is chosen next.

#include "editor/editwin.h"

#include "app/webemulator.h"
#include "app/webemulatorfactory.h"
#include "boardtext/webemulator.h"

#include <QMenu>
#include <QToolButton>

void EditWin::IJwBB_Open()
{
    QMenu* menu = mIJwBB->menu();
    menu->clear();
    for (int site = 0; site < 2; ++site) {
        QAction* row = menu->addAction(IJPKModule::RAVarBaseURL(site));
        connect(row, &QAction::triggered, this, [this, site] { IJwBB_MenuSelected(site); });
    }
}

void EditWin::IJwBB_MenuSelected(int site)
{
    // A closed window is on its way out (it deletes itself): a new one takes
    // its place.
    if (!mRAVarWin || !mRAVarWin.window()->isVisible()) {
        WebEmulator* made = WebEmulatorFactory::Make();
        if (!made)
            return;
        mRAVarWin = WindowLink<WebEmulator>(made->emulatorWindow(), made);
    }
    mRAVarWin->ShowProgram(ProgramText(), site, this);
}
