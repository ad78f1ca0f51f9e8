// Binds the routes of the rank screens.
#pragma once

namespace quorvel {

struct Services;

void bindRankRoutes(Services& services);

} // namespace quorvel
