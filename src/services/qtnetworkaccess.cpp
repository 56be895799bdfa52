// The network module: NetworkAccess over Qt's network library, built as a
// plugin of its own that the program loads on first use (networkmodule.cpp).

#include "services/networkaccess.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUdpSocket>

namespace {

// Holds one bound socket and names the peer with each datagram, so the socket is never connected.
// Open has to succeed before Send is used.
class QtDatagramSender final : public DatagramSender {
public:
    QtDatagramSender(const QHostAddress& remote, quint16 remotePort) : mRemote(remote), mRemotePort(remotePort) {}

    bool Open(quint16 localPort, int hopLimit)
    {
        if (!mSocket.bind(QHostAddress::AnyIPv4, localPort))
            return false;
        // Set after bind, since until then there is no underlying socket to take the options.
        mSocket.setSocketOption(QAbstractSocket::MulticastTtlOption, hopLimit);
        mSocket.setSocketOption(QAbstractSocket::MulticastLoopbackOption, 0);
        return true;
    }

    // Does not report whether the datagram went out.
    void Send(const QByteArray& datagram) override { mSocket.writeDatagram(datagram, mRemote, mRemotePort); }

private:
    QUdpSocket mSocket;
    QHostAddress mRemote;
    quint16 mRemotePort;
};

// An HTTP error status is an error to Qt as well: a 404 arrives as ContentNotFoundError and
// becomes Failed.
WebOutcome OutcomeOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return WebOutcome::Answered;
    // The transfer timeout aborts the reply, which reports a cancellation.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return WebOutcome::TimedOut;
    default:
        return WebOutcome::Failed;
    }
}

// Ties a reply to its owner's callbacks. The owner may drop the exchange at any moment, even
// inside a callback, so the connections hang on mGuard and the reply is deleted later.
class QtWebExchange final : public WebExchange {
public:
    QtWebExchange(QNetworkReply* reply, Received received, Ended ended) : mReply(reply)
    {
        // Every call back goes through mGuard, which dies with the exchange.
        QObject::connect(reply, &QNetworkReply::readyRead, &mGuard, [reply, received] {
            const QByteArray bytes = reply->readAll();
            if (!bytes.isEmpty())
                received(bytes);
        });
        QObject::connect(reply, &QNetworkReply::finished, &mGuard, [this, reply, received, ended] {
            // Bytes not yet delivered go out first, so the owner has the whole answer before ended
            // is called.
            const QByteArray rest = reply->readAll();
            if (!rest.isEmpty())
                received(rest);
            // Read now, because the reply may be gone by the time the queued call runs.
            const WebOutcome outcome = OutcomeOf(reply->error());
            // From the event loop: the request may have ended inside Abort(),
            // called by the owner, who may drop the exchange when told.
            QMetaObject::invokeMethod(&mGuard, [ended, outcome] { ended(outcome); }, Qt::QueuedConnection);
        });
    }

    // A queued ended call still waiting is discarded together with mGuard, so the owner hears
    // nothing after dropping the exchange.
    ~QtWebExchange() override
    {
        if (!mReply)
            return;
        // Must come before abort(), which emits finished at once and would call back into an
        // exchange being destroyed.
        QObject::disconnect(mReply, nullptr, &mGuard, nullptr);
        mReply->abort();
        // Not deleted directly: this may run inside one of the reply's own signals, when the owner
        // drops the exchange from received.
        mReply->deleteLater();
    }

    void Abort() override
    {
        if (mReply)
            mReply->abort();
    }

private:
    // The reply belongs to the manager and can go first; the pointer then turns null, and Abort
    // and the destructor do nothing.
    QPointer<QNetworkReply> mReply;
    QObject mGuard;
};

// The plugin's root object. It has to be a QObject so that NetworkModule can find the interface
// with qobject_cast.
class QtNetworkAccess final : public QObject, public NetworkAccess {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID HalvickNetworkAccess_iid)
    Q_INTERFACES(NetworkAccess)

public:
    std::unique_ptr<DatagramSender> OpenDatagramSender(quint16 localPort, const QString& remoteAddress,
                                                       quint16 remotePort, int hopLimit) override
    {
        // Parses a literal address only and looks up no host name; other text gives a null
        // address.
        const QHostAddress remote(remoteAddress);
        if (remote.isNull() || remotePort == 0)
            return nullptr;
        auto sender = std::make_unique<QtDatagramSender>(remote, remotePort);
        if (!sender->Open(localPort, hopLimit))
            return nullptr;
        return sender;
    }

    std::unique_ptr<WebExchange> Start(const WebRequest& request, WebExchange::Received received,
                                       WebExchange::Ended ended) override
    {
        QNetworkAccessManager& network = Manager();
        // Set for each request, since the manager is shared and still has the proxy of the one
        // before. NoProxy is named outright so that no application-wide proxy steps in.
        if (request.proxyAddress.isEmpty())
            network.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        else
            network.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, request.proxyAddress, request.proxyPort));
        QNetworkRequest asked(request.url);
        asked.setHeader(QNetworkRequest::UserAgentHeader, request.userAgent);
        asked.setTransferTimeout(request.timeoutMs);
        QNetworkReply* reply = nullptr;
        if (request.post) {
            asked.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
            reply = network.post(asked, request.body);
        } else {
            reply = network.get(asked);
        }
        // The callbacks are connected before control returns to the event loop, so no part of the
        // answer is missed.
        return std::make_unique<QtWebExchange>(reply, std::move(received), std::move(ended));
    }

    QString MacAddress() override
    {
        for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
            if (interface.flags().testFlag(QNetworkInterface::IsLoopBack))
                continue;
            const QString address = interface.hardwareAddress();
            // An all-zero address counts as none, and the search goes on to the next interface.
            if (!address.isEmpty() && address != QLatin1String("00:00:00:00:00:00"))
                return address;
        }
        return {};
    }

private:
    // Made on first use and owned by the application, so that it and its
    // replies go before the application does.
    QNetworkAccessManager& Manager()
    {
        if (!mManager) {
            // As its parent, the application deletes the manager, and the manager its replies.
            mManager = new QNetworkAccessManager(QCoreApplication::instance());
            mManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
        }
        return *mManager;
    }

    // Turns null once the application has deleted the manager, so no stale pointer stays behind.
    QPointer<QNetworkAccessManager> mManager;
};

} // namespace

#include "qtnetworkaccess.moc"
