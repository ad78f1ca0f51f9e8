// Binds the routes of the prize exchange.
#pragma once

namespace quorvel {

struct Services;

void bindExchangeRoutes(Services& services);

} // namespace quorvel
