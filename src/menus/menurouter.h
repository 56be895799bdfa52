#pragma once
// Routes a window's menu items: builds the chain of handlers for the window
// as it is now (focused control and the controls holding it, the window, the
// application, the standard editing of a plain text control), computes the
// enabling and runs a chosen item.

#include "menus/menuenabling.h"

#include <QString>

class QWidget;

namespace MenuRouter {

MenuEnabling Enabling(QWidget* window);

// Runs the item when it is enabled now; false when it is disabled or nothing
// handled it.
bool Choose(QWidget* window, const QString& name, int index);

} // namespace MenuRouter
