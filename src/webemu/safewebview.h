#pragma once
// The safe HTML view made by SafeHtmlViewFactory: a web view whose page runs
// under SafeWebPage's rules in a profile that keeps nothing on the disk.

#include "app/safehtmlview.h"

class QWebEngineView;
class SafeWebPage;

class SafeWebView : public SafeHtmlView {
    Q_OBJECT
public:
    // Makes SafeHtmlViewFactory make SafeWebView views.
    static void Install();

    explicit SafeWebView(QWidget* parent = nullptr);
    // The page goes before its profile, as the engine needs.
    ~SafeWebView() override;

    void LoadFile(const QString& path) override;
    QString title() const override;
    void Edit(EditCommand command) override;

    QWebEngineView* view() const { return mView; }
    SafeWebPage* page() const { return mPage; }

private:
    QWebEngineView* mView = nullptr;
    SafeWebPage* mPage = nullptr;
};
