// Whom a player has lately shared a table with, for the friends screen's list of recent co-players.
#pragma once

#include "server/Player.h"

#include <vector>

namespace quorvel::server {

// Each is put first in the other's list. The caller saves the accounts.
void meet(Player& one, Player& other);
// The latest first.
std::vector<Uid> recentlyMet(const Player& player);

} // namespace quorvel::server
