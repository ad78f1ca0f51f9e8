// Binds the three-card tables to their module paths.
#pragma once

namespace quorvel {

struct Services;

void bindZjhRoutes(Services& services);

} // namespace quorvel
