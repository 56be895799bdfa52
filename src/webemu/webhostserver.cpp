#include "webemu/webhostserver.h"

#include "boardtext/webemulator.h"
#include "webemu/ravarpage.h"
#include "webemu/safewebpage.h"

#include <QCoreApplication>
#include <QDialog>
#include <QJsonObject>
#include <QJsonValue>
#include <QKeyEvent>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <cerrno>
#include <unistd.h>

namespace {

QString Str(const char* text) { return QString::fromLatin1(text); }

// Tells the program of what happens to a view's window: a click on the page
// (so that the program gives the page its keyboard, as its window holds the
// view's), and, for a view the program holds in its window, the window the
// view has: its first once the engine has put its drawing surface in (which
// changes the kind of window the view needs, so the view gets its window
// only then), and any new one the view gets later.
class WindowWatch : public QObject {
public:
    WindowWatch(QWidget* view, bool embedded, std::function<void()> pressed,
                std::function<void(WId)> windowReady)
        : QObject(view), mView(view), mEmbedded(embedded), mPressed(std::move(pressed)),
          mWindowReady(std::move(windowReady))
    {
        view->installEventFilter(this);
        Check();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            mPressed();
            break;
        case QEvent::ChildAdded:
        case QEvent::ChildPolished:
        case QEvent::WinIdChange:
            Check();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Check()
    {
        if (!mEmbedded || !mView->focusProxy())
            return;
        const WId window = mView->winId();
        if (window != mSent) {
            mSent = window;
            mWindowReady(window);
        }
    }

    QWidget* mView;
    bool mEmbedded;
    WId mSent = 0;
    std::function<void()> mPressed;
    std::function<void(WId)> mWindowReady;
};

// Lets a closed view go once no call of its page is under way. The engine's
// JavaScript dialogs (alert, confirm, prompt, a file choice) are children of
// the view that run an event loop of their own inside a call of the page,
// where the program's message to close the view is read; deleted there, the
// view would take the dialog and the page from under that call. So every
// dialog the view shows, or still opens, is turned down, and the view goes
// from a later pass of the event loop, one that finds it without a dialog
// (a dialog turned down returns only once any loop above its own has).
class ClosedViewRemoval : public QObject {
public:
    explicit ClosedViewRemoval(QWidget* view) : QObject(view), mView(view)
    {
        view->installEventFilter(this);
        Later();
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            Later();
        return QObject::eventFilter(watched, event);
    }

private:
    void Later() { QTimer::singleShot(0, this, &ClosedViewRemoval::Check); }
    void Check()
    {
        const QList<QDialog*> dialogs = mView->findChildren<QDialog*>();
        for (QDialog* dialog : dialogs)
            dialog->reject();
        // Posted from a pass without its dialogs, the deletion waits for
        // this pass's loop, never running inside a dialog opened meanwhile.
        if (dialogs.isEmpty())
            mView->deleteLater();
    }

    QWidget* mView;
};

} // namespace

WebHostServer::WebHostServer(int input, int output, QObject* parent)
    : QObject(parent), mInput(input), mOutput(output), mNotifier(input, QSocketNotifier::Read)
{
    connect(&mNotifier, &QSocketNotifier::activated, this, &WebHostServer::Read);
}

WebHostServer::~WebHostServer()
{
    for (const QPointer<QWebEngineView>& view : std::as_const(mViews))
        delete view.data();
    for (const QPointer<QWebEngineView>& view : std::as_const(mClosedViews))
        delete view.data();
}

void WebHostServer::Read()
{
    char buffer[65536];
    const ssize_t got = read(mInput, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR)
        return;
    if (got <= 0) {
        End(got == 0 ? 0 : 1);
        return;
    }
    mChannel.Feed(QByteArray(buffer, got));
    for (const QJsonObject& message : mChannel.TakeMessages()) {
        Handle(message);
        if (mEnding)
            return;
    }
    if (mChannel.isBroken())
        End(1);
}

void WebHostServer::Tell(int view, QJsonObject message)
{
    // Once ending, nobody is listening, or the output is gone.
    if (mEnding)
        return;
    message.insert(Str("view"), view);
    const QByteArray bytes = WebHostChannel::Frame(message);
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = write(mOutput, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            End(1);
            return;
        }
        done += written;
    }
}

void WebHostServer::End(int code)
{
    if (mEnding)
        return;
    mEnding = true;
    mEndCode = code;
    mNotifier.setEnabled(false);
    // This may run inside a dialog's loop, several loops deep, where quitting
    // would return into the page's calls with their views deleted under
    // them. So the views go as closed ones do, and the application ends from
    // a pass of the event loop that finds them all gone.
    const QList<int> ids = mViews.keys();
    for (int id : ids) {
        if (QWebEngineView* view = mViews.take(id))
            Close(view);
    }
    mFileViews.clear();
    EndWhenViewsGone();
}

void WebHostServer::EndWhenViewsGone()
{
    mClosedViews.removeAll(nullptr);
    if (mClosedViews.isEmpty())
        QCoreApplication::exit(mEndCode);
}

