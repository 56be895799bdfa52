#include "webemu/safewebpage.h"

#include "webemu/pagefolder.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace {

// Every request of the page passes here: its own file and the files of its
// folder and below go through, everything else (other folders, the
// network) is blocked.
class FolderGuard : public QWebEngineUrlRequestInterceptor {
public:
    FolderGuard(const SafeWebPage* page, QObject* parent) : QWebEngineUrlRequestInterceptor(parent), mPage(page) {}
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (url.scheme() == QLatin1String("data"))
            return;
        info.block(!PageFolder::Contains(mPage->file(), url));
    }

private:
    const SafeWebPage* mPage;
};

} // namespace

SafeWebPage::SafeWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    Restrict(settings());
    setUrlRequestInterceptor(new FolderGuard(this, this));
}

void SafeWebPage::Restrict(QWebEngineSettings* settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // A page's pictures beside it are local files; the folder guard keeps
    // every file outside the page's folder out.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
}

void SafeWebPage::LoadFile(const QString& path)
{
    mAllowed = QUrl::fromLocalFile(path);
    load(mAllowed);
}

bool SafeWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (url.adjusted(QUrl::RemoveFragment) == mAllowed)
        return true;
    if (!isMainFrame)
        return false;
    // Going back or reloading reaches only pages a click could reach.
    const bool byTheUser = type == NavigationTypeLinkClicked || type == NavigationTypeBackForward
                           || type == NavigationTypeReload;
    if (byTheUser && PageFolder::Contains(file(), url))
        return true;
    if (type == NavigationTypeLinkClicked) {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            emit webLinkClicked(url);
        else
            emit linkRefused(url);
    }
    return false;
}
