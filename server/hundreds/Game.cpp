/*
 * Adds one room to the server; its factory captures this Game, so the object must stay in place
 * while tables can open.
 */
#include "server/hundreds/Game.h"

#include "server/Server.h"
#include "server/hundreds/Dealer.h"

namespace quorvel::server::hundreds {

Game::Game(Server& server)
{
    server.rooms.add({.gameId = terms::gameId, .name = "Hundreds", .base = 100},
                     [this](const TableSetup& setup) { return std::make_unique<Dealer>(setup, *this); });
}

} // namespace quorvel::server::hundreds
