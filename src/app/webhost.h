#pragma once
// The web helper: a program of Halvick's own (halvick_webhost) that holds
// the web engine and every web view, so the program itself starts without
// the engine and without OpenGL, and a crash or a refusal of the engine ends
// only the helper. It starts when the first view needs it and talks with
// the program over its standard input and output (WebHostChannel), which no
// other process can reach. A view (RemoteWebView) takes a number and
// exchanges messages under it; when the helper ends, every view hears of it
// and the next view starts a new helper.

#include "app/webhostchannel.h"

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QString>

class WebHost : public QObject {
    Q_OBJECT
public:
    // The one helper of the program.
    static WebHost& instance();

    // The helper program; beside the program (or in the helpers' folder of an
    // installed one) unless set. Tests name the build's.
    static void SetProgram(const QString& path);

    // A number for a new view; 0 when the helper cannot run (the user has
    // been told why). Starts the helper when it is not running.
    int OpenView();
    // Sends message to the helper for view (it gains the field "view").
    void Send(int view, QJsonObject message);

    bool isRunning() const { return mProcess && mProcess->state() == QProcess::Running; }
    // The helper's process, while it runs.
    qint64 processId() const { return isRunning() ? mProcess->processId() : 0; }

signals:
    // A message from the helper about view.
    void Received(int view, const QJsonObject& message);
    // The helper has ended: no view it held is left.
    void Stopped();

private:
    explicit WebHost(QObject* parent = nullptr);
    ~WebHost() override;
    bool Start();
    void ReadMessages();
    void Ended();

    QProcess* mProcess = nullptr;
    WebHostChannel mChannel;
    int mLastView = 0;
};
