#pragma once
// The page behind the viewers' HTML views, in the web helper: it shows the
// local file it was given and the pages its links lead to in that file's
// folder and below (PageFolder), such as the other pages of a reference
// folder. Its own JavaScript is off, it loads nothing from the network and,
// of the local files, only those of that folder. A clicked link to a web
// page is handed on (webLinkClicked) for the system's browser; a clicked
// link anywhere else is refused and said so (linkRefused), so the user
// learns why nothing happened. Only the user's clicks, and going back or
// reloading, move the page; a refresh or a frame of the page's own does
// not.

#include <QUrl>
#include <QWebEnginePage>

class SafeWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // The page runs in profile (an off-the-record one of the view's).
    explicit SafeWebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Shows the local file at path; its folder is the one the page keeps to.
    void LoadFile(const QString& path);
    // The file given to LoadFile; empty before.
    QString file() const { return mAllowed.toLocalFile(); }

    // The settings every viewer page runs under.
    static void Restrict(QWebEngineSettings* settings);

signals:
    void webLinkClicked(const QUrl& url);
    // A clicked link that is neither a web page nor a file in the folder.
    void linkRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl mAllowed;  // the file given to LoadFile
};
