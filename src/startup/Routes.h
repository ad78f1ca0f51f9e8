// Binds the routes of the scenes and dialogs that come before signing in.
#pragma once

namespace quorvel {

struct Services;

void bindStartUpRoutes(Services& services);

} // namespace quorvel
