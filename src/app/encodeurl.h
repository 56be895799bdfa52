#pragma once
// URLs handed to other programs (curl's command lines) with everything a URL
// may not hold as it is percent-encoded: blanks, non-ASCII characters and the
// characters no URL carries bare. Escapes already present stay as they are,
// so encoding twice changes nothing.

#include <QString>

namespace AppModule {

QString MyEncodeURL(const QString& url);

} // namespace AppModule
