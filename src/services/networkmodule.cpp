#include "services/networkmodule.h"

#include "services/besideapplication.h"
#include "services/messageservice.h"

#include <QCoreApplication>

#include <QPluginLoader>

namespace NetworkModule {
namespace {

const QString kFileName = QStringLiteral("libhalvick_network.so");

QString& PathOverride()
{
    static QString path;
    return path;
}

QString ModulePath()
{
    return PathOverride().isEmpty() ? BesideApplication::HelperFile(kFileName) : PathOverride();
}

} // namespace

NetworkAccess* Access()
{
    // Loaded once and kept: replies and sockets of the module may live until the end.
    static QString failure;
    static NetworkAccess* access = [] {
        const QString path = ModulePath();
        QPluginLoader loader(path);
        NetworkAccess* loaded = qobject_cast<NetworkAccess*>(loader.instance());
        if (!loaded)
            failure = path + QStringLiteral(": ") + loader.errorString();
        return loaded;
    }();
    // Told once, after the load: while the message is up the event loop runs,
    // and a use of the network it brings finds the load over.
    static bool told = false;
    if (!access && !told) {
        told = true;
        AppModule::Message(QCoreApplication::translate("NetworkModule", "The network cannot be used."), failure);
    }
    return access;
}

void SetPath(const QString& path) { PathOverride() = path; }

} // namespace NetworkModule
