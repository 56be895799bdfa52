#include "app/remotewebview.h"

#include "app/webhost.h"

#include <QGuiApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QWindow>

namespace {

QString Str(const char* text) { return QString::fromLatin1(text); }

// Only the X desktop lets one program's window sit inside another's.
bool CanEmbed() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

} // namespace

RemoteWebView::RemoteWebView(Kind kind, QWidget* parent) : QWidget(parent), mKind(kind)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
    WebHost& host = WebHost::instance();
    connect(&host, &WebHost::Received, this, &RemoteWebView::Receive);
    connect(&host, &WebHost::Stopped, this, &RemoteWebView::HelperEnded);
}

RemoteWebView::~RemoteWebView()
{
    Release();
    if (mView)
        WebHost::instance().Send(mView, {{Str("do"), Str("close")}});
}

bool RemoteWebView::EnsurePage()
{
    if (mView)
        return true;
    mView = WebHost::instance().OpenView();
    if (!mView)
        return false;
    const bool embed = CanEmbed();
    WebHost::instance().Send(mView, {{Str("do"), Str("create")},
                                     {Str("kind"), mKind == Kind::EmulatorPage ? Str("emulator") : Str("file")},
                                     {Str("embed"), embed},
                                     {Str("width"), width()},
                                     {Str("height"), height()},
                                     {Str("title"), window()->windowTitle()}});
    return true;
}

void RemoteWebView::load(const QUrl& url)
{
    if (!EnsurePage()) {
        emit loadFinished(false);
        return;
    }
    // A page asked for replaces the one being restored.
    EndRestoring();
    mAsked = url;
    Navigate(url);
}

void RemoteWebView::Navigate(const QUrl& url)
{
    mLoading = true;
    mUrl = url;
    WebHost::instance().Send(mView, {{Str("do"), Str("load")}, {Str("url"), url.toString(QUrl::FullyEncoded)}});
}

bool RemoteWebView::Restore()
{
    const QUrl page = PageToRestore();
    if (page.isEmpty() || !EnsurePage())
        return false;
    EndRestoring();
    mRestoring = true;
    Navigate(page);
    return true;
}

QUrl RemoteWebView::PageToRestore() const
{
    // The emulator's page keeps its program in its address, which moves as
    // the page goes on; a local file's page guards the folder of the file
    // asked for, which the pages its links led to must not replace.
    return mKind == Kind::EmulatorPage ? mUrl : mAsked;
}

void RemoteWebView::ToPage(QJsonObject message)
{
    if (mRestoring)
        mHeld.append(std::move(message));
    else
        WebHost::instance().Send(mView, std::move(message));
}

void RemoteWebView::EndRestoring()
{
    mRestoring = false;
    for (QJsonObject& message : std::exchange(mHeld, {}))
        WebHost::instance().Send(mView, std::move(message));
}

void RemoteWebView::runJavaScript(const QString& script, ScriptResult done)
{
    // A page that went with its helper comes back before the script runs.
    if (!mView)
        Restore();
    if (!EnsurePage()) {
        if (done)
            done(QVariant());
        return;
    }
    const int call = ++mLastCall;
    if (done)
        mCalls.insert(call, std::move(done));
    ToPage({{Str("do"), Str("script")}, {Str("call"), call}, {Str("script"), script}});
}

void RemoteWebView::triggerAction(Action action)
{
    static const char* const kNames[] = {"cut", "copy", "paste", "selectAll", "delete"};
    if (!mView && !Restore())
        return;
    ToPage({{Str("do"), Str("action")}, {Str("action"), Str(kNames[int(action)])}});
}

void RemoteWebView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (mView && !mContainer)
        WebHost::instance().Send(mView, {{Str("do"), Str("resize")},
                                         {Str("width"), event->size().width()},
                                         {Str("height"), event->size().height()}});
}

void RemoteWebView::Receive(int view, const QJsonObject& message)
{
    if (view != mView || !mView)
        return;
    const QString what = message.value(Str("is")).toString();
    if (what == QLatin1String("ready")) {
        const quintptr windowId = message.value(Str("window")).toString().toULongLong();
        if (CanEmbed() && windowId && (!mEmbedded || mEmbedded->winId() != windowId))
            Embed(windowId);
    } else if (what == QLatin1String("started")) {
        mLoading = true;
    } else if (what == QLatin1String("loaded")) {
        mLoading = false;
        if (message.contains(Str("url")))
            mUrl = QUrl(message.value(Str("url")).toString());
        if (message.contains(Str("title")))
            mTitle = message.value(Str("title")).toString();
        const bool ok = message.value(Str("ok")).toBool();
        // A page restored is not restored again at the next end unless a
        // page loads after it: one that ends every helper stops there.
        if (ok && !mRestoring)
            mRestoreAtEnd = true;
        EndRestoring();
        emit loadFinished(ok);
    } else if (what == QLatin1String("url")) {
        mUrl = QUrl(message.value(Str("url")).toString());
    } else if (what == QLatin1String("title")) {
        mTitle = message.value(Str("title")).toString();
    } else if (what == QLatin1String("result")) {
        if (ScriptResult done = mCalls.take(message.value(Str("call")).toInt()))
            done(message.value(Str("value")).toVariant());
    } else if (what == QLatin1String("refused")) {
        emit navigationRefused(QUrl(message.value(Str("url")).toString()));
    } else if (what == QLatin1String("link")) {
        emit linkClicked(QUrl(message.value(Str("url")).toString()));
    } else if (what == QLatin1String("pressed")) {
        // A click on the page: the keyboard follows it there, as it would
        // into a view of this program's own.
        activateWindow();
        if (mContainer)
            mContainer->setFocus(Qt::MouseFocusReason);
    }
}

void RemoteWebView::Embed(quintptr windowId)
{
    // A window the view had before is gone with its helper's view.
    if (mEmbedded) {
        mEmbedded = nullptr;
        Release();
    }
    mEmbedded = QWindow::fromWinId(windowId);
    if (!mEmbedded)
        return;
    mContainer = QWidget::createWindowContainer(mEmbedded, this);
    mContainer->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(mContainer);
    layout()->addWidget(mContainer);
    mContainer->show();
    WebHost::instance().Send(mView, {{Str("do"), Str("show")}});
}

void RemoteWebView::Release()
{
    // The helper's window leaves this one before it goes, so that it is
    // not destroyed under the helper's feet with it. The object that stood
    // for it goes: such an object only lets go of another program's window,
    // never destroys it.
    if (mEmbedded) {
        mEmbedded->hide();
        mEmbedded->setParent(nullptr);
    }
    setFocusProxy(nullptr);
    delete mContainer;
    delete mEmbedded;
}

void RemoteWebView::HelperEnded()
{
    // A page opened since that helper ended is in the new one.
    if (!mView || WebHost::instance().holds(mView))
        return;
    mView = 0;
    // The helper's windows went with it, and a new helper's window may come
    // under a number of a dead one's; the container takes the object that
    // stood for it along.
    mEmbedded = nullptr;
    Release();
    const bool wasLoading = std::exchange(mLoading, false);
    const bool restore = std::exchange(mRestoreAtEnd, false);
    mRestoring = false;
    mHeld.clear();
    const QHash<int, ScriptResult> calls = std::exchange(mCalls, {});
    QPointer<RemoteWebView> self(this);
    for (const ScriptResult& done : calls) {
        done(QVariant());
        if (!self)
            return;
    }
    if (wasLoading) {
        emit loadFinished(false);
        if (!self)
            return;
    }
    if (restore && !mView)
        Restore();
}