void WebHostServer::Handle(const QJsonObject& message)
{
    const QString what = message.value(Str("do")).toString();
    const int id = message.value(Str("view")).toInt();
    if (what == QLatin1String("start")) {
        IJPKModule::SetRAVarBaseURLs(message.value(Str("makerBase")).toString(),
                                     message.value(Str("publicBase")).toString());
        return;
    }
    if (what == QLatin1String("ping")) {
        // The program asks from time to time whether the helper still answers.
        Tell(0, {{Str("is"), Str("alive")}});
        return;
    }
    if (what == QLatin1String("create")) {
        if (id > 0 && !mViews.contains(id))
            Create(id, message);
        return;
    }
    QWebEngineView* view = mViews.value(id);
    if (!view)
        return;
    if (what == QLatin1String("load")) {
        const QUrl url(message.value(Str("url")).toString());
        if (auto* page = qobject_cast<SafeWebPage*>(view->page()))
            page->LoadFile(url.toLocalFile());
        else
            view->load(url);
    } else if (what == QLatin1String("script")) {
        const int call = message.value(Str("call")).toInt();
        // A local file's own scripts are off; the program's run in a world
        // of their own beside it.
        const quint32 world = mFileViews.value(id) ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld;
        QPointer<WebHostServer> self(this);
        view->page()->runJavaScript(message.value(Str("script")).toString(), world,
                                    [self, id, call](const QVariant& result) {
                                        if (self)
                                            self->Tell(id, {{Str("is"), Str("result")},
                                                            {Str("call"), call},
                                                            {Str("value"), QJsonValue::fromVariant(result)}});
                                    });
    } else if (what == QLatin1String("action")) {
        Act(view, message.value(Str("action")).toString());
    } else if (what == QLatin1String("resize")) {
        view->resize(message.value(Str("width")).toInt(), message.value(Str("height")).toInt());
    } else if (what == QLatin1String("show")) {
        view->show();
    } else if (what == QLatin1String("close")) {
        mViews.remove(id);
        mFileViews.remove(id);
        Close(view);
    }
}

void WebHostServer::Close(QWebEngineView* view)
{
    view->hide();
    mClosedViews.removeAll(nullptr);
    mClosedViews.append(view);
    new ClosedViewRemoval(view);
    // Checked once the view is wholly gone, from the loop that deleted it.
    connect(view, &QObject::destroyed, this, [this] {
        if (mEnding)
            EndWhenViewsGone();
    }, Qt::QueuedConnection);
}

void WebHostServer::Create(int id, const QJsonObject& message)
{
    auto* view = new QWebEngineView;
    view->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool isFile = message.value(Str("kind")).toString() == QLatin1String("file");
    if (isFile) {
        // No storage name: an off-the-record profile, no cache or cookies on
        // disk; one a view, since its folder guard knows its first page. The
        // engine needs a page to go before its profile, so the profile goes
        // with the page, after it.
        auto* profile = new QWebEngineProfile;
        SafeWebPage::Restrict(profile->settings());
        auto* page = new SafeWebPage(profile, view);
        profile->setParent(page);
        connect(page, &SafeWebPage::webLinkClicked, this, [this, id](const QUrl& url) {
            Tell(id, {{Str("is"), Str("link")}, {Str("url"), url.toString(QUrl::FullyEncoded)}});
        });
        connect(page, &SafeWebPage::linkRefused, this, [this, id](const QUrl& url) {
            Tell(id, {{Str("is"), Str("refused")}, {Str("url"), url.toString(QUrl::FullyEncoded)}});
        });
        view->setPage(page);
    } else {
        auto* page = new RAVarPage(view);
        connect(page, &RAVarPage::navigationRefused, this, [this, id](const QUrl& url) {
            Tell(id, {{Str("is"), Str("refused")}, {Str("url"), url.toString(QUrl::FullyEncoded)}});
        });
        view->setPage(page);
    }
    mViews.insert(id, view);
    mFileViews.insert(id, isFile);
    connect(view, &QWebEngineView::loadStarted, this, [this, id] { Tell(id, {{Str("is"), Str("started")}}); });
    connect(view, &QWebEngineView::loadFinished, this, [this, id, view](bool ok) {
        Tell(id, {{Str("is"), Str("loaded")},
                  {Str("ok"), ok},
                  {Str("url"), view->url().toString(QUrl::FullyEncoded)},
                  {Str("title"), view->title()}});
    });
    connect(view, &QWebEngineView::urlChanged, this, [this, id](const QUrl& url) {
        Tell(id, {{Str("is"), Str("url")}, {Str("url"), url.toString(QUrl::FullyEncoded)}});
    });
    connect(view, &QWebEngineView::titleChanged, this,
            [this, id](const QString& title) { Tell(id, {{Str("is"), Str("title")}, {Str("title"), title}}); });
    view->setWindowTitle(message.value(Str("title")).toString());
    view->resize(qMax(64, message.value(Str("width")).toInt()), qMax(64, message.value(Str("height")).toInt()));
    const bool embed = message.value(Str("embed")).toBool();
    // Held in the program's window, the view shows when the program has
    // set its window in and asks; else it is a window of its own.
    if (embed)
        view->setWindowFlags(Qt::FramelessWindowHint);
    else
        view->show();
    new WindowWatch(
        view, embed, [this, id] { Tell(id, {{Str("is"), Str("pressed")}}); },
        [this, id](WId window) { Tell(id, {{Str("is"), Str("ready")}, {Str("window"), QString::number(window)}}); });
    connect(view, &QWebEngineView::renderProcessTerminated, this,
            [this, id](QWebEnginePage::RenderProcessTerminationStatus status) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    Tell(id, {{Str("is"), Str("loaded")}, {Str("ok"), false}});
            });
}

void WebHostServer::Act(QWebEngineView* view, const QString& action)
{
    if (action == QLatin1String("cut"))
        view->triggerPageAction(QWebEnginePage::Cut);
    else if (action == QLatin1String("copy"))
        view->triggerPageAction(QWebEnginePage::Copy);
    else if (action == QLatin1String("paste"))
        view->triggerPageAction(QWebEnginePage::Paste);
    else if (action == QLatin1String("selectAll"))
        view->triggerPageAction(QWebEnginePage::SelectAll);
    else if (action == QLatin1String("delete")) {
        // The engine has no delete action; the page takes the key as typed.
        QWidget* target = view->focusProxy() ? view->focusProxy() : view;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
}
