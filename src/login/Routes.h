// Binds the routes of the login screens.
#pragma once

namespace quorvel {

struct Services;

void bindLoginRoutes(Services& services);

} // namespace quorvel
