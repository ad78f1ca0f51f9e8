// Binds the route of the backpack.
#pragma once

namespace quorvel {

struct Services;

void bindBackpackRoutes(Services& services);

} // namespace quorvel
