/*
 * Builds context menu actions from the shared menu bar's model and sends a chosen one back through
 * MenuRouter by item name. The enabling is computed once by EnablingFor and handed to AddItemCopy
 * for each item.
 */
#include "menus/contextmenuitems.h"

#include "menus/mainmenumodel.h"
#include "menus/menurouter.h"
#include "services/imageset.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QPixmap>
#include <QWidget>

namespace ContextMenuItems {

MenuEnabling EnablingFor(QWidget* focus)
{
    return MenuRouter::Enabling(focus->window());
}

QAction* AddItemCopy(QMenu* menu, QWidget* focus, const MenuEnabling& enabling, const QString& itemName)
{
    const MenuItemSpec* spec = MainMenuBar().find(itemName);
    Q_ASSERT(spec);
    // The model supplies the caption because spec keeps the one from construction.
    QAction* action = menu->addAction(MainMenuBar().caption(itemName));
    action->setObjectName(itemName);
    if (!spec->shortcut.isEmpty())
        action->setShortcut(QKeySequence(spec->shortcut));
    if (!spec->icon.isEmpty())
        action->setIcon(QIcon(QPixmap::fromImage(ImageSet::Image(spec->icon))));
    action->setEnabled(enabling.isEnabled(itemName));
    // focus is also the connection's context object, so Qt drops the connection when the control
    // is destroyed and the captured pointer is not used afterwards.
    QObject::connect(action, &QAction::triggered, focus,
                     [focus, itemName] { MenuRouter::Choose(focus->window(), itemName, 0); });
    return action;
}

void AddSeparator(QMenu* menu)
{
    menu->addSeparator()->setText(QStringLiteral("-"));
}

} // namespace ContextMenuItems
