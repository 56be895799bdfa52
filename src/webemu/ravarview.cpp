/*
 * Ties the Edit menu's command names to page actions through a table of handlers.
 */
#include "webemu/ravarview.h"

RAVarView::RAVarView(QWidget* parent) : RemoteWebView(Kind::EmulatorPage, parent)
{
    const std::pair<const char*, Action> actions[] = {
        {"EditCut", Action::Cut},
        {"EditCopy", Action::Copy},
        {"EditPaste", Action::Paste},
        {"EditSelectAll", Action::SelectAll},
    };
    for (const auto& [name, action] : actions) {
        // Before C++20 a lambda cannot capture a structured binding, so the action is copied into
        // a plain variable.
        const Action pageAction = action;
        mMenuHandlers.add(QString::fromLatin1(name), [this, pageAction](int) {
            triggerAction(pageAction);
            return true;
        });
    }
    mMenuHandlers.add(QStringLiteral("EditClear"), [](int) { return false; });
}
