#include "webemu/safewebview.h"

#include "app/safehtmlviewfactory.h"
#include "webemu/safewebpage.h"

#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

void SafeWebView::Install()
{
    SafeHtmlViewFactory::Set([](QWidget* parent) -> SafeHtmlView* { return new SafeWebView(parent); });
}

SafeWebView::SafeWebView(QWidget* parent) : SafeHtmlView(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // No storage name: an off-the-record profile, no cache or cookies on disk.
    auto* profile = new QWebEngineProfile(this);
    SafeWebPage::Restrict(profile->settings());
    mView = new QWebEngineView(this);
    mPage = new SafeWebPage(profile, mView);
    mView->setPage(mPage);
    layout->addWidget(mView);
    connect(mPage, &QWebEnginePage::loadFinished, this, &SafeWebView::Loaded);
}

SafeWebView::~SafeWebView()
{
    delete mView;
}

void SafeWebView::LoadFile(const QString& path)
{
    mPage->LoadFile(path);
}

QString SafeWebView::title() const
{
    return mView->title();
}
