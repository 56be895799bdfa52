#pragma once
// What the program asks of the network: a datagram sender for the UDP
// mirror, web requests for the MixJuice simulator and the machine's hardware
// address. Loading Qt's network library (and the Kerberos and proxy
// libraries it brings) made every start several milliseconds slower, though
// most sessions never use it; so it lives in a module of the program's own
// that NetworkModule loads the first time something asks. Header only: the
// module uses nothing else of the program.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// A datagram socket aimed at one peer; closed when dropped.
class DatagramSender {
public:
    virtual ~DatagramSender() = default;
    virtual void Send(const QByteArray& datagram) = 0;
};

struct WebRequest {
    QUrl url;
    QByteArray userAgent;
    int timeoutMs = 0;       // a silence this long ends the request; 0: none
    QString proxyAddress;    // empty: a direct connection
    quint16 proxyPort = 0;
    bool post = false;
    QByteArray contentType;  // of a post
    QByteArray body;         // of a post
};

enum class WebOutcome {
    Answered,  // the whole answer came
    TimedOut,  // silent for timeoutMs, or aborted
    Failed,    // any other error
};

// A request under way. Dropping it ends the request without another call.
class WebExchange {
public:
    using Received = std::function<void(const QByteArray& bytes)>;
    // Called once, from the event loop, so the owner may drop the exchange there.
    using Ended = std::function<void(WebOutcome outcome)>;

    virtual ~WebExchange() = default;
    // Ends the request; Ended still comes (TimedOut).
    virtual void Abort() = 0;
};

class NetworkAccess {
public:
    virtual ~NetworkAccess() = default;

    // Bound to localPort on every IPv4 address and aimed at
    // remoteAddress:remotePort, multicast with hopLimit and without loopback;
    // null when the address is none or the port cannot be bound.
    virtual std::unique_ptr<DatagramSender> OpenDatagramSender(quint16 localPort, const QString& remoteAddress,
                                                               quint16 remotePort, int hopLimit) = 0;
    // Starts request (redirects followed only where no less safe, Qt's
    // certificate checks kept); received gets the answer as it comes.
    virtual std::unique_ptr<WebExchange> Start(const WebRequest& request, WebExchange::Received received,
                                               WebExchange::Ended ended) = 0;
    // The MAC address of the first network interface that has one, not the
    // loopback; empty when there is none.
    virtual QString MacAddress() = 0;
};

#define HalvickNetworkAccess_iid "org.halvick.NetworkAccess/1"
Q_DECLARE_INTERFACE(NetworkAccess, HalvickNetworkAccess_iid)
