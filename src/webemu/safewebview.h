#pragma once
// The safe HTML view made by SafeHtmlViewFactory: its page lives in the web
// helper (RemoteWebView) under SafeWebPage's rules, in a profile that keeps
// nothing on the disk; a web link clicked there opens in the system's
// browser, and a link it does not follow says why.

#include "app/safehtmlview.h"

class RemoteWebView;

class SafeWebView : public SafeHtmlView {
    Q_OBJECT
public:
    // Makes SafeHtmlViewFactory make SafeWebView views.
    static void Install();

    explicit SafeWebView(QWidget* parent = nullptr);

    void LoadFile(const QString& path) override;
    QString title() const override;
    void Edit(EditCommand command) override;

    RemoteWebView* view() const { return mView; }

private:
    RemoteWebView* mView = nullptr;
};
