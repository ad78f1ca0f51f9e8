// Binds the routes of the friends' screens.
#pragma once

namespace quorvel {

struct Services;

void bindFriendRoutes(Services& services);

} // namespace quorvel
