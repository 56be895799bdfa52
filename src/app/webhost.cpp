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

QString HelperProgram()
{
    return gProgram.isEmpty() ? BesideApplication::HelperFile(QStringLiteral("halvick_webhost")) : gProgram;
}

QString Tr(const char* text) { return QCoreApplication::translate("WebHost", text); }

} // namespace

WebHost& WebHost::instance()
{
    static WebHost* host = new WebHost(QCoreApplication::instance());
    return *host;
}

void WebHost::SetProgram(const QString& path) { gProgram = path; }

WebHost::WebHost(QObject* parent) : QObject(parent) {}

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
    message.insert(QStringLiteral("view"), view);
    mProcess->write(WebHostChannel::Frame(message));
}

bool WebHost::Start()
{
    const QString program = HelperProgram();
    if (!QFileInfo(program).isExecutable()) {
        AppModule::Message(Tr("Web pages cannot be shown."),
                           Tr("The program that shows them, %1, was not found.").arg(program));
        return false;
    }
    mChannel = WebHostChannel();
    mProcess = new QProcess(this);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The engine refuses to start as root with its sandbox on, and ends its
    // whole process; running as root (as in many containers) the helper's
    // engine alone goes without it. The program itself never loads the engine.
    if (geteuid() == 0)
        environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    mProcess->setProcessEnvironment(environment);
    mProcess->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(mProcess, &QProcess::readyReadStandardOutput, this, &WebHost::ReadMessages);
    connect(mProcess, &QProcess::finished, this, &WebHost::Ended);
    connect(mProcess, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Ended();
    });
    mProcess->start(program, {});
    if (!mProcess->waitForStarted()) {
        AppModule::Message(Tr("Web pages cannot be shown."),
                           Tr("The program that shows them, %1, could not be started.").arg(program));
        return false;
    }
    // The sites the emulator pages may show, as the program knows them.
    QJsonObject start{{QStringLiteral("do"), QStringLiteral("start")},
                      {QStringLiteral("makerBase"), IJPKModule::RAVarBaseURL(0)},
                      {QStringLiteral("publicBase"), IJPKModule::RAVarBaseURL(1)}};
    mProcess->write(WebHostChannel::Frame(start));
    return true;
}

void WebHost::ReadMessages()
{
    mChannel.Feed(mProcess->readAllStandardOutput());
    for (const QJsonObject& message : mChannel.TakeMessages())
        emit Received(message.value(QStringLiteral("view")).toInt(), message);
    if (mChannel.isBroken())
        mProcess->kill();
}

void WebHost::Ended()
{
    if (!mProcess)
        return;
    const bool crashed = mProcess->exitStatus() == QProcess::CrashExit || mProcess->exitCode() != 0;
    std::exchange(mProcess, nullptr)->deleteLater();
    emit Stopped();
    if (crashed)
        AppModule::Message(Tr("The web pages stopped."),
                           Tr("The program that shows them ended unexpectedly. Nothing else is lost; "
                              "a page opened again starts it afresh."));
}
