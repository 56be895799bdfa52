/*
 * Clears only the minimised flag, so a window that was also maximised comes back maximised, then
 * shows, raises and activates it.
 */
#include "menus/windowfront.h"

#include <QWidget>

namespace WindowFront {

void Show(QWidget* window)
{
    if (!window)
        return;
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace WindowFront
