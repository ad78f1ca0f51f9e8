// The network of the page program's web engine: where the engine's own connections may go, beside the requests that
// the request guard sees. A page's peer-to-peer connections (their relays, their address probes and the peers they
// name) are no requests, so no guard sees them: the engine is started so that they can go only through a proxy, and
// its proxy is one of this program that takes nothing anywhere. The allowed origins alone are reached directly.
#pragma once

#include "platform/Deployment.h"

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

namespace quorvel {

// A proxy on this machine that ends every connection as it comes.
class Nowhere final : public QTcpServer {
public:
    Nowhere()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* connection = nextPendingConnection()) {
                connection->abort();
                connection->deleteLater();
            }
        });
    }
};

// The engine's switches for that: every connection that is not to an allowed origin goes to the proxy, those of this
// machine too (which otherwise would go direct), and peer-to-peer traffic never goes beside a proxy.
inline QByteArray engineNetworkFlags(const PageOrigins& origins, quint16 proxyPort)
{
    QByteArray direct = "<-loopback>";
    for (const QString& origin : origins.list())
        // "host:port", for every scheme: a page's socket to its own origin goes as its requests do.
        direct += ';' + origin.section("://", 1).toUtf8();
    return " --force-webrtc-ip-handling-policy=disable_non_proxied_udp --proxy-server=http://127.0.0.1:" +
           QByteArray::number(proxyPort) + " --proxy-bypass-list=" + direct;
}

} // namespace quorvel
