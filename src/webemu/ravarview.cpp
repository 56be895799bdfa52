#include "webemu/ravarview.h"

#include "webemu/ravarpage.h"

RAVarView::RAVarView(QWidget* parent) : QWebEngineView(parent), mPage(new RAVarPage(this))
{
    setPage(mPage);
    const std::pair<const char*, QWebEnginePage::WebAction> actions[] = {
        {"EditCut", QWebEnginePage::Cut},
        {"EditCopy", QWebEnginePage::Copy},
        {"EditPaste", QWebEnginePage::Paste},
        {"EditSelectAll", QWebEnginePage::SelectAll},
    };
    for (const auto& [name, action] : actions) {
        const QWebEnginePage::WebAction webAction = action;
        mMenuHandlers.add(QString::fromLatin1(name), [this, webAction](int) {
            triggerPageAction(webAction);
            return true;
        });
    }
    mMenuHandlers.add(QStringLiteral("EditClear"), [](int) { return false; });
}
