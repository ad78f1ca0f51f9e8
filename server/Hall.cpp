/*
 * Takes clients' bytes in and brings each packet to the code that answers it. Bytes enter through
 * `receive`, whose parser cuts them into packets. `dispatch` then records, ignores or queues a
 * packet, `handleInTurn` puts `aroundEach` around it for a signed-in player, and `handle` picks
 * who answers. `m_connections` holds the open connections, and a connection and its player point
 * at each other between `attach` and `detach`. `close` is the one way out and may be called twice,
 * since the second call finds the connection no longer open.
 */
#include "server/Hall.h"

#include "server/Table.h"
#include "wire/Commands.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

namespace quorvel::server {
namespace {

// Packets whose command has this main part go to the player's table, unless a script or a command
// handler takes them first.
constexpr quint16 gameServer = 102;
constexpr size_t recordLength = 2000;

// A socket bound to the loopback port and not listening, which refuses connects; -1 when the port is taken.
int reserve(quint16 port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    // As the listener has it, so that the connections it accepted, still closing, leave the port free to bind.
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

} // namespace

Hall::Hall() : m_listener(std::make_unique<QTcpServer>())
{
    // `accept` takes every pending connection in one go, so several arriving behind one signal are
    // not left waiting.
    QObject::connect(m_listener.get(), &QTcpServer::newConnection, [this] { accept(); });
    setListening(true);
    // An open command, so a heartbeat is answered before the sign-in too, though not on a silent
    // connection.
    onOpenCommand(CMD::HEART_MSG,
                  [](Connection& connection, const Packet&) { connection.send(Packet(CMD::SERVER_HEART_MSG)); });
}

Hall::~Hall()
{
    if (m_reserved >= 0)
        ::close(m_reserved);
    // The list is moved out first, since `close` erases from `m_connections` while this loop runs.
    // Detached before it is closed, a connection has no player left to report, so `dropped` stays
    // quiet during destruction.
    for (const auto& connection : std::exchange(m_connections, {})) {
        detach(*connection);
        close(*connection);
    }
}

void Hall::onCommand(Command cmd, CommandHandler handler)
{
    // The wrapper ignores the packet when nobody is signed in. The sender then gets no failure
    // reply, because `handle` has already found a handler.
    onOpenCommand(cmd, [handler = std::move(handler)](Connection& connection, const Packet& packet) {
        if (connection.player())
            handler(*connection.player(), packet);
    });
}

void Hall::broadcast(const Packet& packet)
{
    for (const auto& connection : m_connections) {
        if (connection->player())
            connection->send(packet);
    }
}

void Hall::announce(const QString& text)
{
    broadcast(hallBroadcast(HallEvent::Marquee, {{"ext", QJsonObject{{"msg", text}}}}));
}

void Hall::attach(Connection& connection, Player& player)
{
    connection.m_player = &player;
    player.connection = &connection;
}

void Hall::detach(Connection& connection)
{
    if (Player* player = std::exchange(connection.m_player, nullptr))
        player->connection = nullptr;
}

void Hall::close(Connection& connection)
{
    // Hanging up the line can lead back here through the socket's `disconnected`; the flag makes
    // that second call do nothing.
    if (!std::exchange(connection.m_open, false))
        return;
    // Read before `detach` clears it. `dropped` is notified last, when the player no longer has a
    // connection and the list no longer holds this one.
    Player* player = connection.player();
    connection.m_queued.clear();
    detach(connection);
    connection.m_line.close();
    std::erase_if(m_connections, [&](const auto& held) { return held.get() == &connection; });
    if (player)
        dropped.notify(*player);
}

std::shared_ptr<Connection> Hall::connect(Connection::Line line)
{
    return m_connections.emplace_back(std::make_shared<Connection>(std::move(line)));
}

void Hall::accept()
{
    while (QTcpSocket* socket = m_listener->nextPendingConnection()) {
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        const auto write = [socket](const QByteArray& bytes) {
            socket->write(bytes);
            socket->flush();
        };
        const auto hangUp = [socket] {
            socket->disconnectFromHost();
            socket->deleteLater();
        };
        const auto connection = connect({write, hangUp});
        connection->m_overTcp = true;
        // A client that connects during a silence starts silent as well.
        connection->m_silent = m_silent;
        // A pointer to the hall's own member, so a function set later also applies to connections
        // made before it.
        connection->m_rewriting = &rewriting;
        // The lambda's share keeps the connection alive as long as the socket can deliver bytes,
        // even after `close` has taken it off the list.
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, connection] { receive(*connection, socket->readAll()); });
        // Queued, since a write can find the socket closed while a table is in the middle of a broadcast.
        QObject::connect(
            socket, &QTcpSocket::disconnected, socket, [this, connection] { close(*connection); },
            Qt::QueuedConnection);
    }
}

void Hall::receive(Connection& connection, const QByteArray& bytes)
{
    if (!connection.isOpen())
        return;
    connection.m_traffic.received += bytes.size();
    // Packets completed before a parse error are still dispatched; only then does the error close
    // the connection. An earlier packet may close it itself, hence the check inside the loop.
    const auto result = connection.m_parser.read(bytes);
    for (const Packet& packet : result.packets) {
        if (connection.isOpen())
            dispatch(connection, packet);
    }
    if (!result.ok())
        close(connection);
}

