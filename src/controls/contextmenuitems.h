#pragma once
// Context menus of the text areas are made of copies of the Edit menu's
// items: same name, caption and shortcut, enabled when some handler of that
// name is reached from the control, and choosing one runs that handler just
// as choosing the menu bar's item would.

#include <QString>

class QAction;
class QMenu;
class QWidget;

namespace ContextMenuItems {

// Appends the copy of the Edit item itemName; choosing it goes to focus
// first (menu-item handlers).
QAction* AddItemCopy(QMenu* menu, QWidget* focus, const QString& itemName);
// Appends a separator, a new item captioned "-".
void AddSeparator(QMenu* menu);

} // namespace ContextMenuItems
