/*
 * Shows a local HTML file in a widget that wraps a RemoteWebView of the LocalFile kind. Once
 * Install has run, the factory builds these views for callers that know only SafeHtmlView.
 * Loading, the title and edit commands go straight to the inner view, and its signals bring back
 * finished loads, clicked links to open outside and refused links to report.
 */
#include "webemu/safewebview.h"

#include "app/remotewebview.h"
#include "app/safehtmlviewfactory.h"
#include "services/messageservice.h"
#include "services/urlopener.h"

#include <QCoreApplication>
#include <QVBoxLayout>

void SafeWebView::Install()
{
    SafeHtmlViewFactory::Set([](QWidget* parent) -> SafeHtmlView* { return new SafeWebView(parent); });
}

SafeWebView::SafeWebView(QWidget* parent) : SafeHtmlView(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    mView = new RemoteWebView(RemoteWebView::Kind::LocalFile, this);
    layout->addWidget(mView);
    connect(mView, &RemoteWebView::loadFinished, this, &SafeWebView::Loaded);
    // The texts name the SafeWebPage translation context outright, since tr() would look them up
    // under this class.
    connect(mView, &RemoteWebView::linkClicked, this, [](const QUrl& url) {
        if (!UrlOpener::Open(url))
            AppModule::Message(QCoreApplication::translate("SafeWebPage", "The page could not be opened."),
                               url.toDisplayString());
    });
    connect(mView, &RemoteWebView::navigationRefused, this, [](const QUrl& url) {
        AppModule::Message(QCoreApplication::translate(
                               "SafeWebPage", "The link leads neither to a web page nor to a page in this folder."),
                           QCoreApplication::translate("SafeWebPage", "It was not followed: %1")
                               .arg(url.toDisplayString()));
    });
}

// fromLocalFile keeps a "#" in a file name as part of the path, where parsing the text as a URL
// would start a fragment.
void SafeWebView::LoadFile(const QString& path) { mView->load(QUrl::fromLocalFile(path)); }

QString SafeWebView::title() const { return mView->title(); }

void SafeWebView::Edit(EditCommand command)
{
    using Action = RemoteWebView::Action;
    switch (command) {
    case EditCommand::Cut:
        mView->triggerAction(Action::Cut);
        break;
    case EditCommand::Copy:
        mView->triggerAction(Action::Copy);
        break;
    case EditCommand::Paste:
        mView->triggerAction(Action::Paste);
        break;
    case EditCommand::SelectAll:
        mView->triggerAction(Action::SelectAll);
        break;
    // Clear becomes Delete, which removes the selection without putting it on the clipboard as Cut
    // does.
    case EditCommand::Clear:
        mView->triggerAction(Action::Delete);
        break;
    }
}
