// The server's module for the Hundreds banker game: its one room, and what outlives a table.
#pragma once

#include "server/Player.h"
#include "server/hundreds/Terms.h"

namespace quorvel::server {
class Server;
}

namespace quorvel::server::hundreds {

// A figure that the house stands behind.
struct Pool {
    Chips total = terms::firstPool;
    const Player* topWinner = nullptr;
    Chips topPrize = 0;
};

struct Game {
    explicit Game(Server& server);

    // The bots at each table that opens from now on.
    int crowdSize = 36;
    Pool pool;
};

} // namespace quorvel::server::hundreds
