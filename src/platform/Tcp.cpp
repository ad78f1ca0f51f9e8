/*
 * Runs one TCP connection over a QTcpSocket made afresh for each dial. A connect sets one time-out
 * and dials; a failed dial is repeated after a pause until one succeeds or the time is up. Qt's
 * queued signals drive the state, and setState() keeps the shared traffic counts in step with it.
 * Timers hang on m_attempt and signals on m_line, so a redial can replace the socket and leave the
 * time-out running.
 */
#include "platform/Tcp.h"

#include <QDeadlineTimer>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace quorvel {
namespace {

constexpr Millis redialPause = 500ms;
constexpr Millis flushLimit = 1s;

} // namespace

TcpSocket::TcpSocket(Clock& clock, TcpTraffic& traffic) : m_clock(clock), m_traffic(traffic) {}

TcpSocket::~TcpSocket()
{
    close();
}

void TcpSocket::connect(const QString& host, quint16 port, Millis timeOut)
{
    close();
    m_host = host;
    m_port = port;
    // Set once for the whole connect, not for each dial: with 1.8 s and refusals that come at
    // once, the dials fall at about 0, 0.5, 1 and 1.5 s.
    m_clock.after(m_attempt, timeOut, [this] {
        close();
        connectFailed.notify();
    });
    dial();
}

void TcpSocket::disconnect()
{
    if (m_state == State::Idle)
        return;
    // Chosen before close(), which sets the state to Idle and would make a lost connection look
    // like a failed connect.
    const Signal<>& event = isConnected() ? closed : connectFailed;
    close();
    m_clock.after(m_attempt, 0ms, [&event] { event.notify(); });
}

void TcpSocket::close()
{
    m_attempt.renew();
    dropSocket();
    setState(State::Idle);
}

void TcpSocket::send(const QByteArray& bytes)
{
    if (!isConnected())
        return;
    m_traffic.bytesSent += bytes.size();
    m_socket->write(bytes);
    m_socket->flush();
}

void TcpSocket::flush()
{
    const QDeadlineTimer deadline(flushLimit);
    while (isConnected() && m_socket->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_socket->waitForBytesWritten(deadline.remainingTime()))
            return;
    }
}

void TcpSocket::readMore()
{
    m_held = false;
    readSoon();
}

void TcpSocket::dial()
{
    m_socket = std::make_unique<QTcpSocket>();
    m_socket->setProxy(QNetworkProxy::NoProxy);
    // Qt stops taking bytes from the system when its buffer is full, which holds the sender back.
    m_socket->setReadBufferSize(readLimit);
    // Queued, because Qt reports some outcomes from inside the call that caused them.
    const auto on = [this](auto signal, void (TcpSocket::*handler)()) {
        const Callback guarded = Owner(m_line).guard([this, handler] { (this->*handler)(); });
        QObject::connect(
            m_socket.get(), signal, m_socket.get(), [guarded] { guarded(); }, Qt::QueuedConnection);
    };
    on(&QTcpSocket::connected, &TcpSocket::onConnected);
    on(&QTcpSocket::readyRead, &TcpSocket::onReadable);
    on(&QTcpSocket::errorOccurred, &TcpSocket::onTrouble);
    on(&QTcpSocket::disconnected, &TcpSocket::onTrouble);
    setState(State::Dialling);
    m_socket->connectToHost(m_host, m_port);
}

void TcpSocket::onConnected()
{
    // Ends the time-out, which would otherwise close the connection just made.
    m_attempt.renew();
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    setState(State::Connected);
    connected.notify();
}

void TcpSocket::onReadable()
{
    if (m_held || !m_socket || m_socket->bytesAvailable() == 0)
        return;
    const QByteArray bytes = m_socket->read(readLimit);
    m_traffic.bytesReceived += bytes.size();
    // Qt tells of new bytes only, not of those left in its buffer.
    if (m_socket->bytesAvailable() > 0)
        readSoon();
    // Told last, since a listener may destroy the socket: no member is used after it.
    received.notify(bytes);
}

void TcpSocket::readSoon()
{
    if (!m_socket || std::exchange(m_readPosted, true))
        return;
    // Through Qt's event loop, not the Clock, so that frames, timers and input have their turn first.
    QMetaObject::invokeMethod(m_socket.get(), Owner(m_line).guard([this] {
        m_readPosted = false;
        onReadable();
    }),
                              Qt::QueuedConnection);
}

void TcpSocket::onTrouble()
{
    // One broken connection can raise both signals; close() renews m_line, so the second is not
    // handled again.
    if (isConnected()) {
        close();
        closed.notify();
        return;
    }
    // Not close(), which would renew m_attempt and so end the time-out.
    dropSocket();
    setState(State::Waiting);
    m_clock.after(m_attempt, redialPause, [this] { dial(); });
}

void TcpSocket::dropSocket()
{
    m_line.renew();
    m_held = m_readPosted = false;
    if (!m_socket)
        return;
    // abort() discards what Qt has yet to write, so the system is first given what it takes
    // without blocking.
    m_socket->flush();
    m_socket->abort();
    m_socket.reset();
}

void TcpSocket::setState(State state)
{
    // Each comparison counts as 0 or 1: Dialling to Connected takes one from dialling and adds one
    // to open, and setting the same state again changes nothing.
    m_traffic.dialling += (state == State::Dialling) - (m_state == State::Dialling);
    m_traffic.open += (state == State::Connected) - (m_state == State::Connected);
    m_state = state;
}

} // namespace quorvel
