// A TCP socket that speaks in whole packets: it owns the stream parser and the joins of multi-part messages.
#pragma once

#include "platform/Tcp.h"
#include "wire/PacketParser.h"
#include "wire/Pieces.h"
#include "wire/Traffic.h"

namespace quorvel {

class SocketService : public Lifetime {
public:
    static constexpr Millis connectTimeOut = 10s;

    SocketService(Clock& clock, TcpTraffic& traffic);

    // Drops the present connection, if any, without events.
    void connect(const QString& host, quint16 port);
    // With events, and without.
    void disconnect();
    void close();
    bool isConnected() const { return m_socket.isConnected(); }

    // False for a packet that cannot be framed.
    bool send(const Packet& packet);
    void flush() { m_socket.flush(); }
    // Of the present connection.
    std::optional<Traffic> traffic() const;

    Signal<>& connected() { return m_socket.connected; }
    Signal<>& closed() { return m_socket.closed; }
    Signal<>& connectFailed() { return m_socket.connectFailed; }
    // A listener may close or reopen the socket: the packets that came with this one are then dropped.
    Signal<const Packet&> delivered;

private:
    void receive(const QByteArray& bytes);

    TcpSocket m_socket;
    PacketParser m_parser;
    PieceJoiner m_joiner;
    Traffic m_traffic;
    Lifetime m_stream;
};

} // namespace quorvel
