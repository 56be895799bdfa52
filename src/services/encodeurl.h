#pragma once
// URLs handed to other programs (curl's command lines) with everything a URL
// may not hold as it is percent-encoded: blanks, non-ASCII characters (as
// their UTF-8 bytes) and the characters no URL carries bare. The characters
// that give a URL its parts (":/?#[]@" and "!$&'()*+,;=") stay, and so do
// escapes already present, so encoding twice changes nothing. A URL is never
// refused or emptied, even one that no URL parser would accept.

#include <QString>

namespace AppModule {

QString MyEncodeURL(const QString& url);

} // namespace AppModule
