#include "Relay.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace quorvel::outside {
namespace {

// Enough of what came before a chunk to find a report's order that the chunk cuts in two.
constexpr qsizetype keptTail = 256;

} // namespace

struct Relay::Link {
    QPointer<QTcpSocket> client;
    QPointer<QTcpSocket> upstream;
    QByteArray tail;
    bool holding = false;
    bool late = false;
};

Relay::Relay(quint16 upstreamPort, std::chrono::milliseconds lateBy) : m_upstreamPort(upstreamPort), m_lateBy(lateBy)
{
    m_listener.listen(QHostAddress::LocalHost);
    QObject::connect(&m_listener, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = m_listener.nextPendingConnection())
            link(client);
    });
}

QString Relay::base() const
{
    return "http://127.0.0.1:" + QString::number(m_listener.serverPort());
}

int Relay::met(Way way) const
{
    const auto found = m_met.find(way);
    return found == m_met.end() ? 0 : found->second;
}

std::optional<Relay::Way> Relay::wayFor(const QByteArray& before, const QByteArray& chunk)
{
    const QByteArray seen = before + chunk;
    for (auto at = m_ways.begin(); at != m_ways.end(); ++at) {
        // The desk's report names the order before its sign. One found in what came before was met then.
        const QByteArray marker = "order=" + at->first.toUtf8() + '&';
        if (!seen.contains(marker) || before.contains(marker))
            continue;
        const Way way = at->second;
        ++m_met[way];
        if (way != Way::Hold)
            m_ways.erase(at);
        return way;
    }
    return std::nullopt;
}

void Relay::link(QTcpSocket* client)
{
    auto link = std::make_shared<Link>();
    link->client = client;
    link->upstream = new QTcpSocket(client);
    link->upstream->connectToHost(QHostAddress::LocalHost, m_upstreamPort);
    QObject::connect(client, &QTcpSocket::readyRead, client, [this, link] {
        const QByteArray chunk = link->client->readAll();
        if (link->holding)
            return;
        const std::optional<Way> way = wayFor(link->tail, chunk);
        link->tail = (link->tail + chunk).right(keptTail);
        if (way == Way::Hold) {
            link->holding = true;
            return;
        }
        if (way == Way::Drop) {
            link->upstream->abort();
            link->client->abort();
            return;
        }
        link->late = link->late || way == Way::Late;
        link->upstream->write(chunk);
    });
    QObject::connect(link->upstream, &QTcpSocket::readyRead, client, [this, link] {
        const QByteArray answer = link->upstream->readAll();
        if (!link->late) {
            link->client->write(answer);
            return;
        }
        QTimer::singleShot(m_lateBy, link->client, [link, answer] {
            if (link->client)
                link->client->write(answer);
        });
    });
    QObject::connect(link->upstream, &QTcpSocket::disconnected, client, [this, link] {
        QTimer::singleShot(link->late ? m_lateBy + std::chrono::milliseconds(100) : std::chrono::milliseconds(0),
                           link->client, [link] {
                               if (link->client)
                                   link->client->disconnectFromHost();
                           });
    });
    QObject::connect(client, &QTcpSocket::disconnected, client, [link] {
        if (link->upstream)
            link->upstream->disconnectFromHost();
        link->client->deleteLater();
    });
}

} // namespace quorvel::outside
