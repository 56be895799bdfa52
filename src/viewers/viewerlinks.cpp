/*
 * Hands out fixed web addresses and a caption name, built from literals without any network
 * access.
 */
#include "viewers/viewerlinks.h"

namespace ViewerLinks {

QUrl FlashAir()
{
    return QUrl(QStringLiteral("http://flashair/"));
}

QUrl CommandReference()
{
    return QUrl(QStringLiteral("https://ichigojam.net/IchigoJam.html"));
}

QString CommandReferenceAuthor()
{
    return QStringLiteral("jig.jp");
}

} // namespace ViewerLinks
