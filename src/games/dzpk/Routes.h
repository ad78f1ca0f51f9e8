// Binds the hold'em table and its buy-in to their routes.
#pragma once

namespace quorvel {

struct Services;

void bindHoldemRoutes(Services& services);

} // namespace quorvel
