// Chips given by one player to another by id, within the giver's SVIP limit for the day, and the ledger of them.
#pragma once

#include "base/Lifetime.h"
#include "base/Types.h"

#include <QDateTime>

#include <vector>

namespace quorvel::server {

class Server;
struct Player;
struct Request;

class Transfers : public Lifetime {
public:
    // The codes of a refusal, as the client reads them.
    enum Code {
        svipTooLow = 1001,
        overLimit = 1002,
        badAmount = 201,
        notEnoughChips = 203,
        badTarget = 204,
    };
    // What the server has carried out, oldest first.
    struct Entry {
        Uid from;
        Uid to;
        Chips amount;
        QDateTime at;
    };

    explicit Transfers(Server& server);

    const std::vector<Entry>& ledger() const { return m_ledger; }
    // What the player has sent on the server's present day.
    Chips sentToday(const Player& player) const;
    Chips leftToday(const Player& player) const;

private:
    void transfer(const Request& request);

    Server& m_server;
    std::vector<Entry> m_ledger;
};

} // namespace quorvel::server
