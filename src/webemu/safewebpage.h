#pragma once
// The page behind the safe HTML views (SafeWebView): it shows the one local
// file it was given and nothing else. JavaScript is off, the file may not
// reach other local files or the network, and its links never navigate the
// view: a link to a web page opens in the system's browser, any other is
// refused.

#include <QUrl>
#include <QWebEnginePage>

class SafeWebPage : public QWebEnginePage {
    Q_OBJECT
public:
    // The page runs in profile (an off-the-record one of the view's).
    explicit SafeWebPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Shows the local file at path.
    void LoadFile(const QString& path);

    // The settings every viewer page runs under.
    static void Restrict(QWebEngineSettings* settings);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    QUrl mAllowed;  // the file given to LoadFile
};
