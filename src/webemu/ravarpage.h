#pragma once
// The emulator page as the web engine holds it: it goes only to addresses on
// the two emulator sites (a link, a typed address or a redirect elsewhere is
// refused and reported), opens no windows, reads no local files and has no
// channel into the program.

#include <QUrl>
#include <QWebEnginePage>

class RAVarPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit RAVarPage(QObject* parent = nullptr);

signals:
    // The page tried to go to url, which lies on neither site.
    void navigationRefused(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
};
