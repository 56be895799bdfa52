/*
 * Decides enabling and delivery from the same ordered chain of handlers. Enabling walks the menu
 * tree, sets a state for each name from the item's kind or the chain, and then lets the handlers
 * adjust it. Run does not consult that result, so a caller that wants disabled items refused must
 * check first.
 */
#include "menus/menudispatch.h"

namespace MenuDispatch {
namespace {

bool alwaysEnabled(MenuItemKind kind)
{
    // Without a default label, compilers that check enum switches can point out a kind added
    // later.
    switch (kind) {
    case MenuItemKind::Menu:
    case MenuItemKind::Separator:
    case MenuItemKind::Submenu:
    case MenuItemKind::Quit:
        return true;
    case MenuItemKind::Plain:
    case MenuItemKind::About:
    case MenuItemKind::Preferences:
        break;
    }
    return false;
}

bool handledByChain(const Chain& chain, const QString& name)
{
    for (const MenuHandlers* handlers : chain) {
        if (handlers->handles(name))
            return true;
    }
    return false;
}

void enableItems(const std::vector<MenuItemSpec>& items, const Chain& chain, MenuEnabling& enabling)
{
    for (const MenuItemSpec& spec : items) {
        enabling.set(spec.name, alwaysEnabled(spec.kind) || handledByChain(chain, spec.name));
        // A submenu stays enabled even if all its items are disabled; each inner item gets its own
        // state.
        enableItems(spec.items, chain, enabling);
    }
}

} // namespace

bool Run(const Chain& chain, const QString& name, int index)
{
    for (const MenuHandlers* handlers : chain) {
        if (handlers->run(name, index))
            return true;
    }
    return false;
}

MenuEnabling Enabling(const std::vector<MenuItemSpec>& menus, const Chain& chain)
{
    MenuEnabling enabling;
    enableItems(menus, chain, enabling);
    // Goes backwards because a later adjustment overwrites an earlier one.
    for (auto handlers = chain.crbegin(); handlers != chain.crend(); ++handlers)
        (*handlers)->adjust(enabling);
    return enabling;
}

} // namespace MenuDispatch
