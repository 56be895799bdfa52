#pragma once
// A web view whose page lives in the web helper (WebHost): the program holds
// this placeholder, the helper the engine's view, and on an X desktop the
// helper's view is set into this widget's place; elsewhere (a platform that
// cannot hold another program's window) the helper shows it as a window of
// its own. The view is made in the helper with the first page. What the
// page does comes back as signals; when the helper ends, a load under way
// fails and every script waiting for its result gets an invalid one.
//
// A view keeps its page over the helper's end: a page that had loaded shows
// again at once, in a new helper; one that came back so and has loaded
// nothing since (the page may be what ends the helper) shows again at the
// view's next use instead. What the program asks of the page meanwhile
// waits until it has loaded.

#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>

class QJsonObject;
class QWindow;

class RemoteWebView : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        // The web emulator's page: only the two emulator sites, scripts on.
        EmulatorPage,
        // A local file: no scripts of its own, no network, and nothing
        // from outside its folder, where its links may lead; its web links
        // come back as linkClicked, its links elsewhere as
        // navigationRefused.
        LocalFile,
    };
    explicit RemoteWebView(Kind kind, QWidget* parent = nullptr);
    ~RemoteWebView() override;

    void load(const QUrl& url);
    // The address and the title of the page, as the helper last told them.
    QUrl url() const { return mUrl; }
    QString title() const { return mTitle; }

    // Runs script in the page (a local file's page runs no scripts of its
    // own: these run apart from it) and hands its result to done, or an
    // invalid QVariant when none comes (the helper ended).
    using ScriptResult = std::function<void(const QVariant&)>;
    void runJavaScript(const QString& script, ScriptResult done = {});

    // The engine's own editing on the page; Delete as the key typed.
    enum class Action { Cut, Copy, Paste, SelectAll, Delete };
    void triggerAction(Action action);

    // True while the helper holds this view's page.
    bool hasPage() const { return mView != 0; }

signals:
    void loadFinished(bool ok);
    // The page tried to go to url, which its kind does not allow.
    void navigationRefused(const QUrl& url);
    // A web link (http or https) clicked on a local file's page.
    void linkClicked(const QUrl& url);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool EnsurePage();
    // Asks the helper to show url in the view.
    void Navigate(const QUrl& url);
    // Shows the kept page again in the helper; false when there is none.
    bool Restore();
    QUrl PageToRestore() const;
    // Sends message about the page, or holds it while the page is restored.
    void ToPage(QJsonObject message);
    void EndRestoring();
    void Receive(int view, const QJsonObject& message);
    void Embed(quintptr windowId);
    void Release();
    void HelperEnded();

    Kind mKind;
    int mView = 0;  // the helper's number for this view; 0: none
    QUrl mUrl;
    QUrl mAsked;  // the page the program last asked for
    QString mTitle;
    bool mLoading = false;
    bool mRestoreAtEnd = false;  // a page loaded since the last restore
    bool mRestoring = false;
    QList<QJsonObject> mHeld;  // asked of the page while it is restored
    int mLastCall = 0;
    QHash<int, ScriptResult> mCalls;  // scripts waiting for their results
    QPointer<QWidget> mContainer;
    QPointer<QWindow> mEmbedded;
};
