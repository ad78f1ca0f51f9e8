// The hall socket: takes connections, and hands each packet to the module that asked for its command or its action.
#pragma once

#include "base/Signal.h"
#include "server/Connection.h"
#include "server/Request.h"

#include <deque>
#include <map>

class QTcpServer;

namespace quorvel::server {

class Hall {
public:
    using ActionHandler = std::function<void(const Request&)>;
    using CommandHandler = std::function<void(Player&, const Packet&)>;
    using OpenHandler = std::function<void(Connection&, const Packet&)>;

    Hall();
    ~Hall();

    quint16 port() const { return m_port; }

    // A later handler replaces an earlier one. An action that has none gets a failure reply.
    void onAction(const QString& action, ActionHandler handler) { m_actions[action] = std::move(handler); }
    void onCommand(Command cmd, CommandHandler handler);
    // The only kind that is called before the sign-in.
    void onOpenCommand(Command cmd, OpenHandler handler) { m_commands[cmd] = std::move(handler); }

    // To everybody who is signed in.
    void broadcast(const Packet& packet);
    // A line for everybody's marquee.
    void announce(const QString& text);

    void attach(Connection& connection, Player& player);
    void detach(Connection& connection);
    void close(Connection& connection);
    // A signed-in player's connection has closed.
    Signal<Player&> dropped;

    // A client that needs no socket hands its bytes to `receive`.
    std::shared_ptr<Connection> connect(Connection::Line line);
    void receive(Connection& connection, const QByteArray& bytes);

    // Trouble on demand, for the clients on TCP.
    void dropConnections();
    // While silent, the server neither acts on what they send nor sends them anything.
    void setSilent(bool silent);
    // While not listening, connects are refused. The port stays the same.
    void setListening(bool listening);
    void sendRaw(const QByteArray& bytes);
    void send(const Packet& packet);
    // The next packet of this command gets these replies, or none, in place of being handled.
    void answerNext(Command cmd, std::vector<Packet> replies) { m_scripted[cmd].push_back(std::move(replies)); }

    // A hostile server: changes each packet to a client on TCP before it goes, pieces made after.
    std::function<void(Packet&)> rewriting;

    // Sees each packet of a signed-in player around its handling, as an audit would; it calls `handle` once, at once
    // or later. Until it does, the packets after it on the same connection wait; one still held when its connection
    // closes is dropped unhandled.
    std::function<void(Player&, const Packet&, const Callback& handle)> aroundEach;

    // The latest packets from clients on TCP, oldest first.
    const std::deque<Packet>& received() const { return m_received; }
    std::vector<Packet> received(Command cmd) const;
    void forgetReceived() { m_received.clear(); }
    // True when nothing is on its way between the server and its one client on TCP. Pass what the client has counted
    // on its present connection, or nothing when it has none.
    bool isSettledWith(const std::optional<Traffic>& client) const;

private:
    void accept();
    void dispatch(Connection& connection, const Packet& packet);
    void handleInTurn(Connection& connection, const Packet& packet);
    void handle(Connection& connection, const Packet& packet);
    void dispatchAction(Player& player, const Packet& packet);
    std::vector<std::shared_ptr<Connection>> overTcp() const;

    std::unique_ptr<QTcpServer> m_listener;
    quint16 m_port = 0;
    // While not listening, a socket bound to the port and not listening holds it, so that no other socket on the
    // machine (another program's listener, or the own end of anyone's connection) takes it meanwhile. -1 when none.
    int m_reserved = -1;
    bool m_silent = false;
    std::vector<std::shared_ptr<Connection>> m_connections;
    std::map<Command, OpenHandler> m_commands;
    std::map<QString, ActionHandler> m_actions;
    std::map<Command, std::deque<std::vector<Packet>>> m_scripted;
    std::deque<Packet> m_received;
};

} // namespace quorvel::server
