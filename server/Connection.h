// One client's end of the hall socket, as the server sees it.
#pragma once

#include "wire/PacketParser.h"
#include "wire/Traffic.h"

#include <deque>
#include <functional>
#include <memory>

namespace quorvel::server {

struct Player;

class Connection : public std::enable_shared_from_this<Connection> {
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
    // The wire keeps order: while the handling of one packet is held (by an audit that takes its time), those that
    // came after it wait here, and go in turn once it has been handled.
    bool m_holding = false;
    std::deque<Packet> m_queued;
};

} // namespace quorvel::server
