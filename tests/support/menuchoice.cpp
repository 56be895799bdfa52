/*
 * Drives a WindowMenuBar with simulated mouse clicks, finding the menu by object name and the item
 * through the bar.
 */
#include "menuchoice.h"

#include "menus/windowmenubar.h"

#include <QMenu>
#include <QtTest>

bool ChooseFromMenu(QWidget* window, const QString& menuName, const QString& itemName)
{
    auto* bar = window->findChild<WindowMenuBar*>();
    QMenu* menu = bar ? bar->findChild<QMenu*>(menuName) : nullptr;
    QAction* item = bar ? bar->item(itemName) : nullptr;
    if (!menu || !item)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // qWaitFor runs the event loop while it waits, which lets the menu appear.
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    menu->close();
    return true;
}
