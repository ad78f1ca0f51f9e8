// A non-blocking TCP client whose connect time-out runs on the Clock.
#pragma once

#include "base/Clock.h"
#include "base/Signal.h"

#include <QByteArray>
#include <QString>

class QTcpSocket;

namespace quorvel {

// What all the sockets of a device have done so far: enough to tell when the network has come to rest.
struct TcpTraffic {
    int dialling = 0; // Connects that the system has neither accepted nor refused yet.
    int open = 0;
    qint64 bytesSent = 0;
    qint64 bytesReceived = 0;

    bool operator==(const TcpTraffic&) const = default;
};

// No event comes from inside a call. A listener may close, reconnect or destroy the socket.
class TcpSocket {
public:
    TcpSocket(Clock& clock, TcpTraffic& traffic);
    ~TcpSocket();

    // Drops what the socket had, without events. A refused connect is dialled again until the time is up, so a
    // failure always takes the whole time-out. The socket never reconnects of its own.
    void connect(const QString& host, quint16 port, Millis timeOut);
    // With events: `closed` follows for a connection, `connectFailed` for an attempt that was still running.
    void disconnect();
    // Without events. What was sent before still goes out.
    void close();

    bool isConnected() const { return m_state == State::Connected; }

    // Dropped when not connected.
    void send(const QByteArray& bytes);
    // Blocks, for a second at most, until the system has taken all that was sent. For the moment before an exit.
    void flush();

    // At most this much comes with one `received`; the rest waits in the system, and the sender is held back, until
    // the listener asks for more. So a flood costs the memory of one read and never holds up the event loop.
    static constexpr qint64 readLimit = 64 << 10;
    // Nothing more is received until `readMore`.
    void holdReading() { m_held = true; }
    // What waits is received soon after, never from inside this call.
    void readMore();

    Signal<> connected;
    Signal<const QByteArray&> received;
    Signal<> closed;
    Signal<> connectFailed;

private:
    enum class State { Idle, Dialling, Waiting, Connected };

    void dial();
    void onConnected();
    void onReadable();
    void readSoon();
    void onTrouble();
    void dropSocket();
    void setState(State state);

    Clock& m_clock;
    TcpTraffic& m_traffic;
    State m_state = State::Idle;
    QString m_host;
    quint16 m_port = 0;
    std::unique_ptr<QTcpSocket> m_socket;
    Lifetime m_attempt; // The timers of one connect, and an event that is still to be told.
    Lifetime m_line;    // The signals of one system socket.
    bool m_held = false;
    bool m_readPosted = false;
};

} // namespace quorvel
