// Binds the route of the profit rebate.
#pragma once

namespace quorvel {

struct Services;

void bindRebateRoutes(Services& services);

} // namespace quorvel
