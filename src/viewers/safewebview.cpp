/*
 * Builds the web view, its page and its profile on the first LoadFile and reuses them for later
 * files.
 */
#include "viewers/safewebview.h"

#include "viewers/safewebpage.h"

#include <QVBoxLayout>
#include <QWebEngineProfile>
#include <QWebEngineView>

SafeWebView::SafeWebView(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

SafeWebView::~SafeWebView()
{
    // Deletes the view, and with it the page it parents, while the profile, a child of this
    // widget, lives on until the QWidget destructor runs.
    delete mView;
}

void SafeWebView::MakeView()
{
    // No storage name: an off-the-record profile, no cache or cookies on disk.
    auto* profile = new QWebEngineProfile(this);
    SafeWebPage::Restrict(profile->settings());
    mView = new QWebEngineView(this);
    mPage = new SafeWebPage(profile, mView);
    mView->setPage(mPage);
    layout()->addWidget(mView);
    connect(mPage, &QWebEnginePage::loadFinished, this, &SafeWebView::Loaded);
}

void SafeWebView::LoadFile(const QString& path)
{
    if (!mView)
        MakeView();
    mFile = path;
    mPage->LoadFile(path);
}
