#pragma once
// The web emulator window's page viewer, its page in the web helper
// (RemoteWebView): while it has the focus, the Edit menu's Cut, Copy, Paste
// and Select All act on the page, and Delete does nothing here and goes on.

#include "app/remotewebview.h"
#include "menus/menucommandtarget.h"

class RAVarView : public RemoteWebView, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit RAVarView(QWidget* parent = nullptr);

    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

private:
    MenuHandlers mMenuHandlers;
};
