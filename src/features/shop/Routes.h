// Binds the routes of the shop's screens.
#pragma once

namespace quorvel {

struct Services;

void bindShopRoutes(Services& services);

} // namespace quorvel
