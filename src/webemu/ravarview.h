#pragma once
// The web emulator window's page viewer: while it has the focus, the Edit
// menu's Cut, Copy, Paste and Select All act on the page, and Delete does
// nothing here and goes on.

#include "menus/menucommandtarget.h"

#include <QWebEngineView>

class RAVarPage;

class RAVarView : public QWebEngineView, public MenuCommandTarget {
    Q_OBJECT
public:
    explicit RAVarView(QWidget* parent = nullptr);

    RAVarPage* emulatorPage() const { return mPage; }
    const MenuHandlers& menuHandlers() const override { return mMenuHandlers; }

private:
    RAVarPage* mPage = nullptr;
    MenuHandlers mMenuHandlers;
};
