/*
 * Decides by path prefix whether a URL's file lies under the page's folder, once both paths are
 * resolved.
 */
#include "webemu/pagefolder.h"

#include <QDir>
#include <QFileInfo>

namespace PageFolder {

namespace {
// The path with its links resolved as far as it exists.
QString Resolved(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // A missing file has no canonical path, so its folder is resolved and the name put back.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + u'/' + info.fileName();
}
} // namespace

bool Contains(const QString& pagePath, const QUrl& url)
{
    if (!url.isLocalFile() || pagePath.isEmpty())
        return false;
    QString folder = QFileInfo(Resolved(pagePath)).absolutePath();
    // The closing slash keeps /a/pages2/x from matching the folder /a/pages.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return Resolved(url.toLocalFile()).startsWith(folder);
}

} // namespace PageFolder
