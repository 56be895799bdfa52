#pragma once
// The web helper: a program of Halvick's own (halvick_webhost) that holds
// the web engine and every web view, so the program itself starts without
// the engine and without OpenGL, and a crash or a refusal of the engine ends
// only the helper. It starts when the first view needs it and talks with
// the program over its standard input and output (WebHostChannel), which no
// other process can reach. A view (RemoteWebView) takes a number and
// exchanges messages under it; when the helper ends, every view hears of it
// and the next view starts a new helper.
//
// The program never ends the helper while it runs, so any end of it is
// unexpected and the user is told why, where that is known. A helper whose
// channel ends either way is ended with it, as is one that sends no message
// where one belongs, or that stops answering the program's pings; and one
// that makes the program hold more than a bound of anything: messages to
// hand on, messages it does not read, scripts it leaves unanswered.
//
// The helper's messages are handed on from a queued call, one at a time and
// in order, never from inside the read: a receiver may open a message box,
// whose event loop may read more of them or see the helper end.

#include "app/webhostchannel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <chrono>

class WebHost : public QObject {
    Q_OBJECT
public:
    // The one helper of the program.
    static WebHost& instance();

    // The helper program; beside the program (or in the helpers' folder of an
    // installed one) unless set. Tests name the build's.
    static void SetProgram(const QString& path);
    // How long a running helper may send nothing at all while a ping waits
    // for its answer before it is taken as hung and ended; 30 s unless set.
    // Tests shorten it. Applies to helpers started afterwards.
    static void SetSilenceLimit(std::chrono::milliseconds limit);

    // A number for a new view; 0 when the helper cannot run (the user has
    // been told why). Starts the helper when it is not running.
    int OpenView();
    // Sends message to the helper for view (it gains the field "view").
    void Send(int view, QJsonObject message);

    bool isRunning() const { return mProcess && mProcess->state() == QProcess::Running; }
    // The helper's process, while it runs.
    qint64 processId() const { return isRunning() ? mProcess->processId() : 0; }
    // True when view is one of the running helper's views (and so not one
    // of a helper whose end is still to be told).
    bool holds(int view) const { return mProcess && view >= mFirstView; }

signals:
    // A message from the helper about view.
    void Received(int view, const QJsonObject& message);
    // A helper has ended: no view it held is left (see holds).
    void Stopped();

private:
    // Why the program ended the helper, if it did.
    enum class EndCause { None, NotAMessage, TooManyMessages, StoppedReading, UnansweredScripts, NoAnswer };
    // A message waiting to be handed on, or the end of the helper that sent
    // the messages before it.
    struct Waiting {
        QJsonObject message;
        bool isEnd = false;
        QString why;  // for an end: what the user is told
        // The lines of the read this message came in, held until it is
        // handed on; the last message of a read carries them all.
        qsizetype bytes = 0;
    };
    // Beyond either bound of the messages waiting to be handed on, the
    // helper sends more than the program takes in. A page's events come a
    // few at a time, and a script's result is at most one line.
    static constexpr qsizetype kMaxWaitingMessages = 10000;
    static constexpr qsizetype kMaxWaitingBytes = 2 * WebHostChannel::kMaxLineBytes;
    // Beyond this, the helper does not read what the program sends, whose
    // messages are each far shorter.
    static constexpr qsizetype kMaxUnreadBytes = 2 * WebHostChannel::kMaxLineBytes;
    // Beyond this many scripts of one view waiting for their results, the
    // helper leaves them unanswered: the program runs one at a time.
    static constexpr int kMaxUnansweredScripts = 1000;

    explicit WebHost(QObject* parent = nullptr);
    ~WebHost() override;
    bool Start();
    void ReadMessages();
    // Counts the scripts sent to a view against the results it gives back.
    void CountScripts(int view, const QJsonObject& message);
    void Watch();
    // Ends the running helper, for cause when it has none yet.
    void EndHelper(EndCause cause);
    void Ended();
    void ScheduleDelivery();
    void Deliver();

    QProcess* mProcess = nullptr;
    WebHostChannel mChannel;
    int mLastView = 0;
    int mFirstView = 1;  // the running helper's first view
    EndCause mEndCause = EndCause::None;
    QQueue<Waiting> mWaiting;
    qsizetype mWaitingBytes = 0;
    QHash<int, int> mUnanswered;  // the running helper's scripts without results, by view
    bool mDeliveryScheduled = false;
    QTimer mWatch;
    QElapsedTimer mHeard;     // since the helper last sent anything
    QElapsedTimer mPingSent;  // since the ping that waits for its answer went
    bool mPingWaiting = false;
};
