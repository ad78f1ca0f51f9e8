// Binds the routes of the lobby and its room lists.
#pragma once

namespace quorvel {

struct Services;

void bindLobbyRoutes(Services& services);

} // namespace quorvel
