#include "net/SocketService.h"

#include <QDebug>

namespace quorvel {

SocketService::SocketService(Clock& clock, TcpTraffic& traffic) : m_socket(clock, traffic)
{
    m_socket.connected.listen(this, [this] {
        m_parser.reset();
        m_joiner.reset();
        m_traffic = {};
    });
    m_socket.received.listen(this, [this](const QByteArray& bytes) { receive(bytes); });
}

void SocketService::connect(const QString& host, quint16 port)
{
    m_stream.renew();
    m_socket.connect(host, port, connectTimeOut);
}

void SocketService::disconnect()
{
    m_stream.renew();
    m_socket.disconnect();
}

void SocketService::close()
{
    m_stream.renew();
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
    m_traffic.received += bytes.size();
    const Owner stream = m_stream;
    for (Packet& packet : m_parser.read(bytes).packets) {
        if (!stream.alive())
            return;
        if (const auto whole = m_joiner.take(std::move(packet)))
            delivered.notify(*whole);
    }
}

} // namespace quorvel
