#include "webemu/safewebpage.h"

#include "services/appmodule.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

#include <QCoreApplication>
#include <QWebEngineSettings>

SafeWebPage::SafeWebPage(QWebEngineProfile* profile, QObject* parent) : QWebEnginePage(profile, parent)
{
    Restrict(settings());
}

void SafeWebPage::Restrict(QWebEngineSettings* settings)
{
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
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
    if (type == NavigationTypeLinkClicked && isMainFrame) {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            if (!UrlOpener::Open(url))
                AppModule::Message(QCoreApplication::translate("SafeWebPage", "The page could not be opened."),
                                   url.toDisplayString());
        }
    }
    return false;
}
