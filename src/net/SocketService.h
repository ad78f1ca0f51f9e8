// A TCP socket that speaks in whole packets: it owns the stream parser and the joins of multi-part messages.
#pragma once

#include "platform/Tcp.h"
#include "wire/PacketParser.h"
#include "wire/Pieces.h"
#include "wire/Traffic.h"

#include <deque>

namespace quorvel {

// However many packets a read brings, handlers run for a few milliseconds at a time and the event loop has its turn
// between, so that frames, the heartbeat and input go on under a flood.
class SocketService : public Lifetime {
public:
    static constexpr Millis connectTimeOut = 10s;
    // Handlers run at least this long before the rest waits for the next turn, in real time.
    static constexpr Millis turnOfHandlers = 8ms;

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
    void deliverSome();
    void deliverSoon();

    TcpSocket m_socket;
    PacketParser m_parser;
    PieceJoiner m_joiner;
    Traffic m_traffic;
    Lifetime m_stream;
    // Of the last read, what its handlers have still to see. Its bytes count as received once they have.
    std::deque<Packet> m_waiting;
    qint64 m_waitingBytes = 0;
    QObject m_turns;
};

} // namespace quorvel
