// Every game that a player can sit down to, so that the tour, the soak and the benchmark take each of them in turn.
#pragma once

#include "driver/Regular.h"

#include <memory>

namespace quorvel {

struct Game {
    QString name;
    std::unique_ptr<Regular> regular;
};

// A game whose scene is not bound yet is left out.
std::vector<Game> regulars(Player& player, server::Server& server);
// Their names, in the same order.
QStringList gameNames(Player& player, server::Server& server);
// From the lobby to the table of the game of that name.
void joinGame(Player& player, server::Server& server, const QString& name);

} // namespace quorvel
