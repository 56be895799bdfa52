#pragma once
// The one way SafeHtmlView views come into being. The view lives in the web
// engine's library, which the program loads only when the first view is
// asked for (the loader, shared with WebEmulatorFactory); tests set the
// maker directly.

#include <functional>

class QWidget;
class SafeHtmlView;

namespace SafeHtmlViewFactory {

using Maker = std::function<SafeHtmlView*(QWidget* parent)>;
// Sets the maker (an empty one unsets it).
void Set(Maker maker);
// Run once, by the first Make without a maker: it is expected to set one.
void SetLoader(std::function<void()> loader);
// A new view in parent; nullptr when none can be made (the user has been
// told why).
SafeHtmlView* Make(QWidget* parent);

} // namespace SafeHtmlViewFactory
