#pragma once
// Choosing an item from a window's own menu bar as the user does.

#include <QString>

class QWidget;

// A click on the menu's title, then on the item. A disabled item does
// nothing, and the menu is then closed again. False when the window has no
// such menu or item, or the menu did not open.
bool ChooseFromMenu(QWidget* window, const QString& menuName, const QString& itemName);
