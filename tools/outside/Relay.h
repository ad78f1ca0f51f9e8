// A relay in front of the web API that treats chosen payment reports as a hostile network would: it holds one for
// ever and passes none of it on, drops the connection under another, or passes one on and holds back its answer
// until the game has given up on it. Everything else passes as it came.
#pragma once

#include <QTcpServer>

#include <chrono>
#include <map>
#include <optional>

namespace quorvel::outside {

class Relay {
public:
    enum class Way { Hold, Drop, Late };

    Relay(quint16 upstreamPort, std::chrono::milliseconds lateBy);

    // "http://127.0.0.1:40125"
    QString base() const;
    // Every report of the order is held; only the first is dropped or answered late.
    void treat(const QString& order, Way way) { m_ways[order] = way; }
    // How often each way was met.
    int met(Way way) const;

private:
    struct Link;
    void link(QTcpSocket* client);
    // What a report that this chunk completes asks of the relay, if anything.
    std::optional<Way> wayFor(const QByteArray& before, const QByteArray& chunk);

    quint16 m_upstreamPort;
    std::chrono::milliseconds m_lateBy;
    QTcpServer m_listener;
    std::map<QString, Way> m_ways;
    std::map<Way, int> m_met;
};

} // namespace quorvel::outside
