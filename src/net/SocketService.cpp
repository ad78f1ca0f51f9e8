/*
 * Turns the socket's bytes into whole packets and delivers them in order, in short turns that let
 * the event loop run between them. Bytes pass the parser into a queue, and each packet leaves it
 * through the joiner for the delivered signal. Connect, disconnect and close renew m_stream and
 * empty the queue, which ends the deliveries of the former stream.
 */
#include "net/SocketService.h"

#include <QDebug>
#include <QElapsedTimer>

namespace quorvel {

SocketService::SocketService(Clock& clock, TcpTraffic& traffic) : m_socket(clock, traffic)
{
    m_socket.connected.listen(this, [this] {
        m_waiting.clear();
        m_waitingBytes = 0;
        // A packet cut off by the former connection's end must not be joined to the first bytes of
        // this one.
        m_parser.reset();
        m_joiner.reset();
        m_traffic = {};
    });
    m_socket.received.listen(this, [this](const QByteArray& bytes) { receive(bytes); });
}

void SocketService::connect(const QString& host, quint16 port)
{
    m_stream.renew();
    m_waiting.clear();
    m_waitingBytes = 0;
    m_socket.connect(host, port, connectTimeOut);
}

void SocketService::disconnect()
{
    m_stream.renew();
    m_waiting.clear();
    m_waitingBytes = 0;
    m_socket.disconnect();
}

void SocketService::close()
{
    m_stream.renew();
    m_waiting.clear();
    m_waitingBytes = 0;
    m_socket.close();
}

bool SocketService::send(const Packet& packet)
{
    const auto bytes = packet.writeEnd();
    if (!bytes) {
        qInfo() << "Refused to send" << packet.readPb().size() << "bytes on" << packet.cmd().key();
        return false;
    }
    m_traffic.sent += bytes->size();
    m_socket.send(*bytes);
    return true;
}

std::optional<Traffic> SocketService::traffic() const
{
    return isConnected() ? std::optional(m_traffic) : std::nullopt;
}

void SocketService::receive(const QByteArray& bytes)
{
    auto packets = m_parser.read(bytes).packets;
    m_waiting.insert(m_waiting.end(), std::make_move_iterator(packets.begin()), std::make_move_iterator(packets.end()));
    m_waitingBytes += bytes.size();
    // Held until deliverSome has emptied the queue, so that slow handlers do not let it grow
    // without limit.
    m_socket.holdReading();
    deliverSome();
}

void SocketService::deliverSome()
{
    const Owner stream = m_stream;
    QElapsedTimer turn;
    turn.start();
    while (!m_waiting.empty()) {
        // Checked only between packets: a slow handler is not interrupted, and the rest waits for
        // the next turn.
        if (turn.elapsed() >= turnOfHandlers.count())
            return deliverSoon();
        Packet packet = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (const auto whole = m_joiner.take(std::move(packet)))
            delivered.notify(*whole);
        // A listener closed or reopened the socket, which dropped the rest.
        if (!stream.alive())
            return;
    }
    m_traffic.received += std::exchange(m_waitingBytes, 0);
    m_socket.readMore();
}

void SocketService::deliverSoon()
{
    // The guard drops this queued turn if the stream has been renewed before it runs.
    QMetaObject::invokeMethod(&m_turns, Owner(m_stream).guard([this] { deliverSome(); }), Qt::QueuedConnection);
}

} // namespace quorvel
