#include "app/safehtmlviewfactory.h"

#include "services/messageservice.h"

#include <QCoreApplication>

#include <utility>

namespace SafeHtmlViewFactory {

namespace {
Maker gMaker;
std::function<void()> gLoader;
} // namespace

void Set(Maker maker) { gMaker = std::move(maker); }

void SetLoader(std::function<void()> loader) { gLoader = std::move(loader); }

SafeHtmlView* Make(QWidget* parent)
{
    if (!gMaker && gLoader)
        std::exchange(gLoader, {})();
    if (!gMaker) {
        AppModule::Message(QCoreApplication::translate("SafeHtmlView", "The page cannot be shown."),
                           QCoreApplication::translate("SafeHtmlView", "Its library was not found beside the program."));
        return nullptr;
    }
    return gMaker(parent);
}

} // namespace SafeHtmlViewFactory
