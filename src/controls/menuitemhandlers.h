#pragma once
// Menu items are handled by name: a control, a window or the application
// handles an item by having a public slot of the item's name that takes no
// argument and returns true when it has handled the item (bool EditCopy()).
// A choice goes to the focused control first, then to its window, then to
// the application.

#include <QString>

class QWidget;

namespace MenuItemHandlers {

// Whether the control, its window or the application handles the item.
bool IsHandled(const QWidget* focus, const QString& itemName);
// Runs the first handler of the item that reports it handled; false when none did.
bool Dispatch(QWidget* focus, const QString& itemName);

} // namespace MenuItemHandlers
