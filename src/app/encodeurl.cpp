/*
 * Parses a URL tolerantly and writes it back fully percent-encoded.
 */
#include "app/encodeurl.h"

#include <QUrl>

namespace AppModule {

QString MyEncodeURL(const QString& url)
{
    // An invalid URL gives an empty string.
    return QUrl(url, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

} // namespace AppModule
