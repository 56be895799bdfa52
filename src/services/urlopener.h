#pragma once
// Opens web pages and local folders in the system's browser or file manager.
// Only http and https addresses and existing local folders are opened; tests
// replace the opener with a recorder.

#include <QUrl>
#include <functional>

namespace UrlOpener {

using Handler = std::function<bool(const QUrl&)>;

// True when url may be opened: http or https with a host, or a file URL of an
// existing local folder.
bool IsAllowed(const QUrl& url);

// Opens url when it is allowed; false when refused or when the opener fails.
bool Open(const QUrl& url);
// Opens url as Open does; when it cannot be opened (no browser on the
// desktop, an address that is refused) the user is told so, with the
// address, which can be copied from the message. False then.
bool OpenOrTell(const QUrl& url);
// OpenOrTell for a web page alone: an address of any other kind (a local
// file or folder) is not opened, and the user is told so.
bool OpenPageOrTell(const QUrl& url);
// Opens the local folder path in the file manager.
bool OpenFolder(const QString& path);

// Replaces the opener (QDesktopServices by default); an empty handler restores it.
void SetHandler(Handler handler);

} // namespace UrlOpener
