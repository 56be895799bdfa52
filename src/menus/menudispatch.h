#pragma once
// Where a chosen menu item goes and which items are enabled. The chain holds
// the handlers in the order they are offered an item: the focused control
// (then the controls that contain it), the window, the application, and
// last the standard editing of a plain text control.

#include "menus/menudescription.h"
#include "menus/menuenabling.h"
#include "menus/menuhandlers.h"

#include <QList>

namespace MenuDispatch {

using Chain = QList<const MenuHandlers*>;

// Offers the item to each handler of the chain in turn until one handles it;
// false when none did.
bool Run(const Chain& chain, const QString& name, int index);

// Every item of menus: enabled when some handler of the chain handles its
// name (menus, separators, submenus and the quit item always are); then
// each member of the chain adjusts single items, from the application
// inwards, so the focused control has the last word.
MenuEnabling Enabling(const std::vector<MenuItemSpec>& menus, const Chain& chain);

} // namespace MenuDispatch
