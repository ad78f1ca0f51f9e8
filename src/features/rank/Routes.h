// Binds the routes of the leaderboards and their rules.
#pragma once

namespace quorvel {

struct Services;

void bindRankRoutes(Services& services);

} // namespace quorvel
