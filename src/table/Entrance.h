// The effects with which VIPs take a seat.
#pragma once

#include "stage/Node.h"

#include <optional>

namespace quorvel {

// 1 and 2 for the lower levels; at level 3, 3 for a man and 4 for a woman. Nothing for anybody else.
std::optional<int> entranceEffect(int valid, int level, int sex);
// Plays effect 1 to 4 once on the host and removes it. The caller places the node.
Node playEntrance(const Node& host, int effect);

} // namespace quorvel