void Hall::dispatch(Connection& connection, const Packet& packet)
{
    // Recorded ahead of the silence check, so `received` also shows what a silent hall ignored. At
    // 2001 packets the oldest goes.
    if (connection.m_overTcp) {
        m_received.push_back(packet);
        if (m_received.size() > recordLength)
            m_received.pop_front();
    }
    if (connection.m_silent)
        return;

    // An earlier packet is still with `aroundEach`; this one waits so that the order of arrival is
    // kept.
    if (connection.m_holding) {
        connection.m_queued.push_back(packet);
        return;
    }
    handleInTurn(connection, packet);
}

void Hall::handleInTurn(Connection& connection, const Packet& packet)
{
    Player* player = connection.player();
    if (!player || !aroundEach)
        return handle(connection, packet);
    // Set before the call, since `aroundEach` may call back at once. It stays set while the packet
    // is handled, so one arriving in the middle queues too.
    connection.m_holding = true;
    // Shared by the copies of the callback, so a second call of it does nothing.
    const auto handled = std::make_shared<bool>(false);
    aroundEach(*player, packet, [this, held = connection.weak_from_this(), packet, handled] {
        const auto connection = held.lock();
        // A request still held when its connection ended is never carried out: its client was told nothing of it,
        // and what it asks on its next connection must find the accounts as they were.
        if (std::exchange(*handled, true) || !connection || !connection->isOpen())
            return;
        handle(*connection, packet);
        connection->m_holding = false;
        // Stops as soon as a queued packet is itself held; the callback of that packet carries on
        // with the rest. With B and C queued and B held, C waits for B's callback.
        while (!connection->m_holding && !connection->m_queued.empty() && connection->isOpen()) {
            // Copied and popped before handling, because handling may close the connection, which
            // clears the queue.
            const Packet next = connection->m_queued.front();
            connection->m_queued.pop_front();
            handleInTurn(*connection, next);
        }
    });
}

void Hall::handle(Connection& connection, const Packet& packet)
{
    Player* player = connection.player();
    // Scripted replies come before everything else, and one entry is used up per packet. An empty
    // entry sends nothing, so the packet is swallowed.
    if (const auto script = m_scripted.find(packet.cmd()); script != m_scripted.end() && !script->second.empty()) {
        for (const Packet& reply : script->second.front())
            connection.send(reply);
        script->second.pop_front();
    } else if (const auto handler = m_commands.find(packet.cmd()); handler != m_commands.end()) {
        handler->second(connection, packet);
    } else if (packet.cmd().main == gameServer) {
        // A game packet from somebody who sits at no table is dropped without a reply.
        if (player && player->table)
            player->table->handle(*player, packet);
    } else if (player) {
        dispatchAction(*player, packet);
    } else {
        connection.send(Request::failureReply(packet.cmd(), "Not signed in"));
    }
}

void Hall::dispatchAction(Player& player, const Packet& packet)
{
    const Request request{player, packet.cmd(), queryOf(packet), isEnveloped(packet)};
    if (const auto handler = m_actions.find(request.query.action()); handler != m_actions.end())
        handler->second(request);
    else
        request.fail("Unknown action");
}

void Hall::dropConnections()
{
    for (const auto& connection : overTcp())
        close(*connection);
}

void Hall::setSilent(bool silent)
{
    // Kept for connections still to come, then set on those already open.
    m_silent = silent;
    for (const auto& connection : overTcp())
        connection->m_silent = silent;
}

void Hall::setListening(bool listening)
{
    if (!listening) {
        if (m_listener->isListening()) {
            m_listener->close();
            // Only after a real close, so a repeated call keeps the socket already held.
            m_reserved = reserve(m_port);
        }
        return;
    }
    if (m_listener->isListening())
        return;
    // The port held while not listening goes on as the listener itself, with no moment in which it is free.
    if (const int held = std::exchange(m_reserved, -1); held >= 0) {
        // On success the listener owns the descriptor. On failure it is closed here, and an
        // ordinary listen on the same port is tried.
        if (::listen(held, SOMAXCONN) == 0 && m_listener->setSocketDescriptor(held))
            return;
        ::close(held);
    }
    // At first `m_port` is 0 and the system picks a free port; remembered, it is asked for again
    // by later calls.
    if (m_listener->listen(QHostAddress::LocalHost, m_port))
        m_port = m_listener->serverPort();
    else
        qCritical() << "The hall cannot listen:" << m_listener->errorString();
}

void Hall::sendRaw(const QByteArray& bytes)
{
    for (const auto& connection : overTcp())
        connection->sendRaw(bytes);
}

void Hall::send(const Packet& packet)
{
    for (const auto& connection : overTcp())
        connection->send(packet);
}

std::vector<Packet> Hall::received(Command cmd) const
{
    std::vector<Packet> packets;
    std::ranges::copy_if(m_received, std::back_inserter(packets),
                         [cmd](const Packet& packet) { return packet.cmd() == cmd; });
    return packets;
}

bool Hall::isSettledWith(const std::optional<Traffic>& client) const
{
    const auto connections = overTcp();
    // With a client's counts there must be exactly one TCP connection, and its counts must mirror
    // them; without, there must be none.
    return client ? connections.size() == 1 && connections.front()->m_traffic.mirrors(*client) : connections.empty();
}

std::vector<std::shared_ptr<Connection>> Hall::overTcp() const
{
    // A copy that shares ownership, so callers can close connections while they walk it.
    auto connections = m_connections;
    std::erase_if(connections, [](const auto& connection) { return !connection->m_overTcp; });
    return connections;
}

} // namespace quorvel::server
