// Who the bots are.
#pragma once

#include "server/Player.h"
#include "server/Random.h"

namespace quorvel::server {

// Gives the bot with this running number a name of its own and a past; returns the chips it should hold.
Chips inventPerson(Player& bot, int index, Random& random);

} // namespace quorvel::server
