#pragma once
// The web helper's side of the channel (WebHost is the program's): it makes
// the views the program asks for, an emulator page (RAVarPage) or a local
// file (SafeWebPage) in each, does what the program asks of them and tells
// it what their pages do. On an X desktop a view is a window that the
// program sets into its own; elsewhere the helper shows it as a window.

#include "app/webhostchannel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>

class QWebEngineView;

class WebHostServer : public QObject {
    Q_OBJECT
public:
    // Reads the program's messages from input and writes its own to output
    // (file descriptors); ends the application when input closes, or when
    // the channel fails either way.
    WebHostServer(int input, int output, QObject* parent = nullptr);
    ~WebHostServer() override;

private:
    void Read();
    void Handle(const QJsonObject& message);
    void Create(int view, const QJsonObject& message);
    // Hides a view the program has closed and lets it go once no call of
    // its page is under way.
    void Close(QWebEngineView* view);
    void Act(QWebEngineView* view, const QString& action);
    void Tell(int view, QJsonObject message);
    // Ends the application with code once every view has gone as a closed
    // one does, never from inside a loop of one of their dialogs.
    void End(int code);
    void EndWhenViewsGone();

    int mInput;
    int mOutput;
    QSocketNotifier mNotifier;
    WebHostChannel mChannel;
    QHash<int, QPointer<QWebEngineView>> mViews;
    QHash<int, bool> mFileViews;  // views that show a local file
    QList<QPointer<QWebEngineView>> mClosedViews;  // closed, not yet gone
    bool mEnding = false;
    int mEndCode = 0;
};
