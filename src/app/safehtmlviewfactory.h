#pragma once
// The one way SafeHtmlView views come into being: the view registers its
// maker at start-up (its page lives in the web helper, started with the
// first page); tests set the maker directly.

#include <functional>

class QWidget;
class SafeHtmlView;

namespace SafeHtmlViewFactory {

using Maker = std::function<SafeHtmlView*(QWidget* parent)>;
// Sets the maker (an empty one unsets it).
void Set(Maker maker);
// A new view in parent; nullptr when none can be made (the user has been
// told why).
SafeHtmlView* Make(QWidget* parent);

} // namespace SafeHtmlViewFactory
