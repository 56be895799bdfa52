#include "app/webhost.h"

#include "boardtext/webemulator.h"
#include "services/besideapplication.h"
#include "services/messageservice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonValue>

#include <unistd.h>

namespace {

QString gProgram;
std::chrono::milliseconds gSilenceLimit = std::chrono::seconds(30);

QString HelperProgram()
{
    return gProgram.isEmpty() ? BesideApplication::HelperFile(QStringLiteral("halvick_webhost")) : gProgram;
}

QString Tr(const char* text) { return QCoreApplication::translate("WebHost", text); }

// The helper's answer to a ping, which is about no view.
bool IsAliveAnswer(const QJsonObject& message)
{
    return message.value(QStringLiteral("is")).toString() == QLatin1String("alive");
}

} // namespace

WebHost& WebHost::instance()
{
    static WebHost* host = new WebHost(QCoreApplication::instance());
    return *host;
}

void WebHost::SetProgram(const QString& path) { gProgram = path; }

void WebHost::SetSilenceLimit(std::chrono::milliseconds limit) { gSilenceLimit = limit; }

WebHost::WebHost(QObject* parent) : QObject(parent)
{
    connect(&mWatch, &QTimer::timeout, this, &WebHost::Watch);
}

WebHost::~WebHost()
{
    if (!mProcess)
        return;
    // Closing its input is the helper's sign to end; it gets a moment.
    disconnect(mProcess, nullptr, this, nullptr);
    mProcess->closeWriteChannel();
    if (!mProcess->waitForFinished(3000))
        mProcess->kill();
    mProcess->waitForFinished(3000);
}

int WebHost::OpenView()
{
    if (!isRunning() && !Start())
        return 0;
    return ++mLastView;
}

void WebHost::Send(int view, QJsonObject message)
{
    if (!isRunning())
        return;
    CountScripts(view, message);
    message.insert(QStringLiteral("view"), view);
    mProcess->write(WebHostChannel::Frame(message));
    if (mProcess->bytesToWrite() > kMaxUnreadBytes)
        EndHelper(EndCause::StoppedReading);
}

void WebHost::CountScripts(int view, const QJsonObject& message)
{
    if (message.value(QStringLiteral("do")).toString() == QLatin1String("script")) {
        if (++mUnanswered[view] > kMaxUnansweredScripts)
            EndHelper(EndCause::UnansweredScripts);
    } else if (message.value(QStringLiteral("do")).toString() == QLatin1String("close")) {
        // A closed view's results may never come.
        mUnanswered.remove(view);
    } else if (message.value(QStringLiteral("is")).toString() == QLatin1String("result")) {
        const auto count = mUnanswered.find(view);
        if (count != mUnanswered.end() && --*count == 0)
            mUnanswered.erase(count);
    }
}

bool WebHost::Start()
{
    const QString program = HelperProgram();
    if (!QFileInfo(program).isExecutable()) {
        AppModule::Message(Tr("Web pages cannot be shown."),
                           Tr("The program that shows them, %1, was not found.").arg(program));
        return false;
    }
    auto* process = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The engine refuses to start as root with its sandbox on, and ends its
    // whole process; running as root (as in many containers) the helper's
    // engine alone goes without it. The program itself never loads the engine.
    if (geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(program, {});
    if (!process->waitForStarted()) {
        delete process;
        AppModule::Message(Tr("Web pages cannot be shown."),
                           Tr("The program that shows them, %1, could not be started.").arg(program));
        return false;
    }
    mProcess = process;
    mChannel = WebHostChannel();
    mEndCause = EndCause::None;
    mFirstView = mLastView + 1;
    mUnanswered.clear();
    connect(mProcess, &QProcess::readyReadStandardOutput, this, &WebHost::ReadMessages);
    connect(mProcess, &QProcess::finished, this, &WebHost::Ended);
    // A helper that no longer reads may linger, and would be found out only
    // when it answers no ping.
    connect(mProcess, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::WriteError)
            return;
        // A helper that has died fails the write too; its end, noticed by
        // then, is told as it is.
        QMetaObject::invokeMethod(
            this,
            [this, process] {
                if (mProcess == process)
                    EndHelper(EndCause::StoppedReading);
            },
            Qt::QueuedConnection);
    });
    mHeard.start();
    mPingWaiting = false;
    mWatch.start(std::max(gSilenceLimit / 2, std::chrono::milliseconds(1)));
    // The sites the emulator pages may show, as the program knows them.
    QJsonObject start{{QStringLiteral("do"), QStringLiteral("start")},
                      {QStringLiteral("makerBase"), IJPKModule::RAVarBaseURL(0)},
                      {QStringLiteral("publicBase"), IJPKModule::RAVarBaseURL(1)}};
    mProcess->write(WebHostChannel::Frame(start));
    return true;
}

