#pragma once
// The shared main menu bar: the one menu description, the captions that
// change while the program runs (the three Help links), the Window menu's
// entries of open editors, and the notice that the state behind the enabling
// of items has changed. Every window's menu bar is a view of it.

#include "menus/menudescription.h"
#include "menus/windowmenumodel.h"

#include <QHash>
#include <QObject>

class MainMenuModel : public QObject {
    Q_OBJECT
public:
    MainMenuModel();

    const std::vector<MenuItemSpec>& menus() const { return mMenus; }
    const MenuItemSpec* find(const QString& name) const;

    // The caption an item shows now.
    QString caption(const QString& name) const;
    void setCaption(const QString& name, const QString& caption);
    // Captions of the three Help link items from the first three link titles
    // of the preferences (after reading them and after the preferences OK);
    // the titles are plain text, so an "&" in one shows as itself.
    void SetHelpLinkCaptions(const QString& fan, const QString& official, const QString& recipe);

    WindowMenuModel& windowEntries() { return mWindowEntries; }

    // Tells every menu bar to recompute its enabling, so a shortcut never
    // fires an item that the new state disables (or misses one it enables).
    // Windows call it when a state their enabling reads has changed.
    void NotifyStateChanged();

signals:
    void captionChanged(const QString& name, const QString& caption);
    void stateChanged();

private:
    std::vector<MenuItemSpec> mMenus;
    QHash<QString, QString> mCaptions;
    WindowMenuModel mWindowEntries;
};

// The shared bar, built on the first call with the captions of that moment.
MainMenuModel& MainMenuBar();
