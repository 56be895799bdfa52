#pragma once
// A window's menu bar, built from the one main menu description. Its items
// go by name to the focused control, the window, then the application; their
// enabling is recomputed before a menu shows, before a key press is matched
// against the shortcuts, when the focus moves and when the shared bar reports
// a change of state. Its Window menu lists the open editors.

#include "menus/menudescription.h"

#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QPointer>

class QAction;
class QMenu;

class WindowMenuBar : public QMenuBar {
    Q_OBJECT
public:
    // Builds a bar and sets it as window's menu bar (a QMainWindow's, or its
    // layout's); the window owns it.
    static WindowMenuBar* InstallOn(QWidget* window);

    explicit WindowMenuBar(QWidget* window);

    // The action of an item, by name; nullptr for none.
    QAction* item(const QString& name) const;
    // Sets every item's enabled state as the window's chain allows now.
    void refreshEnabling();

private:
    void addItems(QMenu* menu, const std::vector<MenuItemSpec>& items);
    QAction* makeAction(QMenu* menu, const MenuItemSpec& spec);
    void choose(const QString& name);
    void rebuildWindowEntries();

    QPointer<QWidget> mWindow;
    QHash<QString, QAction*> mItems;
    QMenu* mWindowMenu = nullptr;
    QList<QAction*> mWindowEntries;
};
