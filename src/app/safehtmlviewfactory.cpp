/*
 * Keeps one maker function for the whole program: Set stores or replaces it, and Make calls it for
 * each new view.
 */
#include "app/safehtmlviewfactory.h"

#include "services/messageservice.h"

#include <QCoreApplication>

#include <utility>

namespace SafeHtmlViewFactory {

namespace {
Maker gMaker;
} // namespace

void Set(Maker maker) { gMaker = std::move(maker); }

SafeHtmlView* Make(QWidget* parent)
{
    // Calling an empty std::function would throw, so this check comes first.
    if (!gMaker) {
        AppModule::Message(QCoreApplication::translate("SafeHtmlView", "The page cannot be shown."),
                           QCoreApplication::translate("SafeHtmlView", "No web view is part of this program."));
        return nullptr;
    }
    return gMaker(parent);
}

} // namespace SafeHtmlViewFactory
