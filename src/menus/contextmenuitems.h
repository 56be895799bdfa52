#pragma once
// Context menus of the text areas are made of copies of the main menu bar's
// items: same name, caption, shortcut and icon, enabled as the menu bar's
// item would be for the control, and choosing one runs the handler of that
// name just as choosing the menu bar's item would (the control first, then
// its window, then the application).

#include "menus/menuenabling.h"

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ContextMenuItems {

// The enabling of the items for the focused control (menu routing).
MenuEnabling EnablingFor(QWidget* focus);
// Appends the copy of the main menu bar's item itemName.
QAction* AddItemCopy(QMenu* menu, QWidget* focus, const MenuEnabling& enabling, const QString& itemName);
// Appends a separator, a new item captioned "-".
void AddSeparator(QMenu* menu);

} // namespace ContextMenuItems
