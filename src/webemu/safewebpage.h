#pragma once
// The page behind the viewers' HTML views, in the web helper: it shows the
// one local file it was given and nothing else. Its own JavaScript is off,
// it loads nothing from the network and, of the local files, only those in
// its own folder and below (PageFolder), such as its pictures; its links
// never navigate the view: a link to a web page is handed on
// (webLinkClicked) for the system's browser, any other is refused.

#include <QUrl>
#include <QWebEnginePage>

class SafeWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // The page runs in profile (an off-the-record one of the view's).
    explicit SafeWebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Shows the local file at path.
    void LoadFile(const QString& path);
    // The file given to LoadFile; empty before.
    QString file() const { return mAllowed.toLocalFile(); }

    // The settings every viewer page runs under.
    static void Restrict(QWebEngineSettings* settings);

signals:
    void webLinkClicked(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl mAllowed;  // the file given to LoadFile
};
