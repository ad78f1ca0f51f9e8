// One client's end of the hall socket, as the server sees it.
#pragma once

#include "wire/PacketParser.h"
#include "wire/Traffic.h"

#include <functional>

namespace quorvel::server {

struct Player;

class Connection {
public:
    // How bytes get to the client: a TCP socket, or a call when the client is a part of the same test.
    struct Line {
        std::function<void(const QByteArray&)> write;
        std::function<void()> close;
    };

    explicit Connection(Line line) : m_line(std::move(line)) {}

    // A long body goes in pieces.
    void send(const Packet& packet);
    void sendRaw(const QByteArray& bytes);

    bool isOpen() const { return m_open; }
    // Nobody before the sign-in.
    Player* player() const { return m_player; }

private:
    friend class Hall;

    Line m_line;
    PacketParser m_parser;
    Player* m_player = nullptr;
    // The hall's, for clients on TCP: what each packet becomes before it goes.
    const std::function<void(Packet&)>* m_rewriting = nullptr;
    Traffic m_traffic;
    bool m_open = true;
    bool m_silent = false;
    bool m_overTcp = false;
};

} // namespace quorvel::server
