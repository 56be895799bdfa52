/*
 * Passes an address through one check, IsAllowed, before handing it to the handler or, when none
 * is set, to QDesktopServices. The other openers all end in Open, so a handler sees only allowed
 * addresses.
 */
#include "services/urlopener.h"

#include "services/messageservice.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

namespace UrlOpener {
namespace {

Handler& currentHandler()
{
    static Handler handler;
    return handler;
}

// The address is the message's explanation, so the user can copy it.
void tellNotOpened(const QUrl& url)
{
    AppModule::Message(QCoreApplication::translate("UrlOpener", "This address could not be opened:"),
                       url.toString());
}

} // namespace

bool IsAllowed(const QUrl& url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (url.isLocalFile())
        return QFileInfo(url.toLocalFile()).isDir();
    return false;
}

bool Open(const QUrl& url)
{
    if (!IsAllowed(url))
        return false;
    const Handler& handler = currentHandler();
    return handler ? handler(url) : QDesktopServices::openUrl(url);
}

bool OpenOrTell(const QUrl& url)
{
    if (Open(url))
        return true;
    tellNotOpened(url);
    return false;
}

bool OpenPageOrTell(const QUrl& url)
{
    // The scheme is tested first because Open would accept a local folder. An http address without
    // a host passes here, is refused by Open and is told once.
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return OpenOrTell(url);
    tellNotOpened(url);
    return false;
}

// A failure is only returned, with no message; an empty path makes an invalid URL and gives false.
bool OpenFolder(const QString& path) { return Open(QUrl::fromLocalFile(path)); }

void SetHandler(Handler handler) { currentHandler() = std::move(handler); }

} // namespace UrlOpener
