#pragma once
// A place for a local page that starts the web engine only when the first
// page is shown, so a window holding one (and the program's start-up) does
// not load the engine before it is needed. The page runs under SafeWebPage's
// rules in a profile that keeps nothing on the disk.

#include <QWidget>

class QWebEngineView;
class SafeWebPage;

class SafeWebView : public QWidget {
    Q_OBJECT
public:
    explicit SafeWebView(QWidget* parent = nullptr);
    // The page goes before its profile, as the engine needs.
    ~SafeWebView() override;

    // Shows the local file at path, starting the engine on first use.
    void LoadFile(const QString& path);
    // The engine's view, nullptr until the first page was shown.
    QWebEngineView* view() const { return mView; }
    SafeWebPage* page() const { return mPage; }
    // The file last shown; empty before the first.
    QString file() const { return mFile; }

signals:
    // The page of LoadFile has finished loading (ok false: it failed).
    void Loaded(bool ok);

private:
    void MakeView();

    QWebEngineView* mView = nullptr;
    SafeWebPage* mPage = nullptr;
    QString mFile;
};
