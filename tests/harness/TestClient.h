// A player for the local server's tests: it speaks the real packets, by plain calls, and keeps what it is sent.
// Whatever it sends has been handled by the time `send` returns.
#pragma once

#include "server/Server.h"
#include "wire/Pieces.h"

namespace quorvel::server {

class TestClient {
public:
    // Connects and signs in as the guest of this device.
    explicit TestClient(Server& server, const QString& device = "device");
    ~TestClient();

    Player& player() const { return *m_player; }
    Uid uid() const { return m_player->uid; }
    bool isConnected() const { return m_connection->isOpen(); }

    void send(const Packet& packet);
    void send(Command cmd) { send(Packet(cmd)); }
    void send(Command cmd, const WireMessage& message) { send(Packet(cmd, message)); }
    // An enveloped action and its reply; absent when there was none.
    Json ask(Command cmd, const Query& query);
    void enter(int gameId, int subGameId, int level);
    void drop();
    // Connects again and signs in by token.
    void reconnect();

    // Everything received since the last `clear`, oldest first.
    const std::vector<Packet>& inbox() const { return m_inbox; }
    void clear() { m_inbox.clear(); }
    int count(Command cmd) const;
    // The sub ids of the table's messages among them.
    std::vector<int> tableMessages() const;
    // The codes of the error reports among them.
    std::vector<int> refusals() const;
    Json lastJson(Command cmd) const;

    template <class Message>
    std::vector<Message> all(Command cmd) const
    {
        std::vector<Message> messages;
        for (const Packet& packet : m_inbox) {
            if (auto message = packet.cmd() == cmd ? packet.read<Message>() : std::nullopt)
                messages.push_back(std::move(*message));
        }
        return messages;
    }

    // Fails the test when there is none.
    template <class Message>
    Message last(Command cmd) const
    {
        return latest(cmd).read<Message>().value_or(Message());
    }

private:
    void connect();
    Packet latest(Command cmd) const;

    Server& m_server;
    std::shared_ptr<Connection> m_connection;
    Player* m_player = nullptr;
    QString m_token;
    PacketParser m_parser;
    PieceJoiner m_joiner;
    std::vector<Packet> m_inbox;
};

} // namespace quorvel::server
