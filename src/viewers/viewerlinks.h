#pragma once
// The web pages the viewers open in the system's browser.

#include <QString>
#include <QUrl>

namespace ViewerLinks {

// The page a FlashAir card serves at its default host name, over plain HTTP.
QUrl FlashAir();
// The online IchigoJam BASIC command reference, and its author's name for the
// link's caption.
QUrl CommandReference();
QString CommandReferenceAuthor();

} // namespace ViewerLinks