void WebHost::ReadMessages()
{
    const QByteArray bytes = mProcess->readAllStandardOutput();
    // Nothing is taken from a helper being ended.
    if (bytes.isEmpty() || mEndCause != EndCause::None)
        return;
    mHeard.start();
    mChannel.Feed(bytes);
    const qsizetype messageBytes = mChannel.messageBytes();
    for (QJsonObject& message : mChannel.TakeMessages()) {
        if (IsAliveAnswer(message)) {
            mPingWaiting = false;
            continue;
        }
        CountScripts(message.value(QStringLiteral("view")).toInt(), message);
        mWaiting.enqueue({std::move(message)});
    }
    if (!mWaiting.isEmpty()) {
        mWaiting.last().bytes += messageBytes;
        mWaitingBytes += messageBytes;
    }
    if (mChannel.isBroken())
        EndHelper(EndCause::NotAMessage);
    else if (mWaiting.size() > kMaxWaitingMessages || mWaitingBytes > kMaxWaitingBytes)
        EndHelper(EndCause::TooManyMessages);
    ScheduleDelivery();
}

void WebHost::Watch()
{
    if (!isRunning())
        return;
    if (!mPingWaiting) {
        mPingWaiting = true;
        mPingSent.start();
        mProcess->write(WebHostChannel::Frame({{QStringLiteral("do"), QStringLiteral("ping")}}));
        return;
    }
    const auto limit = gSilenceLimit.count();
    if (mPingSent.elapsed() < limit || mHeard.elapsed() < limit)
        return;
    // The program itself may have been too busy to read: what waits counts.
    mProcess->waitForReadyRead(0);
    if (!isRunning() || mHeard.elapsed() < limit)
        return;
    EndHelper(EndCause::NoAnswer);
}

void WebHost::EndHelper(EndCause cause)
{
    // Once the process is gone, its number may be another's.
    if (!isRunning())
        return;
    if (mEndCause == EndCause::None)
        mEndCause = cause;
    mProcess->kill();
}

void WebHost::Ended()
{
    if (!mProcess)
        return;
    mWatch.stop();
    QString what;
    switch (mEndCause) {
    case EndCause::NotAMessage:
        what = Tr("The program that shows them sent something that is no message, and was ended.");
        break;
    case EndCause::TooManyMessages:
        what = Tr("The program that shows them sent messages faster than they could be taken in, and was ended.");
        break;
    case EndCause::StoppedReading:
        what = Tr("The program that shows them stopped reading what it was sent, and was ended.");
        break;
    case EndCause::UnansweredScripts:
        what = Tr("The program that shows them left too many scripts unanswered, and was ended.");
        break;
    case EndCause::NoAnswer:
        what = Tr("The program that shows them stopped answering, and was ended.");
        break;
    case EndCause::None:
        what = mChannel.hasPartLine() ? Tr("The program that shows them ended in the middle of a message.")
                                      : Tr("The program that shows them ended unexpectedly.");
        break;
    }
    // This runs inside the process's own signal, which runs no receiver of
    // ours: the process can go once control is back in the event loop.
    disconnect(mProcess, nullptr, this, nullptr);
    std::exchange(mProcess, nullptr)->deleteLater();
    mWaiting.enqueue({{}, true, Tr("%1 Nothing else is lost: a new one shows the windows' pages again, at once or when they are next used.").arg(what)});
    ScheduleDelivery();
}

void WebHost::ScheduleDelivery()
{
    if (mDeliveryScheduled || mWaiting.isEmpty())
        return;
    mDeliveryScheduled = true;
    QMetaObject::invokeMethod(this, &WebHost::Deliver, Qt::QueuedConnection);
}

void WebHost::Deliver()
{
    mDeliveryScheduled = false;
    if (mWaiting.isEmpty())
        return;
    // One at a time, each taken before it is handed on and the next one
    // called for first: a receiver's own event loop (a message box) goes on
    // with the next, in order.
    const Waiting next = mWaiting.dequeue();
    mWaitingBytes -= next.bytes;
    ScheduleDelivery();
    if (!next.isEnd) {
        emit Received(next.message.value(QStringLiteral("view")).toInt(), next.message);
        return;
    }
    emit Stopped();
    AppModule::Message(Tr("The web pages stopped."), next.why);
}
