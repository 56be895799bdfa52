/*
 * Finds the handlers that concern a window at this moment and hands them to MenuDispatch. Enabling
 * and Choose each build a fresh WindowChain, so both follow the current focus, and the chain lives
 * only for that one call.
 */
#include "menus/menurouter.h"

#include "menus/mainmenumodel.h"
#include "menus/menucommandtarget.h"
#include "menus/menudispatch.h"
#include "menus/standardeditcommands.h"

#include <QApplication>
#include <QWidget>

namespace MenuRouter {
namespace {

// The chain for one window, holding the handlers it made for a plain text control.
class WindowChain {
public:
    explicit WindowChain(QWidget* window)
    {
        QWidget* focus = QApplication::focusWidget();
        // When the focus is nowhere or in another window, the window's own remembered focus widget
        // stands in.
        if (!focus || focus->window() != window)
            focus = window ? window->focusWidget() : nullptr;
        // Stops before the window, which is added once below, even when it has the focus itself.
        for (QWidget* widget = focus; widget && widget != window; widget = widget->parentWidget())
            addTarget(widget);
        addTarget(window);
        if (const auto* application = dynamic_cast<const MenuCommandTarget*>(QCoreApplication::instance()))
            mChain.append(&application->menuHandlers());
        if (StandardEditCommands::Serves(focus)) {
            mStandard = StandardEditCommands::For(focus);
            mChain.append(&mStandard);
        }
    }

    // mChain may hold the address of mStandard, so a copy would point into the original object.
    WindowChain(const WindowChain&) = delete;
    WindowChain& operator=(const WindowChain&) = delete;

    const MenuDispatch::Chain& chain() const { return mChain; }

private:
    void addTarget(QWidget* widget)
    {
        // Widgets that are not targets, and a null window, fail the cast and are skipped.
        if (const auto* target = dynamic_cast<const MenuCommandTarget*>(widget))
            mChain.append(&target->menuHandlers());
    }

    MenuDispatch::Chain mChain;
    MenuHandlers mStandard;
};

} // namespace

MenuEnabling Enabling(QWidget* window)
{
    const WindowChain chain(window);
    return MenuDispatch::Enabling(MainMenuBar().menus(), chain.chain());
}

bool Choose(QWidget* window, const QString& name, int index)
{
    const WindowChain chain(window);
    // An enabler may have disabled an item whose handler would still run, so the adjusted state is
    // checked before dispatch.
    if (!MenuDispatch::Enabling(MainMenuBar().menus(), chain.chain()).isEnabled(name))
        return false;
    return MenuDispatch::Run(chain.chain(), name, index);
}

} // namespace MenuRouter
