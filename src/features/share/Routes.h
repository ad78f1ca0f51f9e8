// Binds the routes of the share screens.
#pragma once

namespace quorvel {

struct Services;

void bindShareRoutes(Services& services);

} // namespace quorvel
