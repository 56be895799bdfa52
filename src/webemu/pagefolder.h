#pragma once
// What a local page shown in a viewer may load beside itself: files in its
// own folder and the folders below it, nothing else. Links are resolved
// first, so none inside the folder leads out of it.

#include <QString>
#include <QUrl>

namespace PageFolder {

// True when url is a local file in the folder of the page at pagePath or
// below it.
bool Contains(const QString& pagePath, const QUrl& url);

} // namespace PageFolder
