#include "webemu/safewebview.h"

#include "app/safehtmlviewfactory.h"
#include "webemu/safewebpage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <QWebEnginePage>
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

void SafeWebView::Edit(EditCommand command)
{
    switch (command) {
    case EditCommand::Cut:
        mView->triggerPageAction(QWebEnginePage::Cut);
        break;
    case EditCommand::Copy:
        mView->triggerPageAction(QWebEnginePage::Copy);
        break;
    case EditCommand::Paste:
        mView->triggerPageAction(QWebEnginePage::Paste);
        break;
    case EditCommand::SelectAll:
        mView->triggerPageAction(QWebEnginePage::SelectAll);
        break;
    case EditCommand::Clear: {
        // The engine has no delete action; the page takes the key as typed.
        QWidget* target = mView->focusProxy() ? mView->focusProxy() : mView;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
        break;
    }
    }
}
