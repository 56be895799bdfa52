/*
 * Sets the engine's permissions once in the constructor, then screens main-frame navigation
 * against the two emulator sites.
 */
#include "webemu/ravarpage.h"

#include "webemu/ravarsites.h"

#include <QWebEngineSettings>

RAVarPage::RAVarPage(QObject* parent) : QWebEnginePage(parent)
{
    // These settings belong to this page alone and override the profile's, so other pages keep
    // theirs.
    QWebEngineSettings* page = settings();
    page->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    page->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    page->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    page->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    page->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    page->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, false);
}

bool RAVarPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type);
    // The rule is for the main frame; frames inside the page load as they ask. The URL is passed
    // fully encoded because IsEmulatorAddress parses it in strict mode.
    if (!isMainFrame || RAVarSites::IsEmulatorAddress(url.toString(QUrl::FullyEncoded)))
        return true;
    // Told after the engine has had its answer: a message box shown from
    // inside this call would run the engine's events re-entrantly.
    QMetaObject::invokeMethod(this, [this, url] { emit navigationRefused(url); }, Qt::QueuedConnection);
    return false;
}
